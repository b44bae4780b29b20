# Sourced by the benchmark scripts: where the build and the generated transfers are, building the
# benchmark, writing a generated transfer once. $KALDEN_BUILD_DIR (default build/), $KALDEN_BENCH_DIR
# (default /tmp/kalden-bench) and $KALDEN_JOBS (default 2) change them.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KALDEN_BUILD_DIR:-$root/build}
dir=${KALDEN_BENCH_DIR:-/tmp/kalden-bench}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

# postav TARGET...: the optimised build of the targets.
postav() {
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target "$@" -j"${KALDEN_JOBS:-2}"
}

# vygeneruj FILE GENERATOR-OPTIONS...: the generator's transfer at FILE, unless it is there already.
vygeneruj() {
  local subor=$1
  shift
  mkdir -p "$(dirname "$subor")"
  [[ -f "$subor" ]] || "$build/tools/kalden-gen" "$@" --output "$subor" --stats "$subor.stats.json"
}

# dane_prenosy ARGS...: true when the arguments name a transfer with --prenos.
dane_prenosy() { [[ " $* " == *" --prenos "* ]]; }
