#!/usr/bin/env bash
# Drag and drop from the file pane: a page opened from the command line with
# its last word selected by keys, the site folder's one page dragged from the
# file list onto the document with the mouse; the word becomes a link to the
# page's bare name, and Ctrl+S saves exactly that.
source "$(dirname "$0")/lib.sh"

site="$WORK/site"
mkdir -p "$site"
printf '<P>linked</P>' >"$site/link.htm"
printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\nColorTags=off\n[Directory]\nWorkingDirectory=%s\n[Window]\nLeftXCoord=0\nLeftYCoord=0\nWindowXSize=13000\nWindowYSize=10000\n' \
  "$site" >"$SETTINGS"
page="$WORK/see.htm"
printf 'see home' >"$page"

start_x
start_app "$page"
win=$(wait_window "Quillmark 97 - \[$(regex_quote "$page")\]")
focus_window "$win"
xdotool key ctrl+End shift+ctrl+Left

# The file pane runs down the main window's right edge; its file list fills
# the middle of it. A click below the list's only entry gives the list the
# keyboard, and Home selects the entry, which then shows highlighted.
eval "$(xdotool getwindowgeometry --shell "$win")"
pane_x=$((X + WIDTH - 95))
xdotool mousemove "$pane_x" $((Y + HEIGHT - 120)) click 1
xdotool key Home

# The selected entry is the lowest highlighted row in the pane's column,
# found once the highlight shows.
shot="$WORK/pane.png"
highlight="rgb(48,140,198)"
row=
highlighted_row() {
  screenshot "$shot" || return 1
  row=$(convert "$shot" -crop "150x${HEIGHT}+$((X + WIDTH - 170))+${Y}" +repage -alpha off \
    -fill black +opaque "$highlight" -fill white -opaque "$highlight" txt:- |
    awk -F'[,:]' '/#FFFFFF/ { y = $2 } END { print y }')
  [ -n "$row" ]
}
wait_until 10 "a selected entry in the file list" highlighted_row
entry_y=$((Y + row - 4))

# Drag it onto the document, and let go somewhere away from the selection:
# the link goes over the selection all the same. The drag shows the file's
# name in a window of its own that follows the pointer: let go once it is
# over the document.
drop_x=$((X + 200)) drop_y=$((Y + HEIGHT / 2))
xdotool mousemove "$pane_x" "$entry_y" mousedown 1
for step in 10 30 60 120 240 400; do
  xdotool mousemove $((pane_x - step)) "$entry_y"
done
wait_until 10 "the drag to start" menu_shown
xdotool mousemove "$drop_x" "$drop_y"
drag_image_at_drop() {
  local id geometry
  id=$(menu_windows | head -n1)
  [ -n "$id" ] || return 1
  geometry=$(xdotool getwindowgeometry --shell "$id") || return 1
  eval "$(printf '%s\n' "$geometry" | sed 's/^/DRAG_/')"
  [ "$DRAG_X" -le "$drop_x" ] && [ $((DRAG_X + DRAG_WIDTH)) -ge "$drop_x" ] &&
    [ "$DRAG_Y" -le "$drop_y" ] && [ $((DRAG_Y + DRAG_HEIGHT)) -ge "$drop_y" ]
}
wait_until 10 "the dragged name over the document" drag_image_at_drop
xdotool mouseup 1
wait_until 10 "the drag to end" no_menu_shown

xdotool windowfocus --sync "$win"
xdotool key ctrl+s
printf 'see <A HREF="link.htm">home</A>\r\n' >"$WORK/want"
saved() { cmp -s "$page" "$WORK/want"; }
poll 10 saved || true
expect_same_bytes "$page" "$WORK/want"
menu_exit
echo "ok"
