#!/usr/bin/env bash
# A document named on the command line by a relative path is the file in the
# folder the program was started in, even though start-up then enters the
# working folder, which holds another file of the same name. Ctrl+S writes
# back to the right file and leaves the other alone.
source "$(dirname "$0")/lib.sh"

mkdir -p "$WORK/site" "$WORK/working"
printf 'the right page\r\n' >"$WORK/site/page.htm"
printf 'the other page\r\n' >"$WORK/working/page.htm"
cp "$WORK/working/page.htm" "$WORK/other"
printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\n[Directory]\nWorkingDirectory=%s\n' \
  "$WORK/working" >"$SETTINGS"

start_x
cd "$WORK/site"
start_app page.htm
cd - >/dev/null
win=$(wait_window "Quillmark 97 - \[$(regex_quote "$WORK/site/page.htm")\]")
focus_window "$win"
xdotool key ctrl+End
xdotool type --delay 20 "x"
xdotool key ctrl+s
printf 'the right page\r\nx\r\n' >"$WORK/want"
saved() { cmp -s "$WORK/site/page.htm" "$WORK/want"; }
poll 10 saved || true
expect_same_bytes "$WORK/site/page.htm" "$WORK/want"
expect_same_bytes "$WORK/working/page.htm" "$WORK/other"
menu_exit
echo "ok"
