#!/usr/bin/env bash
# Installs the Debian packages Quillmark needs to build, run and test, but
# only those that are missing. Needs root or sudo when anything is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqscintilla2-qt6-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool xclip x11-utils imagemagick fonts-dejavu-core python3
)
if [ "${1:-}" = "--run-only" ]; then
  packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libqscintilla2-qt6-dev
            libgtest-dev libbenchmark-dev fonts-dejavu-core)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
