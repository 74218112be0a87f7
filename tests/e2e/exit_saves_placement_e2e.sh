#!/usr/bin/env bash
# With both start screens off the program opens straight into Untitled:1. Type,
# choose File > Exit from the keyboard, answer No to the save question, and the
# "Window" section holds the placement with leading blanks.
source "$(dirname "$0")/lib.sh"

printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\n' >"$SETTINGS"
start_x
start_app
win=$(wait_window "Quillmark 97")
focus_window "$win"
xdotool type --delay 20 "changed"
menu_exit n
for key in LeftXCoord LeftYCoord WindowXSize WindowYSize; do
  grep -qE "^$key=\" [0-9]+\"$" "$SETTINGS" || { cat "$SETTINGS"; fail "$key not written with a leading blank"; }
done
echo "ok"
