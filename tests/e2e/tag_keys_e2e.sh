#!/usr/bin/env bash
# Every shortcut key of the tag menus, pressed in the edit control with
# nothing selected, puts its markup at the caret: a pair leaves the caret
# between its tags, a single tag leaves it after the tag. The edit control
# itself must not swallow any of these keys.
source "$(dirname "$0")/lib.sh"

# key  markup with "|" where the caret must stand
cases=(
  "ctrl+b"        "<B>|</B>"
  "ctrl+i"        "<I>|</I>"
  "ctrl+u"        "<U>|</U>"
  "ctrl+F1"       "<SUB>|</SUB>"
  "ctrl+shift+F1" "<SUP>|</SUP>"
  "ctrl+p"        "<P>|</P>"
  "ctrl+h"        "<HR>|"
  "ctrl+k"        "<BR>|"
  "ctrl+l"        "<LI>|"
  "ctrl+t"        "<TABLE>|</TABLE>"
  "ctrl+d"        "<TD>|</TD>"
  "ctrl+r"        "<TR>|</TR>"
  "ctrl+e"        "<CENTER>|</CENTER>"
  "shift+F1"      "<H1>|</H1>"
  "shift+F4"      "<H4>|</H4>"
  "shift+F6"      "<H6>|</H6>"
)

printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\n' >"$SETTINGS"
start_x
start_app
win=$(wait_window "Quillmark 97 - \[Untitled:1\]")
focus_window "$win"
# One line per key, each started from an empty line of the body.
want=
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  xdotool key "${cases[i]}"
  xdotool type "|"
  xdotool key End Return
  want+="${cases[i + 1]}"$'\n'
done
xdotool key ctrl+a ctrl+c
text=$(wait_clipboard | tr -d '\r')
body=${text#*$'<BODY>\n'}
body=${body%%$'\n\n\n</BODY>'*}
[ "$body" = "$want" ] || {
  diff <(printf '%s' "$want") <(printf '%s' "$body") >&2 || true
  fail "tag keys gave the wrong lines (diff: want, got)"
}
xdotool key Escape
menu_exit n
echo "ok"
