#!/usr/bin/env bash
# Builds bench_tlac and runs it on the case benchmark's transfer: the table report of the largest case's
# 20,000 documents written as PDF against drawing the same cells on QPdfWriter in one pass, with
# medians, ratio, pages per second and memory per 1,000 pages. The transfer is written into
# $KALDEN_BENCH_DIR (default /tmp/kalden-bench) when missing; --prenos FILE measures another. Other
# arguments go to Google Benchmark, for example --benchmark_repetitions=9.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KALDEN_BUILD_DIR:-$root/build}
dir=${KALDEN_BENCH_DIR:-/tmp/kalden-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target bench_tlac -j"${KALDEN_JOBS:-2}"
prenos=()
if [[ " $* " != *" --prenos "* ]]; then mkdir -p "$dir"; prenos=(--prenos "$dir/pripad.xml"); fi
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} exec "$build/bench/bench_tlac" "${prenos[@]}" "$@"
