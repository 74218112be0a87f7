#!/usr/bin/env bash
# Builds Quillmark and runs every test: first the unit and widget tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, then everything, end-to-end
# runs under Xvfb included, in the normal build. Ends with CTest's summary.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"

jobs=$(nproc)
echo "== sanitizer build (address, undefined)"
"$root/scripts/build.sh" "$root/build-asan" -DQM_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if ! (cd "$root/build-asan" && ctest -j"$jobs" --output-on-failure -LE e2e >ctest.log 2>&1); then
  cat "$root/build-asan/ctest.log"
  exit 1
fi
grep -E "tests passed|tests failed" "$root/build-asan/ctest.log"
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

echo "== normal build"
"$root/scripts/build.sh" "$root/build"
cd "$root/build"
ctest -j"$jobs" --output-on-failure
