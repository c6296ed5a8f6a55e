#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need,
# and only those that are missing. Runs as root, or through sudo otherwise.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libegl-dev
  libsdl2-mixer-dev
  libgif-dev
  # The pictures' lettering is drawn from font files of these three.
  fonts-liberation2 fonts-dejavu-extra fonts-urw-base35
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth openbox xdotool wmctrl x11-utils x11-xserver-utils imagemagick
  # Two monitors side by side on plain X (Xinerama), nested in Xvfb.
  xserver-xephyr
  libxfixes-dev libxdamage-dev
  pulseaudio pulseaudio-utils
  weston xwayland qt6-wayland
  pipewire pipewire-bin wireplumber pipewire-pulse dbus-daemon
  appstream desktop-file-utils
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
