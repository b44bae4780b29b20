#!/usr/bin/env bash
# Builds the Debian package of the viewer into build/ (or $KALDEN_BUILD_DIR): CPack's DEB generator, its
# library dependencies computed from the binary by dpkg-shlibdeps.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KALDEN_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
cd "$build"
cpack -G DEB
ls "$build"/kalden-viewer_*.deb
