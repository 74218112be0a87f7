#!/usr/bin/env bash
# Functions > Check Tags... from the keyboard on a page with two faults: the
# window lists them, Down and Enter select the second one's tag in the page
# (copied to the clipboard to see it), and Escape closes the window.
source "$(dirname "$0")/lib.sh"

printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\nColorTags=off\n' >"$SETTINGS"
page="$WORK/faults.htm"
printf '<P>One <A HREF="/a/b.htm">link</A>\r\n<I><B>two</I></B>\r\n<DIV CLASS="box">three\r\n' >"$page"

start_x
start_app "$page"
win=$(wait_window "Quillmark 97 - \[$(regex_quote "$page")\]")
focus_window "$win"
open_menu u
xdotool key t
check=$(wait_dialog "Check Tags")
xdotool key Down Return
sleep 0.3
[ -n "${QM_E2E_SHOT:-}" ] && screenshot "$QM_E2E_SHOT"
xdotool key Escape
wait_dialog_gone "Check Tags"
focus_window "$win"
xdotool key ctrl+c
got=$(wait_clipboard)
[ "$got" = '<DIV CLASS="box">' ] || fail "selected after the jump: '$got'"
[ -n "$check" ] || fail "no window"
menu_exit
echo "ok"
