#!/usr/bin/env bash
# Replace All from the keyboard: a page with three "cat" opened from the
# command line, Edit > Replace by its access keys, "cat" and "dog" typed into
# the two boxes, Alt+A replaces them all and the count message shows; Enter
# closes it. Edit > Undo once brings all three back; one more Replace All,
# then Ctrl+S saves, and the file holds three "dog" (saving ends the text
# with a line end).
source "$(dirname "$0")/lib.sh"

printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\nColorTags=off\n' >"$SETTINGS"
page="$WORK/cats.htm"
printf '<P>A cat, a Cat\r\nand a CAT.</P>' >"$page"

start_x
start_app "$page"
win=$(wait_window "Quillmark 97 - \[$(regex_quote "$page")\]")
focus_window "$win"
xdotool key ctrl+Home

replace_all() {
  open_menu e
  xdotool key r
  wait_dialog "Replace" >/dev/null
  xdotool key ctrl+a
  xdotool type --delay 20 "cat"
  xdotool key Tab
  xdotool type --delay 20 "dog"
  xdotool key alt+a
  wait_dialog "Quillmark 97" >/dev/null
  xdotool key Return
  wait_dialog_gone "Quillmark 97"
  wait_dialog_gone "Replace"
}

replace_all
xdotool windowfocus --sync "$win"
open_menu e
xdotool key u
xdotool key ctrl+s
printf '<P>A cat, a Cat\r\nand a CAT.</P>\r\n' >"$WORK/want"
saved() { cmp -s "$page" "$WORK/want"; }
poll 10 saved || true
expect_same_bytes "$page" "$WORK/want"

xdotool key ctrl+Home
replace_all
xdotool windowfocus --sync "$win"
xdotool key ctrl+s
printf '<P>A dog, a dog\r\nand a dog.</P>\r\n' >"$WORK/want"
poll 10 saved || true
expect_same_bytes "$page" "$WORK/want"
menu_exit
echo "ok"
