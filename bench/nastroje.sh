#!/usr/bin/env bash
# Builds bench_nastroje and runs it on the case benchmark's transfer (its 200,000-row address book):
# a find-window keystroke against `grep -F -m1`, a whole-grid copy against TSV written into memory,
# with the medians and ratios at the end. The transfer is $KALDEN_BENCH_DIR/pripad.xml (default
# /tmp/kalden-bench), written when missing; --prenos FILE measures another. Other arguments go to
# Google Benchmark, for example --benchmark_repetitions=21.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KALDEN_BUILD_DIR:-$root/build}
dir=${KALDEN_BENCH_DIR:-/tmp/kalden-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target bench_nastroje -j"${KALDEN_JOBS:-2}"
prenos=()
if [[ " $* " != *" --prenos "* ]]; then
  mkdir -p "$dir"
  prenos=(--prenos "$dir/pripad.xml")
fi
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} exec "$build/bench/bench_nastroje" "${prenos[@]}" "$@"
