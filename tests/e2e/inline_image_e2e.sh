#!/usr/bin/env bash
# Insert Inline Image from the keyboard: a new page opened from the command
# line, Insert HTML > Inline Image by its access keys, a file name typed into
# the first box (which has the focus), Tab to the ALT box past the folder box
# and the Browse button, its text typed, Alt+O (OK) writes the image tag at
# the caret; Ctrl+S saves it.
source "$(dirname "$0")/lib.sh"

printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\nColorTags=off\n' >"$SETTINGS"
page="$WORK/pic.htm"
printf 'logo: ' >"$page"

start_x
start_app "$page"
win=$(wait_window "Quillmark 97 - \[$(regex_quote "$page")\]")
focus_window "$win"
xdotool key ctrl+End
open_menu i
xdotool key i
dialog=$(wait_dialog "Insert Inline Image")
xdotool type --delay 20 "logo.gif"
xdotool windowfocus --sync "$dialog"
for _ in 1 2 3; do xdotool key Tab; done
xdotool type --delay 20 'Our "logo" > yours'
xdotool key alt+o
wait_dialog_gone "Insert Inline Image"
xdotool windowfocus --sync "$win"
xdotool key ctrl+s
printf 'logo: <IMG SRC="logo.gif" ALT="Our "logo" > yours">\r\n' >"$WORK/want"
saved() { cmp -s "$page" "$WORK/want"; }
poll 10 saved || true
expect_same_bytes "$page" "$WORK/want"
menu_exit
echo "ok"
