#!/usr/bin/env bash
# Builds bench_okno and runs it once: the main window (off screen) on the case benchmark's transfer, a
# filter keystroke on the 200,000-row all-data grid, a title-click sort of it and a switch to the
# largest case, each against its floor measured in the same run, with the medians and ratios at the end.
# --prenos FILE reuses (or writes) the transfer; other arguments go to Google Benchmark.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KALDEN_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target bench_okno -j"${KALDEN_JOBS:-2}"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} exec "$build/bench/bench_okno" "$@"
