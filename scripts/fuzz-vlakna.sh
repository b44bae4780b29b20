#!/usr/bin/env bash
# Builds the loader's fuzz targets with clang and ThreadSanitizer and runs the threaded one (one thread
# against several, any difference aborts) for the given number of seconds (default 600) over the seed
# corpus; regression inputs are replayed first. Findings land in the build folder as nalez-vlakna-*.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KALDEN_FUZZ_BUILD_DIR:-$root/build-fuzz-tsan}
seconds=${1:-600}
KALDEN_FUZZ=1 "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALDEN_FUZZ=ON -DKALDEN_FUZZ_SANITIZERS=thread \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKALDEN_TESTS=OFF -DKALDEN_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_vlakna
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/fuzz/tsan.supp
work=$build/korpus-vlakna; mkdir -p "$work"
"$build/tests/fuzz/fuzz_vlakna" -runs=0 "$root/tests/fuzz/regresia"
"$build/tests/fuzz/fuzz_vlakna" -max_total_time="$seconds" -max_len=65536 -timeout=30 -rss_limit_mb=4096 \
  -dict="$root/tests/fuzz/prenos.dict" -artifact_prefix="$build/nalez-vlakna-" "$work" "$root/tests/fuzz/korpus"
