#!/bin/sh
# Builds the Debian package from the Release build, installs it as a user would, checks what it
# installed (programs on the PATH, the window from its desktop entry, icons, metainfo, manual pages)
# and removes it again. Needs root (or sudo) for apt-get.
set -e
cd "$(dirname "$0")/.."
BUILD=${1:-build}
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
APP_ID=io.github.korvesta.Korvesta
fail() {
  echo "package test: $*" >&2
  exit 1
}

cmake --build "$BUILD" --target korvesta korvesta-render korvesta-install-files
rm -rf "$BUILD/package"
(cd "$BUILD" && cpack -G DEB -B package >/dev/null)
deb=$(ls "$BUILD"/package/korvesta_*.deb)
echo "package test: built $deb"
dpkg-deb -f "$deb" Depends

# Slim Debian images drop manual pages on install (path-exclude in dpkg.cfg.d): let ours in.
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  -o "DPkg::Options::=--path-include=/usr/share/man/man1/korvesta*" "./$deb"
trap '$SUDO apt-get purge -y -q korvesta >/dev/null 2>&1 || true' EXIT
files=$(dpkg -L korvesta)

[ "$(command -v korvesta)" = /usr/bin/korvesta ] || fail "korvesta is not on the PATH"
korvesta --version | grep -qx "korvesta [0-9.]*" || fail "korvesta --version"
[ "$(korvesta-render --list | wc -l)" -eq 42 ] || fail "korvesta-render --list"
man -w korvesta-render >/dev/null || fail "man -w korvesta-render finds no page"
man -w korvesta >/dev/null || fail "man -w korvesta finds no page"
for size in 16x16 24x24 32x32 48x48 64x64 128x128 256x256 scalable; do
  ls /usr/share/icons/hicolor/$size/apps/$APP_ID.* >/dev/null || fail "no $size icon"
done
desktop=/usr/share/applications/$APP_ID.desktop
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop"; fi
appstreamcli validate --no-net "/usr/share/metainfo/$APP_ID.metainfo.xml"
grep -q "<project_license>GPL-3.0-or-later</project_license>" \
  "/usr/share/metainfo/$APP_ID.metainfo.xml" || fail "the AppStream entry names no licence"
grep -q "^License: GPL-3.0-or-later" /usr/share/doc/korvesta/copyright ||
  fail "no /usr/share/doc/korvesta/copyright naming the program's licence"

# The window as the desktop starts it: still running after a few seconds, then stopped.
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | sed 's/ *%[fFuU]//g')
status=0
env -u QT_QPA_PLATFORM xvfb-run -a timeout 5 $exec_line || status=$?
[ "$status" -eq 124 ] || fail "the window from '$exec_line' ended with status $status"

$SUDO apt-get purge -y -q korvesta
trap - EXIT
for f in $files; do
  [ -d "$f" ] || [ ! -e "$f" ] || fail "$f is left after removal"
done
hash -r 2>/dev/null || true
! command -v korvesta >/dev/null || fail "korvesta is still on the PATH"
echo "package test: installed, ran and removed $(basename "$deb")"
