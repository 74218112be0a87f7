#!/usr/bin/env bash
# The Web Wizard by keyboard: Help > Web Wizard from a document window opens
# it over a new empty window; Next and each screen's Insert button, typing
# into the fields, build the page in order; Exit; Ctrl+S saves the new page
# and its bytes are compared. The first window keeps its page.
source "$(dirname "$0")/lib.sh"

printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\nColorTags=off\n' >"$SETTINGS"
target="$WORK/wizard page.htm"

start_x
start_app
first=$(wait_window "Quillmark 97 - \[Untitled:1\]")
focus_window "$first"
# Help is the last menu: from File, Left wraps round to it.
open_menu f
file_menu=$(menu_windows)
xdotool key Left
wait_until 10 "the Help menu to open" other_menu_shown "$file_menu"
xdotool key w
wait_dialog "Web Wizard" >/dev/null

next() { press_button n; }
insert() { press_button i; }
next; insert                                                  # <HTML>
next; xdotool type --delay 20 "My page"; insert               # <HEAD> and title
next; insert                                                  # <BODY>
next; xdotool type --delay 20 "Hello"; insert                 # text
next; xdotool type --delay 20 "x"; xdotool key Tab ctrl+a
xdotool type --delay 20 "u.htm"; insert                       # hypertext
next; xdotool type --delay 20 "f.gif"; insert                 # image
next; next                                                    # Next stops at the last screen
xdotool key alt+e
wait_dialog_gone "Web Wizard"

page=$(wait_window "Quillmark 97 - \[Untitled:2\]")
focus_window "$page"
saved_win=$(save_new_as "$target")
printf '%s\r\n' '<HTML>' '' '<HEAD>' '<TITLE> My page </TITLE>' '</HEAD>' '' '<BODY>' 'Hello' \
  '<A HREF="u.htm">x</A>' '<IMG SRC="f.gif">' '' '' '</BODY>' '' '' >"$WORK/want"
printf '</HTML>\r\n' >>"$WORK/want"
saved() { cmp -s "$target" "$WORK/want"; }
poll 10 saved || true
expect_same_bytes "$target" "$WORK/want"
# The start-up page in the first window was never touched: no save question
# for it on exit.
focus_window "$saved_win"
menu_exit
echo "ok"
