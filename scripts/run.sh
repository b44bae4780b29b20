#!/usr/bin/env bash
# Builds the viewer and runs it on the given transfer, or on the bundled sample when none is given.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KALDEN_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" >&2
file=${1:-$build/ukazka/ukazka-prenosu.xml}
# Until the main window lands, the viewer shows what the transfer holds as its information text.
exec "$build/kalden-viewer" --info "$file"
