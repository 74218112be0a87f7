#!/usr/bin/env bash
# Ctrl+S of a 20 KB page that has a second hard link, with the program under
# a file-size limit of 8 KB: the save fails with a message instead of ending
# the program, both names keep every old byte, no temporary file is left,
# and the document stays changed (leaving asks to save it).
source "$(dirname "$0")/lib.sh"

printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\nColorTags=off\n' >"$SETTINGS"
mkdir -p "$WORK/site"
page="$WORK/site/page.htm"
seq -f 'word%05g' 2000 | tr '\n' ' ' >"$page"
ln "$page" "$WORK/site/link.htm"
cp "$page" "$WORK/old"

start_x
ulimit -S -f 8
start_app "$page"
ulimit -S -f unlimited
win=$(wait_window "Quillmark 97 - \[$(regex_quote "$page")\]")
focus_window "$win"
xdotool key ctrl+End
xdotool type --delay 20 "x"
xdotool key ctrl+s
wait_dialog "Quillmark 97" >/dev/null
xdotool key Return
wait_dialog_gone "Quillmark 97"
kill -0 "$APP_PID" 2>/dev/null || fail "the save under a size limit ended the program"
expect_same_bytes "$page" "$WORK/old"
expect_same_bytes "$WORK/site/link.htm" "$WORK/old"
[ -z "$(ls -A "$WORK/site" | grep '^\.quillmark-' || true)" ] || fail "a temporary file was left"

focus_window "$win"
menu_exit n
echo "ok"
