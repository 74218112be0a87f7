#!/usr/bin/env bash
# Tag keys on the page skeleton of Untitled:1: Ctrl+B and Ctrl+I wrap a word
# selected from the keyboard (each keeping the word selected, so the second
# wraps inside the first); Ctrl+B with nothing selected leaves the caret
# between its tags. Ctrl+S asks for a name and writes the page with exactly one
# line end after "</HTML>"; the saved page then closes without a question.
source "$(dirname "$0")/lib.sh"

printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\n' >"$SETTINGS"
mkdir -p "$WORK/site folder"
target="$WORK/site folder/bold page.htm"
start_x
start_app
win=$(wait_window "Quillmark 97 - \[Untitled:1\]")
focus_window "$win"
xdotool type --delay 20 "hello"
xdotool key shift+ctrl+Left
xdotool key ctrl+b
xdotool key ctrl+i
xdotool key End ctrl+b
xdotool type --delay 20 "x"
save_new_as "$target" >/dev/null
[ -f "$target" ] || fail "nothing saved at $target"

# The creation comment holds the time of the run; take it from the file after
# checking its form, and compare every other byte exactly.
comment=$(sed -n 7p "$target")
[[ "$comment" =~ ^'<!-- Created on '[A-Z][a-z]+' '[0-9]{2}', '[0-9]{4}'  at '[0-9]{2}:[0-9]{2}' '[AP]'M -->'$'\r'$ ]] ||
  fail "creation comment line: '$comment'"
printf '%s\r\n' \
  '<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 3.2//EN">' '<HTML>' '<HEAD>' \
  '<TITLE>Document Title should go here</TITLE>' '</HEAD>' '' "${comment%$'\r'}" '' '<BODY>' \
  '<B><I>hello</I></B><B>x</B>' '' '' '</BODY>' '</HTML>' >"$WORK/want"
expect_same_bytes "$target" "$WORK/want"

focus_window "$win"
menu_exit
echo "ok"
