# Shared steps of the end-to-end tests: a private X server, a fresh settings
# folder, the program started as a person would, and helpers to drive it.
# Sourced by each *_e2e.sh with the program's path as $1.
set -euo pipefail

QM_BIN=$(readlink -f "$1")
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
TEST_NAME=$(basename "$0" .sh)
WORK=$(mktemp -d)
# Where a failing test leaves its screenshot and the program's output: they
# must outlive the work folder, which goes when the test ends.
ARTIFACTS=${QM_E2E_ARTIFACTS:-$PWD/e2e-failures}
export XDG_CONFIG_HOME="$WORK/config"
# Recovery copies of the runs under test stay with the test.
export XDG_STATE_HOME="$WORK/state"
mkdir -p "$XDG_CONFIG_HOME/Quillmark"
SETTINGS="$XDG_CONFIG_HOME/Quillmark/Quillmark.ini"
unset QT_QPA_PLATFORM

XVFB_PID=
APP_PID=
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  # Wait for the X server to be gone: one still shutting down holds its
  # display's socket, and the next test's server, given the same number,
  # would leave its program connecting to the dying one.
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT

# Ends the test as failed. With the X server up, the screen as it was goes
# to $ARTIFACTS, with what the program wrote, and their paths are printed.
fail() {
  echo "FAIL: $*" >&2
  if [ -n "$XVFB_PID" ] && mkdir -p "$ARTIFACTS" 2>/dev/null; then
    local shot="$ARTIFACTS/$TEST_NAME.png"
    if screenshot "$shot"; then
      echo "screen at the failure: $shot" >&2
    fi
    for stream in stdout stderr; do
      if [ -s "$WORK/$stream" ]; then
        cp "$WORK/$stream" "$ARTIFACTS/$TEST_NAME.$stream"
        echo "program $stream: $ARTIFACTS/$TEST_NAME.$stream" >&2
      fi
    done
  fi
  exit 1
}

# Runs the command after the first argument until it succeeds, for at most $1
# seconds. Returns 1 when time runs out.
poll() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# Like poll, but fails naming what was awaited ($2) when time runs out.
wait_until() {
  local limit=$1 what=$2
  shift 2
  poll "$limit" "$@" || fail "waited ${limit}s for $what"
}

# Starts Xvfb on a free display number and exports DISPLAY once a client can
# connect. -noreset: a server that regenerates when its last client leaves
# refuses whoever connects meanwhile, such as the program started again right
# after the previous run, or an xdotool call between two runs.
start_x() {
  local fd_file="$WORK/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$fd_file" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$fd_file" ] && break
    sleep 0.05
  done
  [ -s "$fd_file" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$fd_file")"
  wait_until 5 "Xvfb to take clients" xdpyinfo_ok
}
xdpyinfo_ok() { xdpyinfo >/dev/null 2>&1; }

# Starts the program with the given arguments.
start_app() {
  "$QM_BIN" "$@" >"$WORK/stdout" 2>"$WORK/stderr" &
  APP_PID=$!
}

# Prints the id of the first window whose name matches exactly, waiting for it.
wait_window() {
  local name=$1 id=
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "^${name}" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  fail "no window named '$name'"
}

# Waits for the program to end and checks its exit code.
expect_exit() {
  local want=$1 rc=0
  for _ in $(seq 200); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$APP_PID" 2>/dev/null && fail "the program did not end"
  wait "$APP_PID" || rc=$?
  APP_PID=
  [ "$rc" = "$want" ] || { cat "$WORK/stderr" >&2; fail "exit code $rc, want $want"; }
}

# True while the X input focus is on window $1, so that the keys sent next
# go to it (X hands them over in order, and the program takes them in order).
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# Gives window $1 the keyboard and waits until it has it.
focus_window() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  wait_until 10 "the keyboard focus on window $1" has_focus "$1"
}

# Alt+$1 on a push button: Qt clicks the button only once its press has
# shown for 100 ms, and the keys sent meanwhile still go where the focus was.
# Nothing outside the program tells when the click has happened, so this is
# the one fixed wait: long enough for the animation and a busy machine.
press_button() {
  xdotool key "alt+$1"
  sleep 0.3
}

# True once window $1 looks the same in two captures in a row: its first
# drawing, and the file pane's listing that follows it, are done.
window_settled() {
  import -window "$1" "$WORK/settle.png" 2>/dev/null || return 1
  local same=1
  [ -f "$WORK/settled.png" ] && same=$(compare -metric AE "$WORK/settle.png" "$WORK/settled.png" null: 2>&1)
  mv "$WORK/settle.png" "$WORK/settled.png"
  [ "$same" = 0 ]
}
wait_settled() {
  rm -f "$WORK/settled.png"
  wait_until 20 "window $1 to finish drawing" window_settled "$1"
}

close_window() { python3 "$E2E_DIR/close_window.py" "$1"; }

screenshot() { import -window root "$1" 2>/dev/null; }

# Reads the X clipboard.
clipboard() { xclip -selection clipboard -o 2>/dev/null; }

