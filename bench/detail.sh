#!/usr/bin/env bash
# Builds bench_detail and runs it over the case benchmark's transfer (a 200,000-row address book) and the
# generator's record-heavy shape: the detail window of the most-referenced address-book record opened
# first (no index of the related counts) and later (the index built once), fill and first paint off
# screen, against one plain pass that counts the record's id in every referring column, with the medians
# and ratios at the end.
# The transfers are written into $KALDEN_BENCH_DIR (default /tmp/kalden-bench) when missing and reused
# after; --prenos FILE (repeatable) measures other transfers instead. Other arguments go to Google
# Benchmark, for example --benchmark_repetitions=21.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KALDEN_BUILD_DIR:-$root/build}
dir=${KALDEN_BENCH_DIR:-/tmp/kalden-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target bench_detail kalden-gen -j"${KALDEN_JOBS:-2}"
prenosy=()
if [[ " $* " != *" --prenos "* ]]; then
  mkdir -p "$dir"
  [[ -f "$dir/record-heavy.xml" ]] || "$build/tools/kalden-gen" --shape record-heavy --output "$dir/record-heavy.xml" --stats "$dir/record-heavy.xml.stats.json"
  prenosy=(--prenos "$dir/pripad.xml" --prenos "$dir/record-heavy.xml")
fi
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} exec "$build/bench/bench_detail" "${prenosy[@]}" "$@"
