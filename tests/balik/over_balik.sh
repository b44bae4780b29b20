#!/usr/bin/env bash
# Checks the installed files and the Debian package with the tools of their ecosystems: the desktop entry
# and the metainfo by their validators, the transfer's MIME type by the MIME database (a transfer of any
# name), the desktop entry as its default application, the manual page by man, the package by lintian,
# and the packaged program by running it.
# usage: over_balik.sh BUILD_DIR SAMPLE_TRANSFER
set -euo pipefail
build=$1
ukazka=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chyby=0
chyba() { echo "CHYBA: $*" >&2; chyby=$((chyby + 1)); }

DESTDIR="$tmp/koren" cmake --install "$build" --prefix /usr >/dev/null
share="$tmp/koren/usr/share"
desktop="$share/applications/sk.velmora.KaldenViewer.desktop"

desktop-file-validate "$desktop" || chyba "desktop-file-validate"
appstreamcli validate --no-net "$share/metainfo/sk.velmora.KaldenViewer.metainfo.xml" || chyba "appstreamcli validate"

# A private data and configuration home holding only what the package installs.
export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_DIRS=/usr/share
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
mkdir -p "$XDG_DATA_HOME/mime/packages" "$XDG_DATA_HOME/applications" "$XDG_CONFIG_HOME"
cp "$share/mime/packages/kalden-prenos.xml" "$XDG_DATA_HOME/mime/packages/"
update-mime-database "$XDG_DATA_HOME/mime"
cp "$desktop" "$XDG_DATA_HOME/applications/"
update-desktop-database "$XDG_DATA_HOME/applications"
cp "$ukazka" "$tmp/prenos.dat"
typ=$(xdg-mime query filetype "$tmp/prenos.dat")
[ "$typ" = "application/x-kalden-prenos+xml" ] || chyba "xdg-mime query filetype: '$typ'"
program=$(xdg-mime query default application/x-kalden-prenos+xml)
[ "$program" = "sk.velmora.KaldenViewer.desktop" ] || chyba "xdg-mime query default: '$program'"
# An XML file that is not a transfer stays plain XML.
printf '<?xml version="1.0"?>\n<Iny xmlns="urn:iny"/>\n' > "$tmp/iny.dat"
typ=$(xdg-mime query filetype "$tmp/iny.dat")
[ "$typ" != "application/x-kalden-prenos+xml" ] || chyba "another XML taken for a transfer"

varovania=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$share/man/man1/kalden-viewer.1.gz" 2>&1 >/dev/null)
[ -z "$varovania" ] || chyba "man: $varovania"

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/kalden-viewer_*.deb | head -n1)
lintian --fail-on error --no-tag-display-limit "$deb" || chyba "lintian"
dpkg -x "$deb" "$tmp/deb"
verzia=$(QT_QPA_PLATFORM=offscreen "$tmp/deb/usr/bin/kalden-viewer" --version)
[ -n "$verzia" ] || chyba "--version of the packaged program"
QT_QPA_PLATFORM=offscreen "$tmp/deb/usr/bin/kalden-viewer" --info "$ukazka" >/dev/null || chyba "--info of the packaged program"
dpkg-deb -f "$deb" Depends | grep -q 'libc6' || chyba "no dependencies computed"

[ "$chyby" = 0 ] || { echo "$chyby chýb" >&2; exit 1; }
echo "balík $(basename "$deb"): v poriadku"
