#!/usr/bin/env bash
# A save that cannot write (the file's folder has gone since it was opened)
# says so, writes nothing and leaves the document changed (leaving asks, and
# Cancel keeps the program running); Save As to a good
# place then writes it, and File > Exit asks nothing more.
source "$(dirname "$0")/lib.sh"

printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\n' >"$SETTINGS"
mkdir -p "$WORK/gone" "$WORK/kept"
page="$WORK/gone/page.htm"
printf '<P>x</P>\r\n' >"$page"
start_x
start_app "$page"
win=$(wait_window "Quillmark 97 - \[$(regex_quote "$page")\]")
rm -rf "$WORK/gone"
focus_window "$win"
xdotool key ctrl+Home
xdotool type --delay 20 "Z"
xdotool key ctrl+s
wait_dialog "Quillmark 97" >/dev/null
xdotool key Return
wait_dialog_gone "Quillmark 97"
[ ! -e "$WORK/gone" ] || fail "a failed save made the folder or file"

# Still changed: leaving asks to save, and Cancel there stops the shutdown.
focus_window "$win"
open_menu f
xdotool key x
wait_dialog "Quillmark 97" >/dev/null
xdotool key Escape
wait_dialog_gone "Quillmark 97"
# The document window is still there to take the keyboard.
focus_window "$win"
kill -0 "$APP_PID" 2>/dev/null || fail "Cancel on the save question did not stop the shutdown"

focus_window "$win"
open_menu f
xdotool key a
wait_dialog "Save As" >/dev/null
xdotool type --delay 10 "$WORK/kept/page.htm"
xdotool key Return
wait_dialog_gone "Save As"
wait_window "Quillmark 97 - \[$(regex_quote "$WORK/kept/page.htm")\]" >/dev/null
printf 'Z<P>x</P>\r\n\r\n' >"$WORK/want"
expect_same_bytes "$WORK/kept/page.htm" "$WORK/want"
focus_window "$win"
menu_exit
echo "ok"
