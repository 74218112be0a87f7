#!/usr/bin/env bash
# The live preview as a person uses it: a page with a relative image opened
# from the command line, Ctrl+F12 turns the preview on and its window shows
# the image; a word typed into the body shows (the times are printed; the
# benchmark holds the figures); a click on a link in the preview goes to
# browser 1 and leaves the preview where it is; a second document window
# takes the preview's caption with it, and the first takes it back; a killed preview
# leaves the editor running with the command off, so Ctrl+F12 starts a new
# one. Skipped where the preview was not built (no Qt WebEngine).
source "$(dirname "$0")/lib.sh"

preview_bin="$(dirname "$QM_BIN")/quillmark-preview"
[ -x "$preview_bin" ] || { echo "skip: no quillmark-preview beside $QM_BIN"; exit 77; }
# Software drawing under Xvfb; the engine's sandbox cannot run as root.
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu"
[ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1

# Browser 1 is a stand-in that notes the address it was given.
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$WORK/opened" >"$WORK/browser"
chmod +x "$WORK/browser"
printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\nColorTags=off\n[Apps]\nBrowser=%s\n' \
  "$WORK/browser" >"$SETTINGS"
mkdir -p "$WORK/site"
convert -size 120x80 xc:'#FF0000' "$WORK/site/red.png"
page="$WORK/site/index.htm"
# The image is a link to another page beside it.
printf '<HTML><BODY><A HREF="other.htm"><IMG SRC="red.png"></A>\r\n<P>\r\n</BODY></HTML>\r\n' >"$page"
red='rgb(255,0,0)'
blue='rgb(0,0,255)'

# The preview program running for this editor, if any.
preview_pid() { pgrep -P "$APP_PID" -f quillmark-preview | head -n1; }
shot_has() {  # colour, at least this many pixels
  screenshot "$WORK/shot.png" && [ "$(count_pixels "$WORK/shot.png" "$1")" -ge "$2" ]
}

start_x
start_app "$page"
win=$(wait_window "Quillmark 97 - \[$(regex_quote "$page")\]")
focus_window "$win"
[ -z "$(preview_pid)" ] || fail "the preview started with the editor"

start=$(date +%s%N)
xdotool key ctrl+F12
preview=$(wait_window "Live Preview - $(regex_quote "$page")")
wait_until 10 "the relative image in the preview" shot_has "$red" 9000
echo "first preview shown after $((($(date +%s%N) - start) / 1000000)) ms"

# A word in the body, drawn in a colour of its own so the screen tells.
focus_window "$win"
xdotool key ctrl+Home Down Down
xdotool type --delay 10 '<H1><FONT COLOR="#0000FF">Quill</FONT></H1>'
typed=$(date +%s%N)
wait_until 10 "the typed word in the preview" shot_has "$blue" 200
echo "typed word shown $((($(date +%s%N) - typed) / 1000000)) ms after the last key"
shot_has "$red" 9000 || fail "the image went from the preview"

# A click on the linked image: the address goes to browser 1, and the
# preview stays on the page.
xdotool mousemove --window "$preview" 60 40 click 1
opened_other() { grep -qx "$(regex_quote "$WORK/site/other.htm")" "$WORK/opened" 2>/dev/null; }
wait_until 10 "browser 1 to be given the link's file" opened_other
sleep 0.5
shot_has "$red" 9000 || fail "the preview left the page for the link"
wait_window "Live Preview - $(regex_quote "$page")" >/dev/null

# Another document window: the preview follows it, and back again.
focus_window "$win"
open_menu f
xdotool key n
title_or_window() { [ -n "$(find_dialog "Web Page Properties")" ] || xdotool search --name "Untitled:" >/dev/null 2>&1; }
wait_until 10 "a new document" title_or_window
if [ -n "$(find_dialog "Web Page Properties")" ]; then
  wait_dialog "Web Page Properties" >/dev/null
  xdotool type --delay 20 "Second"
  xdotool key Return
  wait_dialog_gone "Web Page Properties"
fi
# (The new window's slot number depends on the windows opened at start-up.)
wait_window "Live Preview - Untitled:" >/dev/null
# The page is window 2 in the Window menu (Untitled:1 opens with the program).
focus_window "$win"
open_menu w
xdotool key 2
wait_until 10 "the menu to close" no_menu_shown
wait_window "Live Preview - $(regex_quote "$page")" >/dev/null

# A killed preview: the editor goes on, and the command is off again.
pid=$(preview_pid)
[ -n "$pid" ] || fail "no preview process"
kill -9 "$pid"
gone() { ! kill -0 "$pid" 2>/dev/null; }
wait_until 10 "the preview to end" gone
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || fail "the editor ended with the preview"
win=$(wait_window "Quillmark 97 - \[$(regex_quote "$page")\]")
focus_window "$win"
xdotool key ctrl+F12
wait_window "Live Preview - $(regex_quote "$page")" >/dev/null
[ -n "$(preview_pid)" ] || fail "Ctrl+F12 after the kill started no preview"
# Off again: the preview ends with its socket.
xdotool key ctrl+F12
no_preview() { [ -z "$(preview_pid)" ]; }
wait_until 10 "the preview to end when turned off" no_preview

menu_exit n
echo "ok"
