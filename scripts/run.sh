#!/usr/bin/env bash
# Builds the viewer and opens its window on the given transfer, or on the bundled sample when none is given.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KALDEN_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" >&2
file=${1:-$build/ukazka/ukazka-prenosu.xml}
exec "$build/kalden-viewer" "$file"
