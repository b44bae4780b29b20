#!/usr/bin/env bash
# Builds the test executables of the threaded code with ThreadSanitizer (gcc, into build-tsan/ or
# $KALDEN_TSAN_BUILD_DIR) and runs their thread tests; any race or lock-order problem fails the run.
# Naming rule, which the filter below relies on: a test that runs code on more than one thread has "Vlak"
# in its suite or test name (vlákno, vlákna, vláknami, vlákien), or "Vopred" (the reader reading ahead).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KALDEN_TSAN_BUILD_DIR:-$root/build-tsan}
# Kept out: the test that starts the generator through QProcess. After that start ThreadSanitizer no
# longer follows the test thread's locks (it reports a lock the thread holds as destroyed, and races
# behind it); the same loads run under it in the other thread tests.
filter='*Vlak*:*Vopred*:-Vlakna.PrenosyGeneratoraSaNacitajuRovnako'
"$root/scripts/install-deps.sh"
# A build type of its own, so that no other optimisation level is added to the sanitizer's.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Tsan -DKALDEN_BENCH=OFF \
  -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ \
  "-DCMAKE_C_FLAGS_TSAN=-fsanitize=thread -g -O1" "-DCMAKE_CXX_FLAGS_TSAN=-fsanitize=thread -g -O1" \
  "-DCMAKE_EXE_LINKER_FLAGS_TSAN=-fsanitize=thread" >/dev/null
cmake --build "$build" -j"$(nproc)" --target tests_transfer tests_store
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/fuzz/tsan.supp"
cd "$build"
for t in tests_transfer tests_store; do
  QT_QPA_PLATFORM=offscreen "./tests/$t" --gtest_filter="$filter" --gtest_brief=1
done
