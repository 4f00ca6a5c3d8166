#!/usr/bin/env bash
# Installs every Debian 12 package Quadrilla needs to build, run and test.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config
  clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n qt6-l10n-tools qt6-tools-dev libgl-dev libxcb-xkb-dev
  qt6-charts-dev libqt6opengl6-dev
  libsdl2-mixer-dev
  libbenchmark-dev libgtest-dev libcadical-dev
  xvfb xauth x11-apps x11-utils xdotool bc imagemagick openbox
  pulseaudio pulseaudio-utils sox
  fonts-dejavu-core
  weston qt6-wayland qt6-base-private-dev
  dpkg-dev lintian appstream desktop-file-utils
  dbus at-spi2-core python3-pyatspi orca speech-dispatcher
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
# jackd2's library is removed by apt when its dev package is not pulled in with SDL.
if dpkg-query -W -f='${Status}' libjack-jackd2-0 2>/dev/null | grep -q "install ok installed"; then
  missing+=(libjack-jackd2-dev)
fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
