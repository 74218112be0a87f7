#!/usr/bin/env bash
# A damaged settings file does not stop the program: it starts on defaults,
# shows its window and ends cleanly.
source "$(dirname "$0")/lib.sh"

printf '[Window\nWindowXSize=abc\n\x00\x01\xff garbage\n[Font]\nFontSize=-3\n=\n' >"$SETTINGS"
start_x
start_app
win=$(wait_window "Quillmark 97")
close_window "$win"
expect_exit 0
[ -s "$WORK/stderr" ] && { cat "$WORK/stderr"; fail "a damaged settings file should be silent"; }
echo "ok"
