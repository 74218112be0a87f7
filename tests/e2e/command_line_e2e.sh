#!/usr/bin/env bash
# quillmark --check and --strip as a shell script uses them: no display, exit
# codes, output on standard output or in a file.
set -u
program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail=0
expect() {  # expect NAME WANTED ACTUAL
  if [[ "$2" != "$3" ]]; then
    printf 'FAIL %s\n  wanted: %q\n  got:    %q\n' "$1" "$2" "$3"
    fail=1
  fi
}

printf '<B>x</B>\r\n' > "$work/clean.htm"
printf '<I><B>x</I></B>\r\nx > y\r\n' > "$work/bad.htm"

out="$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --check "$work/clean.htm")"; rc=$?
expect "clean exit" 0 "$rc"
expect "clean output" "" "$out"

out="$(env -u DISPLAY "$program" --check "$work/clean.htm" "$work/bad.htm")"; rc=$?
expect "errors exit" 1 "$rc"
expect "errors output" "$work/bad.htm:1:11: HTML tag is out of order.
$work/bad.htm:2:3: There is a missing less than sign < on HTML tag." "$out"

err="$(env -u DISPLAY "$program" --check "$work/missing.htm" 2>&1 >/dev/null)"; rc=$?
expect "unreadable exit" 2 "$rc"
expect "unreadable message" "quillmark: $work/missing.htm: cannot open it" "$err"

# The source's line ends go; the stripped text ends in CR LF.
printf 'xx > y\r\n' > "$work/expected.txt"
env -u DISPLAY "$program" --strip "$work/bad.htm" > "$work/stdout.txt"; rc=$?
expect "strip to stdout exit" 0 "$rc"
cmp -s "$work/expected.txt" "$work/stdout.txt" || { echo "FAIL strip to stdout"; fail=1; }

env -u DISPLAY "$program" --strip "$work/bad.htm" -o "$work/bad.txt"; rc=$?
expect "strip to file exit" 0 "$rc"
cmp -s "$work/expected.txt" "$work/bad.txt" || { echo "FAIL strip to file"; fail=1; }

env -u DISPLAY "$program" --strip "$work/bad.htm" -o "$work/none/bad.txt" 2>/dev/null; rc=$?
expect "strip into a missing folder" 2 "$rc"

"$program" --help | grep -q -- '--check FILE...' || { echo "FAIL help lists --check"; fail=1; }
env -u DISPLAY "$program" --check >/dev/null 2>&1; rc=$?
expect "check without files" 2 "$rc"

[[ $fail == 0 ]] && echo "command line: all passed"
exit $fail
