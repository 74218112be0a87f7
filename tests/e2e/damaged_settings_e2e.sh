#!/usr/bin/env bash
# A damaged settings file does not stop the program: it starts on defaults
# (so the main-menu screen comes up), shows its window and ends cleanly.
source "$(dirname "$0")/lib.sh"

printf '[Window\nWindowXSize=abc\n\x00\x01\xff garbage\n[Font]\nFontSize=-3\n=\n' >"$SETTINGS"
start_x
start_app
pass_start_screens
win=$(wait_window "Quillmark 97")
close_window "$win"
expect_exit 0
grep -q "garbage" "$SETTINGS" || fail "lines the program does not understand must be kept"
echo "ok"
