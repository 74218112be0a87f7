#!/usr/bin/env bash
# Insert HyperText from the keyboard: a word selected in a page opened from
# the command line, Insert HTML > Hypertext by its access keys, the page name
# typed into the URL box (which has the focus, since the word came in as the
# link text), Enter there writes the link over the word; Ctrl+S saves it.
source "$(dirname "$0")/lib.sh"

printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\nColorTags=off\n' >"$SETTINGS"
page="$WORK/see.htm"
printf 'see home' >"$page"

start_x
start_app "$page"
win=$(wait_window "Quillmark 97 - \[$(regex_quote "$page")\]")
focus_window "$win"
xdotool key ctrl+End shift+ctrl+Left
open_menu i
xdotool key y
wait_dialog "Insert HyperText" >/dev/null
xdotool key ctrl+a
xdotool type --delay 20 "home.htm"
xdotool key Return
wait_dialog_gone "Insert HyperText"
xdotool windowfocus --sync "$win"
xdotool key ctrl+s
printf 'see <A HREF="home.htm">home</A>\r\n' >"$WORK/want"
saved() { cmp -s "$page" "$WORK/want"; }
poll 10 saved || true
expect_same_bytes "$page" "$WORK/want"
menu_exit
echo "ok"
