#!/usr/bin/env bash
# A file named on the command line opens in a second window captioned with its
# path. Text typed at its start is saved back by Ctrl+S without a dialog, with
# every original byte kept (8-bit characters and the file's own last line end
# included) and exactly one CR LF added. F2 then colours the typed table tag
# without marking the document changed, so File > Exit asks nothing.
source "$(dirname "$0")/lib.sh"

printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\n' >"$SETTINGS"
mkdir -p "$WORK/my site"
page="$WORK/my site/naïve € page.htm"
printf '<HTML>\r\n<BODY>\r\n<TABLE BORDER="1"><TR><TD>caf\xe9\tna\xefve</TD></TR></TABLE>\r\n</BODY>\r\n</HTML>\r\n' >"$page"
cp "$page" "$WORK/original"
typed='<TD>new</TD>'

start_x
start_app "$page"
win=$(wait_window "Quillmark 97 - \[$(regex_quote "$page")\]")
focus_window "$win"
import -window "$win" "$WORK/untyped.png"
xdotool key ctrl+Home
xdotool type --delay 20 "$typed"
# Captured once the typed text shows: the window looks different.
typed_shows() {
  import -window "$win" "$WORK/before.png" || return 1
  [ "$(compare -metric AE "$WORK/untyped.png" "$WORK/before.png" null: 2>&1)" != 0 ]
}
wait_until 10 "the typed text to show" typed_shows
{ printf '%s' "$typed"; cat "$WORK/original"; printf '\r\n'; } >"$WORK/want"
xdotool key ctrl+s
# Saved once the file holds the new bytes; a Save As dialog instead is wrong.
saved_without_asking() {
  [ -z "$(find_dialog "Save As")" ] || fail "Save asked for a name for a document that has one"
  cmp -s "$page" "$WORK/want"
}
poll 10 saved_without_asking || true
expect_same_bytes "$page" "$WORK/want"

# Typed text is black until F2 colours it; the table colour then covers the
# typed "<TD>" and "</TD>" as well.
table="rgb(0,160,42)"
tag="rgb(255,0,50)"
before=$(count_pixels "$WORK/before.png" "$table")
xdotool key F2
# The window is captured until the colours show, or time runs out.
after=$before
table_coloured() {
  import -window "$win" "$WORK/after.png" &&
    after=$(count_pixels "$WORK/after.png" "$table") &&
    [ "$after" -gt "$before" ]
}
poll 10 table_coloured || fail "F2 did not colour the typed table tag ($before -> $after table pixels)"
[ "$(count_pixels "$WORK/after.png" "$tag")" -gt 0 ] || fail "no tag colour after F2"

menu_exit
expect_same_bytes "$page" "$WORK/want"
echo "ok"
