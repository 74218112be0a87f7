#!/usr/bin/env bash
# Installs the Debian packages Quillmark needs, but only those that are
# missing. With no argument: everything to build, run, test and benchmark.
# With --run-only: what the editor needs to build and run, plus Xvfb for
# running it without a display (xvfb-run). Installing needs root or sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqscintilla2-qt6-dev qt6-webengine-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool xclip x11-utils imagemagick fonts-dejavu-core python3
  desktop-file-utils appstream dpkg-dev man-db
)
if [ "${1:-}" = "--run-only" ]; then
  packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libqscintilla2-qt6-dev qt6-webengine-dev
            fonts-dejavu-core xvfb xauth)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# sudo passes no environment through by default, so the variable goes on
# apt-get's own command line.
apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Installing them needs root, and sudo is not available. As root, run:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
  fi
  apt=(sudo "${apt[@]}")
fi

echo "Installing: ${missing[*]}"
if ! "${apt[@]}" update -qq || ! "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; then
  echo "Could not install: ${missing[*]} (apt-get says why above)" >&2
  exit 1
fi
