#!/usr/bin/env bash
# Global Replace by keyboard: three pages in the working folder; Edit >
# Global Replace by its access keys, "<B>" and "<STRONG>" typed into the two
# boxes, the first two pages chosen in the file list with Shift+Down, Alt+R
# replaces and the message shows. The two pages changed (each with one line
# end added), the third did not. Alt+U puts both back byte for byte, and
# Escape closes the dialog.
source "$(dirname "$0")/lib.sh"

site="$WORK/site"
mkdir -p "$site"
export XDG_DATA_HOME="$WORK/data"
printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\nColorTags=off\n[Directory]\nWorkingDirectory=%s\n' \
  "$site" >"$SETTINGS"
printf '<B>one</B> and <b>more</b>' >"$site/a.htm"
printf '<P><B>two</B></P>\r\n' >"$site/b.htm"
printf '<B>three</B>' >"$site/c.htm"
cp "$site/a.htm" "$WORK/a.old"
cp "$site/b.htm" "$WORK/b.old"
cp "$site/c.htm" "$WORK/c.old"
start_page="$WORK/start.htm"
printf '<P>start</P>' >"$start_page"

start_x
start_app "$start_page"
win=$(wait_window "Quillmark 97 - \[$(regex_quote "$start_page")\]")
focus_window "$win"

open_menu e
xdotool key g
dialog=$(wait_dialog "Global Find and Replace")
xdotool type --delay 20 "<B>"
xdotool key Tab
xdotool type --delay 20 "<STRONG>"
# Match Case, the drive list, the folder list, then the file list.
xdotool key Tab Tab Tab Tab
xdotool key Home shift+Down
xdotool key alt+r
wait_dialog "Quillmark 97" >/dev/null
xdotool key Return
wait_dialog_gone "Quillmark 97"

printf '<STRONG>one</B> and <STRONG>more</b>\r\n' >"$WORK/a.want"
printf '<P><STRONG>two</B></P>\r\n\r\n' >"$WORK/b.want"
expect_same_bytes "$site/a.htm" "$WORK/a.want"
expect_same_bytes "$site/b.htm" "$WORK/b.want"
expect_same_bytes "$site/c.htm" "$WORK/c.old"

xdotool windowfocus --sync "$dialog"
xdotool key alt+u
wait_dialog "Quillmark 97" >/dev/null
xdotool key Return
wait_dialog_gone "Quillmark 97"
expect_same_bytes "$site/a.htm" "$WORK/a.old"
expect_same_bytes "$site/b.htm" "$WORK/b.old"
expect_same_bytes "$site/c.htm" "$WORK/c.old"

xdotool windowfocus --sync "$dialog"
xdotool key Escape
wait_dialog_gone "Global Find and Replace"
xdotool windowfocus --sync "$win"
menu_exit
echo "ok"
