#!/usr/bin/env bash
# The Options dialog driven from the keyboard: Options > Preferences opens on
# the Toolbox tab; on the Settings tab the working folder (one with a blank in
# its name) is replaced, the tab's OK writes it and shows the restart message,
# File > Exit keeps it, and the next start runs in that folder.
source "$(dirname "$0")/lib.sh"

printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\n' >"$SETTINGS"
folder="$WORK/my pages"
mkdir -p "$folder"
start_x
start_app
win=$(wait_window "Quillmark 97 - \[Untitled:1\]")
focus_window "$win"
open_menu o
xdotool key p
wait_dialog "Options" >/dev/null
# The tab bar has the focus and the Toolbox tab is in front: Left brings the
# Settings tab forward, and Tab goes on to its first field.
xdotool key Left
xdotool key Tab
xdotool key ctrl+a
xdotool type --delay 10 "$folder"
xdotool key alt+o
wait_dialog_gone "Options"
wait_dialog "Quillmark 97" >/dev/null
grep -qxF "WorkingDirectory=$folder" "$SETTINGS" || { cat "$SETTINGS"; fail "OK did not write the folder"; }
xdotool key Return
wait_dialog_gone "Quillmark 97"

focus_window "$win"
menu_exit
grep -qxF "WorkingDirectory=$folder" "$SETTINGS" || { cat "$SETTINGS"; fail "exit lost the folder"; }
[ "$(grep -c '^WorkingDirectory=' "$SETTINGS")" = 1 ] || { cat "$SETTINGS"; fail "key written twice"; }

# The next run takes the stored folder as its current folder.
start_app
wait_window "Quillmark 97 - \[Untitled:1\]" >/dev/null
[ "$(readlink "/proc/$APP_PID/cwd")" = "$folder" ] ||
  fail "current folder is $(readlink "/proc/$APP_PID/cwd"), want $folder"
kill "$APP_PID"
APP_PID=
echo "ok"
