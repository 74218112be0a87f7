#!/usr/bin/env bash
# Configures (once) and builds one build folder incrementally; prints only
# what went wrong. Usage: build.sh FOLDER [cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
if [ ! -f "$dir/build.ninja" ]; then
  mkdir -p "$dir"
  if ! cmake -S "$root" -B "$dir" -G Ninja "$@" >"$dir/configure.log" 2>&1; then
    cat "$dir/configure.log" >&2
    exit 1
  fi
fi
if ! cmake --build "$dir" -- -j"$(nproc)" >"$dir/build.log" 2>&1; then
  grep -vE '^\[[0-9]+/[0-9]+\] ' "$dir/build.log" | tail -n 80 >&2
  echo "build failed in $dir" >&2
  exit 1
fi
