#!/usr/bin/env bash
# Builds bench_pripad and runs it once: the 21 area views of one large case, the all-data copy of the
# largest table and one row-filter pass, each against its floor measured in the same run, with the
# medians and ratios at the end. The transfer is written into a temporary folder unless --prenos FILE
# names one (written there when missing, reused when present). Other arguments go to Google Benchmark,
# for example --benchmark_repetitions=21.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KALDEN_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target bench_pripad -j"${KALDEN_JOBS:-2}"
exec "$build/bench/bench_pripad" "$@"
