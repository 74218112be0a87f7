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
expect "errors output" "$work/bad.htm:1:8: </I> closes <I> while <B> is still open
$work/bad.htm:2:3: Stray \">\" outside any tag" "$out"

out="$(env -u DISPLAY "$program" --check --classic "$work/clean.htm" "$work/bad.htm")"; rc=$?
expect "classic errors exit" 1 "$rc"
expect "classic errors output" "$work/bad.htm:1:11: HTML tag is out of order.
$work/bad.htm:2:3: There is a missing less than sign < on HTML tag." "$out"

# The command-line modes never load the windowing libraries: no Qt GUI
# library and no QScintilla appear among the objects the loader maps.
for mode in "--check $work/clean.htm" "--strip $work/clean.htm" --help --version; do
  # shellcheck disable=SC2086
  loaded="$(env -u DISPLAY LD_DEBUG=files "$program" $mode 2>&1 >/dev/null | grep -oE 'file=[^ ]*(Qt6Gui|Qt6Widgets|qscintilla)[^ ]*' | head -1)"
  expect "$mode loads no windowing library" "" "$loaded"
done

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

# Standard output that cannot be written: told, and exit 2, in both modes.
for mode in --strip --check; do
  err="$(env -u DISPLAY "$program" "$mode" "$work/bad.htm" 2>&1 >/dev/full)"; rc=$?
  expect "$mode to a full disk exit" 2 "$rc"
  expect "$mode to a full disk message" "quillmark: write error: No space left on device" "$err"
done

# A file-size limit (8 KB) that the stripped text passes: an error, not the
# end of the program. A hard-linked output is written in place and gets its
# old bytes back under both names; a new output is not made at all.
head -c 20000 /dev/zero | tr '\0' 'a' >"$work/big.htm"
head -c 12000 /dev/zero | tr '\0' 'o' >"$work/out.txt"
ln "$work/out.txt" "$work/out-link.txt"
cp "$work/out.txt" "$work/out-old.txt"
err="$( (ulimit -f 8; env -u DISPLAY "$program" --strip "$work/big.htm" -o "$work/out.txt") 2>&1)"; rc=$?
expect "size limit, hard link, exit" 2 "$rc"
expect "size limit, hard link, message" "quillmark: $work/out.txt: File too large" "$err"
cmp -s "$work/out.txt" "$work/out-old.txt" || { echo "FAIL size limit: out.txt changed"; fail=1; }
cmp -s "$work/out-link.txt" "$work/out-old.txt" || { echo "FAIL size limit: its second name changed"; fail=1; }
err="$( (ulimit -f 8; env -u DISPLAY "$program" --strip "$work/big.htm" -o "$work/new.txt") 2>&1)"; rc=$?
expect "size limit, new file, exit" 2 "$rc"
[[ -e "$work/new.txt" ]] && { echo "FAIL size limit: a cut-short new.txt was left"; fail=1; }
err="$( (ulimit -f 8; env -u DISPLAY "$program" --strip "$work/big.htm" >"$work/stdout-big.txt") 2>&1)"; rc=$?
expect "size limit, standard output, exit" 2 "$rc"
expect "size limit, standard output, message" "quillmark: write error: File too large" "$err"
leftovers="$(ls -A "$work" | grep -c '^\.quillmark-')"
expect "no temporary file left" 0 "$leftovers"

# Special files as the output: written through, never replaced. /dev/null is
# tried as an ordinary user (one who could never replace it).
env -u DISPLAY "$program" --strip "$work/bad.htm" -o /dev/stdout | cat >"$work/via-stdout.txt"
cmp -s "$work/expected.txt" "$work/via-stdout.txt" || { echo "FAIL strip to -o /dev/stdout"; fail=1; }
as_user=()
[[ $(id -u) == 0 ]] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
chmod o+rx "$work"
chmod o+r "$work/bad.htm"
"${as_user[@]}" env -u DISPLAY "$program" --strip "$work/bad.htm" -o /dev/null; rc=$?
expect "strip to -o /dev/null exit" 0 "$rc"
[[ -c /dev/null ]] || { echo "FAIL /dev/null is no longer a device"; fail=1; }

"$program" --help | grep -q -- '--check FILE...' || { echo "FAIL help lists --check"; fail=1; }
env -u DISPLAY "$program" --check >/dev/null 2>&1; rc=$?
expect "check without files" 2 "$rc"

[[ $fail == 0 ]] && echo "command line: all passed"
exit $fail
