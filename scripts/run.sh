#!/usr/bin/env bash
# Builds Quillmark and starts it. An argument names the document to open.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" --run-only
"$root/scripts/build.sh" "$root/build" >&2
exec "$root/build/quillmark" "$@"
