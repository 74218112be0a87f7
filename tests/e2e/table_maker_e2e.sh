#!/usr/bin/env bash
# The Table Maker from the keyboard: Insert HTML > Table > Table Maker by its
# access keys, 2 rows and 2 columns in Table Properties, Continue by its
# access key; in the Table Maker four cell texts typed (the first over the
# grid, Enter going a row down, Tab back to the grid and the arrows to the
# second column), Done by its access key; Ctrl+S saves the page.
source "$(dirname "$0")/lib.sh"

printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\nColorTags=off\n' >"$SETTINGS"
page="$WORK/table.htm"
printf 'x' >"$page"

start_x
start_app "$page"
win=$(wait_window "Quillmark 97 - \[$(regex_quote "$page")\]")
focus_window "$win"
xdotool key ctrl+End
open_menu i
xdotool key t
wait_until 10 "the Table submenu to open" menus_shown 2
xdotool key t
wait_dialog "Table Properties" >/dev/null
xdotool type --delay 20 "2"
xdotool key Tab
xdotool type --delay 20 "2"
xdotool key alt+n
wait_dialog_gone "Table Properties"
wait_dialog "Table Maker" >/dev/null
xdotool type --delay 20 "Name"
xdotool key Return
xdotool type --delay 20 "Ann"
xdotool key Tab Up Right
xdotool type --delay 20 "Age"
xdotool key Return
xdotool type --delay 20 "42"
xdotool key alt+d
wait_dialog_gone "Table Maker"
xdotool windowfocus --sync "$win"
xdotool key ctrl+s
cell() { printf '                <TD>%s</TD>\r\n' "$1"; }
{
  printf 'x<TABLE>\r\n'
  printf '        <TR>\r\n'; cell Name; cell Age; printf '        </TR>\r\n'
  printf '        <TR>\r\n'; cell Ann; cell 42; printf '        </TR>\r\n'
  printf '</TABLE>\r\n'
} >"$WORK/want"
saved() { cmp -s "$page" "$WORK/want"; }
poll 10 saved || true
expect_same_bytes "$page" "$WORK/want"
menu_exit
echo "ok"
