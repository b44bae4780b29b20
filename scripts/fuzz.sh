#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer) and runs each for
# the given number of seconds (default 600) over the seed corpus; regression inputs are replayed first.
# The targets: the reader, the loader (also threaded against one thread), and the headless output.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KALDEN_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-600}
KALDEN_FUZZ=1 "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALDEN_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKALDEN_TESTS=OFF -DKALDEN_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_citac fuzz_nacitanie fuzz_vlakna fuzz_vystup
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for t in citac nacitanie vlakna vystup; do
  work=$build/korpus-$t; mkdir -p "$work"
  "$build/tests/fuzz/fuzz_$t" -runs=0 "$root/tests/fuzz/regresia"
  "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -dict="$root/tests/fuzz/prenos.dict" -artifact_prefix="$build/nalez-$t-" "$work" "$root/tests/fuzz/korpus"
done
