#!/usr/bin/env bash
# Builds bench_nastroje and runs it on the case benchmark's transfer (its 200,000-row address book):
# a find-window keystroke against `grep -F -m1`, a whole-grid copy against TSV written into memory,
# with the medians and ratios at the end. The transfer is $KALDEN_BENCH_DIR/pripad.xml (default
# /tmp/kalden-bench), written when missing; --prenos FILE measures another. Other arguments go to
# Google Benchmark, for example --benchmark_repetitions=21.
source "$(dirname "$0")/spolocne.sh"
postav bench_nastroje
prenos=()
if ! dane_prenosy "$@"; then mkdir -p "$dir"; prenos=(--prenos "$dir/pripad.xml"); fi
exec "$build/bench/bench_nastroje" "${prenos[@]}" "$@"
