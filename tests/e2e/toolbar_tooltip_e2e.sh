#!/usr/bin/env bash
# Resting the mouse on the toolbar's New button shows the pale yellow box
# "New" just below the button within a second; moving onto the strip's empty
# right end puts it away again.
source "$(dirname "$0")/lib.sh"

printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\n' >"$SETTINGS"
start_x
start_app
win=$(wait_window "Quillmark 97 - \[Untitled:1\]")
focus_window "$win"
# Timed from a quiet window, not from one still drawing its first screen.
wait_settled "$win"

# The window's client area; the New button is the first of the upper row,
# just under the menu bar.
eval "$(xdotool getwindowgeometry --shell "$win")"
new_x=$((X + 20))
new_y=$((Y + 44))
yellow="rgb(255,255,192)"
shot="$WORK/shot.png"

screenshot "$shot"
[ "$(count_pixels "$shot" "$yellow")" -lt 50 ] || fail "a tooltip shows before the mouse moved"

xdotool mousemove --sync "$new_x" "$new_y"
moved=$(date +%s%N)
# The time that counts is when the screenshot that shows the box was taken,
# not how long taking it took on a busy machine.
box_shown() {
  shot_at=$(date +%s%N)
  screenshot "$shot"
  [ "$(count_pixels "$shot" "$yellow")" -gt 200 ]
}
poll 2 box_shown || fail "no tooltip after resting on New"
elapsed_ms=$(((shot_at - moved) / 1000000))
[ "$elapsed_ms" -le 1000 ] || fail "the tooltip showed only ${elapsed_ms} ms after resting on New"

# Where the yellow stands: its left edge at the button's centre, its top
# below the mouse (the box goes under the button).
box=$(convert "$shot" -alpha off -fill black +opaque "$yellow" -fill white -opaque "$yellow" -trim \
  -format "%X %Y %w %h" info: | tr -d '+')
read -r bx by bw bh <<<"$box"
[ "$by" -gt "$new_y" ] || fail "the box ($box) is not below the New button at $new_x,$new_y"
[ "$bx" -ge $((new_x - 16)) ] && [ "$bx" -le $((new_x + 16)) ] ||
  fail "the box ($box) does not start at the New button's centre near x=$new_x"
[ "$bw" -ge 25 ] && [ "$bh" -ge 10 ] || fail "the box ($box) is too small for its text"

# The empty end of the strip, right of the palette: the box goes away.
xdotool mousemove --sync $((X + WIDTH - 10)) "$new_y"
box_gone() {
  screenshot "$shot"
  [ "$(count_pixels "$shot" "$yellow")" -lt 50 ]
}
poll 2 box_gone || fail "the tooltip stayed after the mouse left the buttons"

focus_window "$win"
menu_exit
echo "ok"
