#!/usr/bin/env bash
# Runs each libFuzzer target for a given time, one after another, at the
# lowest priority. Inputs the fuzzer finds interesting go to
# BUILD_DIR/fuzz-corpus/<target> (the seeds in tests/fuzz/corpus/<target> are
# read, never written); a crash is saved as BUILD_DIR/fuzz-crashes/<target>-*.
# Copy a crash into tests/fuzz/corpus/<target> once it is fixed, so the
# normal test run replays it from then on.
#
# Build the targets first:
#   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQM_FUZZ=ON -DQM_BENCHMARKS=OFF
#   cmake --build build-fuzz --target fuzz_checker fuzz_stripper fuzz_convert fuzz_colorizer fuzz_ini
#
# Usage: scripts/fuzz.sh BUILD_DIR SECONDS_PER_TARGET [TARGET...]
set -euo pipefail
if [[ $# -lt 2 ]]; then
  echo "usage: $0 BUILD_DIR SECONDS_PER_TARGET [checker|stripper|convert|colorizer|ini ...]" >&2
  exit 2
fi
build="$(cd "$1" && pwd)"
seconds="$2"
shift 2
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(checker stripper convert colorizer ini)
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
status=0
for t in "${targets[@]}"; do
  program="$build/tests/fuzz/fuzz_$t"
  if [[ ! -x "$program" ]]; then
    echo "fuzz.sh: $program is not built" >&2
    exit 2
  fi
  corpus="$build/fuzz-corpus/$t"
  crashes="$build/fuzz-crashes"
  mkdir -p "$corpus" "$crashes"
  log="$build/fuzz-$t.log"
  echo "== $t for ${seconds}s (log: $log)"
  if nice -n 19 "$program" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=1024 \
      -artifact_prefix="$crashes/$t-" -print_final_stats=1 \
      "$corpus" "$source_dir/tests/fuzz/corpus/$t" > "$log" 2>&1; then
    result=ok
  else
    result=FAILED
    status=1
  fi
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
  echo "   $result: $runs executions; corpus $(ls "$corpus" | wc -l) inputs"
  [[ $result == ok ]] || grep -m3 -E 'ERROR|property failed|SUMMARY' "$log" || true
done
exit $status
