#!/usr/bin/env bash
# Unsaved work survives kill -9. Text typed into Untitled:1 and into an opened
# file is kept as recovery copies; after kill -9 the next start offers both in
# "Recover Unsaved Work". Escape keeps them for later; Recover opens them
# again, changed, byte for byte (CR LF and bytes 128-255), with their
# captions, the original file untouched until Save; saving leaves no copy and
# a normal exit no session. Discard removes them. With two instances running,
# killing one and starting a third offers only the killed one's document.
source "$(dirname "$0")/lib.sh"

printf '[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\n' >"$SETTINGS"
ROOT="$XDG_STATE_HOME/Quillmark/recovery"
mkdir -p "$WORK/site"
page="$WORK/site/café page.htm"
{ printf '<P>line one\r\n'; for b in $(seq 128 255); do printf "\\$(printf %o "$b")"; done; printf '\r\n</P>\r\n'; } >"$page"
cp "$page" "$WORK/original"
{ printf 'X'; cat "$WORK/original"; } >"$WORK/want-page"
printf 'one\r\ntwo' >"$WORK/want-untitled"

copies() { find "$ROOT" -path '*/session-*' -name '*.info' 2>/dev/null | wc -l; }
sessions() { find "$ROOT" -maxdepth 1 -name 'session-*' 2>/dev/null | wc -l; }
# True once some session holds a copy with exactly the bytes of file $1.
copy_holds() {
  local c
  for c in "$ROOT"/session-*/doc*.copy; do
    [ -f "$c" ] && cmp -s "$c" "$1" && return 0
  done
  return 1
}
kill_app() {
  kill -9 "$APP_PID"
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=
}
# Chooses the window numbered $1 in the Window menu.
window_number() {
  open_menu w
  xdotool key "$1"
  wait_until 10 "the menu to close" no_menu_shown
}

start_x

# 1. Type into the opened file and into Untitled:1, wait for both copies,
#    then kill -9.
start_app "$page"
win=$(wait_window "Quillmark 97 - \[$(regex_quote "$page")\]")
focus_window "$win"
xdotool key ctrl+Home
xdotool type --delay 20 "X"
window_number 1
win=$(wait_window "Quillmark 97 - \[Untitled:1\]")
focus_window "$win"
xdotool key ctrl+a
xdotool type --delay 20 "one"
xdotool key Return
xdotool type --delay 20 "two"
wait_until 20 "the file's recovery copy" copy_holds "$WORK/want-page"
wait_until 20 "Untitled:1's recovery copy" copy_holds "$WORK/want-untitled"
kill_app

# 2. Escape: nothing is recovered, the copies stay; a normal exit removes
#    only this run's own session.
start_app
dialog=$(wait_dialog "Recover Unsaved Work")
[ -n "${QM_E2E_SHOTS:-}" ] && screenshot "$QM_E2E_SHOTS/recover-dialog.png"
xdotool key Escape
wait_dialog_gone "Recover Unsaved Work"
win=$(wait_window "Quillmark 97 - \[Untitled:1\]")
focus_window "$win"
menu_exit
[ "$(copies)" = 2 ] || fail "Decide Later lost copies: $(copies) left"
[ "$(sessions)" = 1 ] || fail "$(sessions) sessions after a normal exit, want the killed one only"
expect_same_bytes "$page" "$WORK/original"

# 3. Recover: both documents come back changed, the file untouched until
#    saved; saving leaves no copy, a normal exit no session.
start_app
wait_dialog "Recover Unsaved Work" >/dev/null
press_button r
wait_dialog_gone "Recover Unsaved Work"
win=$(wait_window "Quillmark 97 - \[$(regex_quote "$page")\]")
focus_window "$win"
expect_same_bytes "$page" "$WORK/original"
xdotool key ctrl+s
{ cat "$WORK/want-page"; printf '\r\n'; } >"$WORK/want-page-saved"
page_saved() { cmp -s "$page" "$WORK/want-page-saved"; }
poll 10 page_saved || true
expect_same_bytes "$page" "$WORK/want-page-saved"
window_number 1
win=$(wait_window "Quillmark 97 - \[Untitled:1\]")
focus_window "$win"
win=$(save_new_as "$WORK/untitled.htm")
focus_window "$win"
{ cat "$WORK/want-untitled"; printf '\r\n'; } >"$WORK/want-untitled-saved"
expect_same_bytes "$WORK/untitled.htm" "$WORK/want-untitled-saved"
[ "$(copies)" = 0 ] || fail "$(copies) copies left after recovering and saving"
menu_exit
[ "$(sessions)" = 0 ] || fail "$(sessions) sessions left after a normal exit"

# 4. Discard removes the copies.
start_app
win=$(wait_window "Quillmark 97 - \[Untitled:1\]")
focus_window "$win"
xdotool type --delay 20 "gone"
one_copy() { [ "$(copies)" = 1 ]; }
wait_until 20 "a recovery copy" one_copy
kill_app
start_app
wait_dialog "Recover Unsaved Work" >/dev/null
press_button d
wait_dialog_gone "Recover Unsaved Work"
win=$(wait_window "Quillmark 97 - \[Untitled:1\]")
focus_window "$win"
[ "$(copies)" = 0 ] || fail "Discard left $(copies) copies"
menu_exit
[ "$(sessions)" = 0 ] || fail "$(sessions) sessions left after Discard and a normal exit"

# 5. Two instances: kill the first, and a third offers only its document.
printf 'alpha' >"$WORK/want-alpha"
printf 'beta' >"$WORK/want-beta"
type_into_new_instance() {
  local id=
  start_app
  for _ in $(seq 200); do
    id=$(xdotool search --all --onlyvisible --pid "$APP_PID" --name 'Untitled:1' 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && break
    sleep 0.05
  done
  [ -n "$id" ] || fail "no window of instance $APP_PID"
  focus_window "$id"
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
}
type_into_new_instance alpha
first=$APP_PID
wait_until 20 "the first instance's copy" copy_holds "$WORK/want-alpha"
type_into_new_instance beta
second=$APP_PID
wait_until 20 "the second instance's copy" copy_holds "$WORK/want-beta"
APP_PID=$first
kill_app
start_app
third=$APP_PID
wait_dialog "Recover Unsaved Work" >/dev/null
press_button r
wait_dialog_gone "Recover Unsaved Work"
# The third instance keeps the recovered text as a copy of its own at once;
# the second's copy is untouched, the first's session is gone.
third_holds_alpha() { for c in "$ROOT"/session-"$third"-*/doc*.copy; do cmp -s "$c" "$WORK/want-alpha" && return 0; done; return 1; }
wait_until 10 "the third instance's copy of the first one's text" third_holds_alpha
for c in "$ROOT"/session-"$third"-*/doc*.copy; do
  cmp -s "$c" "$WORK/want-beta" && fail "the third instance took the running instance's document"
done
cmp -s "$ROOT"/session-"$second"-*/doc1.copy "$WORK/want-beta" || fail "the running instance's copy changed"
[ -z "$(find "$ROOT" -maxdepth 1 -name "session-$first-*")" ] || fail "the killed instance's session is still there"
kill_app
APP_PID=$second
kill_app
echo "ok"
