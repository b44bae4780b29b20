#!/usr/bin/env bash
# Builds bench_export and runs it: the address book of the case benchmark's transfer exported to each
# format against writing the same cells as tab-separated text, with medians, ratios and peak memory.
# The transfer is written into a temporary folder unless --prenos FILE names one (written there when
# missing, reused when present). Other arguments go to Google Benchmark (default: 5 repetitions).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KALDEN_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target bench_export -j"${KALDEN_JOBS:-2}"
exec "$build/bench/bench_export" --benchmark_repetitions=5 "$@"
