#!/usr/bin/env bash
# Format Characters from the keyboard: the last word of a page opened from
# the command line selected, Format > Character by its access keys, a colour
# typed as six digits into "Font Color:", Bold ticked with the space bar,
# OK by its access key; the word is wrapped in the font and bold tags and
# Ctrl+S saves it.
source "$(dirname "$0")/lib.sh"

printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\nColorTags=off\n' >"$SETTINGS"
page="$WORK/see.htm"
printf 'see home' >"$page"

start_x
start_app "$page"
win=$(wait_window "Quillmark 97 - \[$(regex_quote "$page")\]")
focus_window "$win"
xdotool key ctrl+End shift+ctrl+Left
open_menu r
xdotool key c
wait_dialog "Format Characters" >/dev/null
# The font box has the focus; the colour box is next, then size, position
# and the first style box, Bold.
xdotool key Tab
xdotool type --delay 20 "FF0000"
xdotool key Tab Tab Tab space
xdotool key alt+o
wait_dialog_gone "Format Characters"
xdotool windowfocus --sync "$win"
xdotool key ctrl+s
printf 'see <FONT COLOR=FF0000><B>home</B></FONT>\r\n' >"$WORK/want"
saved() { cmp -s "$page" "$WORK/want"; }
poll 10 saved || true
expect_same_bytes "$page" "$WORK/want"
menu_exit
echo "ok"
