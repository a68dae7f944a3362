#!/usr/bin/env bash
# Shared by play.sh and test.sh: installs what the build needs on Debian 12
# when it is missing, then configures and builds into build/: the targets
# given as arguments, or everything when none are given.
set -euo pipefail

# zlib is for the picture tests, which make large PNGs small on disk; the
# X server, GTK's platform theme, a session bus and the desktop's settings
# store are for the tests that run the dialogs as a GNOME desktop shows them.
PACKAGES=(cmake g++ make qt6-base-dev libgl1-mesa-dev libgtest-dev libbenchmark-dev fonts-liberation zlib1g-dev
          xvfb xauth qt6-gtk-platformtheme dbus-daemon dconf-gsettings-backend)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" = 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo apt-get update -qq
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Please install these packages first (as root): apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$root/build" -j "$(nproc)" "${targets[@]}"