# Prints the clipboard once it holds text (a fresh X server starts with none),
# so a copy the program has not finished yet is not read as empty.
wait_clipboard() {
  local got=
  clipboard_filled() { got=$(clipboard) && [ -n "$got" ]; }
  wait_until 10 "text on the clipboard" clipboard_filled
  printf '%s' "$got"
}

# Takes the default buttons of the main-menu screen and the Start screen, as
# a first run with fresh settings shows them, and gives the new page the
# title $1 (Home when not given).
pass_start_screens() {
  local menu start
  menu=$(wait_window "Quillmark Main Menu")
  xdotool windowfocus --sync "$menu" key Return
  start=$(wait_window "Starting your document")
  xdotool windowfocus --sync "$start" key Return
  # A new document: Web Page Properties asks for its title; Enter in the
  # title box is OK.
  wait_dialog "Web Page Properties" >/dev/null
  xdotool type --delay 20 "${1:-Home}"
  xdotool key Return
  wait_dialog_gone "Web Page Properties"
}

# Escapes the characters that have a meaning in a window-name pattern, so that
# a caption holding a path or "[...]" can be matched as plain text.
regex_quote() { printf '%s' "$1" | sed 's/[][\\.*^$?+(){}|]/\\&/g'; }

# Prints the id of a visible dialog window named exactly $1, or nothing.
find_dialog() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$(regex_quote "$1")\$" 2>/dev/null || true); do
    if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG; then
      echo "$id"
      return 0
    fi
  done
}

# Waits for a dialog named exactly $1, focuses it and prints its id.
wait_dialog() {
  local id=
  for _ in $(seq 200); do
    id=$(find_dialog "$1")
    if [ -n "$id" ]; then
      focus_window "$id"
      echo "$id"
      return 0
    fi
    sleep 0.05
  done
  fail "no dialog named '$1'"
}

# Waits until the dialog named exactly $1 is gone.
wait_dialog_gone() {
  for _ in $(seq 200); do
    [ -z "$(find_dialog "$1")" ] && return 0
    sleep 0.05
  done
  fail "dialog '$1' did not close"
}

# Prints the ids of the visible menu windows. A menu is the one kind of
# window here that bypasses the window manager (override-redirect); its
# window type cannot tell, since Qt sets it only the first time a menu shows.
menu_windows() {
  local id
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null || true); do
    if xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes'; then
      echo "$id"
    fi
  done
}
menu_shown() { [ -n "$(menu_windows)" ]; }
# True while exactly $1 menus are open (a submenu stands beside its menu).
menus_shown() { [ "$(menu_windows | wc -l)" = "$1" ]; }
# True once the open menu is another window than $1.
other_menu_shown() { local now; now=$(menu_windows); [ -n "$now" ] && [ "$now" != "$1" ]; }
no_menu_shown() { [ -z "$(menu_windows)" ]; }

# Opens the menu whose access letter is $1 in the focused window (Alt+letter)
# and waits until it is on screen, so the next key goes to the menu.
open_menu() {
  wait_until 10 "no menu to be open" no_menu_shown
  xdotool key "alt+$1"
  wait_until 10 "the menu of Alt+$1 to open" menu_shown
}

# Chooses File > Exit from the keyboard in the focused document window, then
# answers the save questions that follow with the given access letters in turn
# (y or n; Cancel has no access letter and would stop the exit anyway). A save
# question beyond the given answers is a failure: it means a document was
# marked changed that should not be. Ends when the program has ended with exit
# code 0.
menu_exit() {
  local answers=("$@") next=0 ask
  open_menu f
  xdotool key x
  for _ in $(seq 300); do
    kill -0 "$APP_PID" 2>/dev/null || break
    ask=$(find_dialog "Quillmark 97")
    if [ -n "$ask" ]; then
      [ "$next" -lt "${#answers[@]}" ] || fail "unexpected question on exit"
      focus_window "$ask"
      xdotool key "alt+${answers[$next]}"
      next=$((next + 1))
      wait_dialog_gone "Quillmark 97"
    fi
    sleep 0.05
  done
  [ "$next" = "${#answers[@]}" ] || fail "$next save questions on exit, want ${#answers[@]}"
  expect_exit 0
}

# Ctrl+S in the focused untitled document: types the path $1 into the Save
# As dialog, Enter, and prints the id of the window once its caption names
# the saved file.
save_new_as() {
  xdotool key ctrl+s
  wait_dialog "Save As" >/dev/null
  xdotool type --delay 10 "$1"
  xdotool key Return
  wait_dialog_gone "Save As"
  wait_window "Quillmark 97 - \[$(regex_quote "$1")\]"
}

# Fails unless file $1 holds exactly the bytes of file $2, showing both.
expect_same_bytes() {
  cmp -s "$1" "$2" && return 0
  echo "--- got:" >&2; od -c "$1" >&2 || true
  echo "--- want:" >&2; od -c "$2" >&2
  fail "$1 does not hold the expected bytes"
}

# Counts the pixels of exactly the colour $2 (as "rgb(r,g,b)") in image $1.
count_pixels() {
  convert "$1" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" \
    -format "%[fx:round(mean*w*h)]" info:
}
