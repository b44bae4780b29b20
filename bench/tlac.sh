#!/usr/bin/env bash
# Builds bench_tlac and runs it on the case benchmark's transfer: the table report of the largest case's
# 20,000 documents written as PDF against drawing the same cells on QPdfWriter in one pass, with
# medians, ratio, pages per second and memory per 1,000 pages. The transfer is written into
# $KALDEN_BENCH_DIR (default /tmp/kalden-bench) when missing; --prenos FILE measures another. Other
# arguments go to Google Benchmark, for example --benchmark_repetitions=9.
source "$(dirname "$0")/spolocne.sh"
postav bench_tlac
prenos=()
if ! dane_prenosy "$@"; then mkdir -p "$dir"; prenos=(--prenos "$dir/pripad.xml"); fi
exec "$build/bench/bench_tlac" "${prenos[@]}" "$@"
