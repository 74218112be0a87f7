#!/usr/bin/env bash
# Builds Quillmark and starts it. An argument names the document to open.
# Only the editor is built here: the tests and benchmarks are the test
# command's to build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" --run-only
"$root/scripts/build.sh" "$root/build" -DQM_TESTS=OFF -DQM_BENCHMARKS=OFF >&2
exec "$root/build/quillmark" "$@"
