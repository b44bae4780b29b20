#!/usr/bin/env bash
# Installs what the build, the tests and the benchmarks need, from Debian's packages; only what is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config ccache clang-format
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  zlib1g-dev libdeflate-dev libssl-dev libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libxml2-utils python3 unzip
  libpoppler-qt6-dev qt6-image-formats-plugins
  fonts-liberation2 fonts-noto-core poppler-utils qt6-translations-l10n
  desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl man-db lintian dpkg-dev file
)
if [ "${KALDEN_FUZZ:-0}" = 1 ]; then packages+=(clang libfuzzer-14-dev libclang-rt-14-dev); fi
# LibreOffice, to open the exported Word and Excel files by hand as their users do (not needed by the tests).
if [ "${KALDEN_OFFICE:-0}" = 1 ]; then packages+=(libreoffice-writer-nogui libreoffice-calc-nogui); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""; [ "$(id -u)" = 0 ] || sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
