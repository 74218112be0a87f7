#!/usr/bin/env bash
# The main-menu screen's "Use Web Wizard" with a page named on the command
# line: the wizard comes up at the end of start-up over a new untitled
# window, its HTML button fills that window, and the page's own window and
# file stay exactly as they were.
source "$(dirname "$0")/lib.sh"

printf '[Miscellaneous]\nColorTags=off\n' >"$SETTINGS"
page="$WORK/mine.htm"
printf '<P>my own page</P>\r\n' >"$page"
cp "$page" "$WORK/want"

start_x
start_app "$page"
menu=$(wait_window "Quillmark Main Menu")
focus_window "$menu"
# "Use Web Wizard" is the second button: Tab reaches it from the default one.
xdotool key Tab space
wait_dialog "Web Wizard" >/dev/null
press_button n
press_button i
xdotool key alt+e
wait_dialog_gone "Web Wizard"

# A new untitled window, never the page's own.
wizard_window=$(wait_window "Quillmark 97 - \[Untitled:[2-9]\]")
focus_window "$wizard_window"
xdotool key ctrl+a ctrl+c
text=$(wait_clipboard)
[ "$text" = $'<HTML>\r\n\r\n\r\n\r\n\r\n\r\n\r\n</HTML>' ] || [ "$text" = $'<HTML>\n\n\n\n\n\n\n</HTML>' ] ||
  fail "the wizard's window holds: $(printf '%q' "$text")"

expect_same_bytes "$page" "$WORK/want"
# Exit: the wizard's page is new and changed (one question, not saved); the
# page's own window was never changed, so it asks nothing.
xdotool windowfocus --sync "$wizard_window"
menu_exit n
expect_same_bytes "$page" "$WORK/want"
echo "ok"
