#!/usr/bin/env bash
# Start with fresh settings, find the main window, type, copy what was typed
# with the keyboard, close the window and expect a clean exit.
source "$(dirname "$0")/lib.sh"

start_x
start_app
win=$(wait_window "Quillmark 97")
xdotool windowfocus --sync "$win"
sleep 0.3
xdotool type --delay 20 "hello world"
xdotool key ctrl+a ctrl+c
sleep 0.2
got=$(clipboard)
[ "$got" = "hello world" ] || fail "typed text read back as '$got'"
[ -n "${QM_E2E_SHOT:-}" ] && screenshot "$QM_E2E_SHOT"
close_window "$win"
expect_exit 0
echo "ok"
