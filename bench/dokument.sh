#!/usr/bin/env bash
# Builds bench_dokument and runs it on the generator's payload-heavy shape (written into
# $KALDEN_BENCH_DIR, default /tmp/kalden-bench, when missing; $KALDEN_BENCH_MB megabytes, default 300):
# opening the largest compressed documents after the load (inflate + read-only temporary copy) against
# writing the same bytes to a file. --prenos FILE measures another transfer; other arguments go to
# Google Benchmark, for example --benchmark_repetitions=9.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KALDEN_BUILD_DIR:-$root/build}
dir=${KALDEN_BENCH_DIR:-/tmp/kalden-bench}
mb=${KALDEN_BENCH_MB:-300}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target bench_dokument kalden-gen -j"${KALDEN_JOBS:-2}"
prenos=()
if [[ " $* " != *" --prenos "* ]]; then
  mkdir -p "$dir"
  subor="$dir/payload-heavy-${mb}mb.xml"
  [[ -f "$subor" ]] || "$build/tools/kalden-gen" --shape payload-heavy --size-mb "$mb" --output "$subor"
  prenos=(--prenos "$subor")
fi
exec "$build/bench/bench_dokument" "${prenos[@]}" "$@"
