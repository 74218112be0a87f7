#!/usr/bin/env bash
# Configures and builds one build folder incrementally; prints only what went
# wrong. Usage: build.sh FOLDER [cmake options...]
# The folder is configured again when the options differ from the ones it was
# last configured with (kept in FOLDER/build-options), so a folder never keeps
# a setting the caller no longer asks for.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
options_file="$dir/build-options"
options=$(printf '%s\n' "$@")
if [ ! -f "$dir/build.ninja" ] || [ ! -f "$options_file" ] || [ "$(cat "$options_file")" != "$options" ]; then
  mkdir -p "$dir"
  # A fresh cache, so that an option dropped from the list goes back to its
  # default; ninja still rebuilds only what the new flags change.
  rm -f "$dir/CMakeCache.txt" "$options_file"
  if ! cmake -S "$root" -B "$dir" -G Ninja "$@" >"$dir/configure.log" 2>&1; then
    cat "$dir/configure.log" >&2
    exit 1
  fi
  printf '%s' "$options" >"$options_file"
fi
if ! cmake --build "$dir" -- -j"$(nproc)" >"$dir/build.log" 2>&1; then
  grep -vE '^\[[0-9]+/[0-9]+\] ' "$dir/build.log" | tail -n 80 >&2
  echo "build failed in $dir" >&2
  exit 1
fi
