#!/usr/bin/env bash
# A first run as a person meets it: with nothing stored about the window, the
# main window fits the screen (four fifths of it, in the middle) instead of
# opening as a small square; and Alt+H, which "&HTML Extensions" and "&Help"
# share, opens HTML Extensions every time it is pressed, as Alt+I, P always
# reaches Page Properties, the first of the items sharing P.
source "$(dirname "$0")/lib.sh"

printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\n' >"$SETTINGS"
start_x
start_app
win=$(wait_window "Quillmark 97 - \[Untitled:1\]")
focus_window "$win"

# The screen is 1280 x 800; the window's inside is a little smaller than its
# frame, and with no window manager here there is no frame at all.
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" -ge 980 ] && [ "$WIDTH" -le 1030 ] || fail "first window $WIDTH wide, want about 1024"
[ "$HEIGHT" -ge 600 ] && [ "$HEIGHT" -le 645 ] || fail "first window $HEIGHT high, want about 640"
[ "$X" -ge 100 ] && [ "$Y" -ge 50 ] || fail "first window at $X,$Y, not centred"

# Alt+H then H: in HTML Extensions that is "&Horizontal Rule - <HR>...", in
# Help it would be the tag reference. Three times the same.
for press in 1 2 3; do
  open_menu h
  xdotool key h
  wait_dialog "<HR> - Netscape" >/dev/null
  xdotool key Escape
  wait_dialog_gone "<HR> - Netscape"
  focus_window "$win"
done
[ -z "$(xdotool search --onlyvisible --name '^Quillmark Help' 2>/dev/null || true)" ] || fail "Help opened instead"

# Alt+I then P: "&Page Properties..." and "&Paragraph/Text Element Tags"
# share the letter; it goes to the first of them, which is highlighted on
# opening, and Enter opens its dialog. Three times the same.
for press in 1 2 3; do
  open_menu i
  xdotool key p Return
  wait_dialog "Web Page Properties" >/dev/null
  xdotool key Escape
  wait_dialog_gone "Web Page Properties"
  focus_window "$win"
done

menu_exit
echo "ok"
