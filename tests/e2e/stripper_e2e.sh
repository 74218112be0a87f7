#!/usr/bin/env bash
# HTML Stripper from the keyboard: F6 in a page opened from the command line,
# a new file name typed into the file dialog, Yes to view it; the stripped
# file opens in its own window and holds the page's text.
source "$(dirname "$0")/lib.sh"

printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\nColorTags=off\n' >"$SETTINGS"
page="$WORK/page.htm"
printf '<H1>News</H1>\r\n<P>Fish &amp; chips<BR>today.' >"$page"
out="$WORK/page.txt"

start_x
start_app "$page"
win=$(wait_window "Quillmark 97 - \[$(regex_quote "$page")\]")
focus_window "$win"
xdotool key F6
wait_dialog "Save Stripped File As..." >/dev/null
xdotool type --delay 20 "$out"
xdotool key Return
wait_dialog "HTML Stripper" >/dev/null
xdotool key alt+y
wait_window "Quillmark 97 - \[$(regex_quote "$out")\]" >/dev/null
printf 'News\r\nFish & chips\r\ntoday.\r\n' >"$WORK/want"
expect_same_bytes "$out" "$WORK/want"
menu_exit
echo "ok"
