#!/usr/bin/env bash
# Frame Maker from the keyboard: Insert HTML > "Frame Ma&ker..." makes a new
# frameset page and shows the Frames chooser; Tab and Space take "Custom-made
# Frames templates"; the third layout down ("Side Menu bar only") is chosen
# with the arrow keys, Alt+N moves to the URL lists, the main and side URLs
# are typed, Alt+N again and Space on "Done" write the frameset. Ctrl+S saves
# the page under a new name; its bytes, the creation comment's date and time
# masked, are those of the golden file.
source "$(dirname "$0")/lib.sh"

printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\nColorTags=off\n' >"$SETTINGS"
golden="$E2E_DIR/../data/frame_maker/e2e_side_menu.htm"
target="$WORK/my frames.htm"

start_x
start_app
win=$(wait_window "Quillmark 97 - \[Untitled:1\]")
focus_window "$win"
open_menu i
xdotool key k
wait_dialog "Frames" >/dev/null
xdotool key Tab space
wait_dialog "Custom-Made Frames" >/dev/null
xdotool key Down Down Down
press_button n
xdotool type --delay 20 "home.htm"
xdotool key Tab
xdotool type --delay 20 "menu.htm"
press_button n
xdotool key space
wait_dialog_gone "Custom-Made Frames"
[ -z "$(find_dialog "Frames")" ] || fail "the chooser stayed open"
page=$(wait_window "Quillmark 97 - \[Untitled:2\]")
focus_window "$page"
saved=$(save_new_as "$target")
[ -f "$target" ] || fail "nothing saved at $target"

# The creation comment holds the time of the run: check its form, then mask it.
comment=$(sed -n 7p "$target")
[[ "$comment" =~ ^'<!-- Created on '[A-Z][a-z]+' '[0-9]{2}', '[0-9]{4}'  at '[0-9]{2}:[0-9]{2}' '[AP]'M -->'$'\r'$ ]] ||
  fail "creation comment line: '$comment'"
sed '7s/^.*$/<!-- Created on MASKED -->\r/' "$target" >"$WORK/masked"
expect_same_bytes "$WORK/masked" "$golden"
focus_window "$saved"
menu_exit
echo "ok"
