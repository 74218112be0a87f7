#!/usr/bin/env bash
# Form Maker from the keyboard: Insert HTML > Form Maker by its access keys,
# POST chosen and an action typed, the FORM tag written, then a text box with
# its form text and a submit button chosen from "Input Type:" and written,
# and "Done with Form"; Ctrl+S saves the page.
source "$(dirname "$0")/lib.sh"

printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\nColorTags=off\n' >"$SETTINGS"
page="$WORK/form.htm"
printf 'end' >"$page"

start_x
start_app "$page"
win=$(wait_window "Quillmark 97 - \[$(regex_quote "$page")\]")
focus_window "$win"
xdotool key ctrl+Home
open_menu i
xdotool key f
wait_dialog "Form Maker" >/dev/null
# GET has the focus: the arrow selects POST and the focus moves to the action.
xdotool key Right
xdotool type --delay 20 "/cgi-bin/mail"
press_button m
# The focus is in "Input Type:" now: T chooses Text, Tab reaches its name.
xdotool key t
xdotool key Tab
xdotool type --delay 20 "who"
# Back over the attribute rows to the form text at the bottom.
for _ in 1 2 3 4; do xdotool key Tab; done
xdotool type --delay 20 "Name:"
press_button i
# From Text one entry up is Submit; Tab, Tab reach its value.
xdotool key Up
xdotool key Tab Tab
xdotool type --delay 20 "Send"
press_button i
xdotool key alt+d
wait_dialog_gone "Form Maker"
xdotool windowfocus --sync "$win"
xdotool key ctrl+s
printf '<FORM METHOD="POST" ACTION="/cgi-bin/mail">\r\nName: <INPUT TYPE=Text NAME="who"   ><BR>\r\n<INPUT TYPE=Submit  VALUE="Send"><BR>\r\n</FORM>end\r\n' >"$WORK/want"
saved() { cmp -s "$page" "$WORK/want"; }
poll 10 saved || true
expect_same_bytes "$page" "$WORK/want"
menu_exit
echo "ok"
