#!/usr/bin/env bash
# Builds bench_okno and runs it once over three transfers: the case benchmark's transfer (one large case,
# a 200,000-row address book) and the generator's record-heavy and 1 GB payload-heavy shapes. For each:
# a whole load through the window (progress positions painted), a filter keystroke on the largest table
# in the all-data tab, a title-click sort of it and a switch to the case with the most documents, each
# against its floor measured in the same run, with the medians and ratios at the end.
# The transfers are written into $KALDEN_BENCH_DIR (default /tmp/kalden-bench) when missing and reused
# after; --prenos FILE (repeatable) measures other transfers instead. Other arguments go to Google
# Benchmark, for example --benchmark_repetitions=21.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KALDEN_BUILD_DIR:-$root/build}
dir=${KALDEN_BENCH_DIR:-/tmp/kalden-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target bench_okno kalden-gen -j"${KALDEN_JOBS:-2}"
prenosy=()
if [[ " $* " != *" --prenos "* ]]; then
  mkdir -p "$dir"
  for shape in record-heavy payload-heavy; do
    [[ -f "$dir/$shape.xml" ]] || "$build/tools/kalden-gen" --shape "$shape" --output "$dir/$shape.xml" --stats "$dir/$shape.xml.stats.json"
  done
  prenosy=(--prenos "$dir/pripad.xml" --prenos "$dir/record-heavy.xml" --prenos "$dir/payload-heavy.xml")
fi
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} exec "$build/bench/bench_okno" "${prenosy[@]}" "$@"
