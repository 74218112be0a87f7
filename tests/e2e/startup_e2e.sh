#!/usr/bin/env bash
# A first run with fresh settings: the main-menu screen and the Start screen
# come up, Enter takes their default buttons, Web Page Properties takes the
# title typed into it, the page skeleton appears with that title, typed
# text goes in, and closing the window (answering No to the save question)
# ends the program cleanly.
source "$(dirname "$0")/lib.sh"

start_x
start_app
pass_start_screens
win=$(wait_window "Quillmark 97")
focus_window "$win"
xdotool type --delay 20 "hello world"
xdotool key ctrl+a ctrl+c
got=$(wait_clipboard)
case "$got" in
  *"<TITLE>Home</TITLE>"*"<BODY>"*"hello world"*"</BODY>"*) ;;
  *) fail "typed text not in the page: '$got'" ;;
esac
[ -n "${QM_E2E_SHOT:-}" ] && screenshot "$QM_E2E_SHOT"
close_window "$win"
wait_dialog "Quillmark 97" >/dev/null
xdotool key alt+n
expect_exit 0
echo "ok"
