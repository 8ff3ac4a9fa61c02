#!/bin/sh
# Installs the Debian 12 packages KORVESTA needs to build, test and run (as root, or via sudo).
set -e
PACKAGES="cmake g++ ninja-build pkg-config libgtest-dev libbenchmark-dev libgl-dev \
  qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-qpa-plugins \
  fonts-ipafont-gothic xvfb xauth clang libclang-rt-14-dev \
  libdxflib-dev python3 python3-ezdxf poppler-utils \
  libcups2-dev cups printer-driver-cups-pdf dpkg-dev file man-db appstream desktop-file-utils \
  libopenmesh-dev nlohmann-json3-dev qt6-l10n-tools qt6-tools-dev"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
# A machine whose last install was cut short refuses every apt-get until dpkg finishes it.
$SUDO dpkg --configure -a
# Mirrors fail now and then; a second try usually gets through.
apt_try() { $SUDO apt-get "$@" || { sleep 5; $SUDO apt-get "$@"; }; }
apt_try update -q
apt_try install -y -q --no-install-recommends --fix-broken $missing
