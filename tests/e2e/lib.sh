# Shared steps of the end-to-end tests: a private X server, a fresh settings
# folder, the program started as a person would, and helpers to drive it.
# Sourced by each *_e2e.sh with the program's path as $1.
set -euo pipefail

QM_BIN=$(readlink -f "$1")
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WORK=$(mktemp -d)
export XDG_CONFIG_HOME="$WORK/config"
mkdir -p "$XDG_CONFIG_HOME/Quillmark"
SETTINGS="$XDG_CONFIG_HOME/Quillmark/Quillmark.ini"
unset QT_QPA_PLATFORM

XVFB_PID=
APP_PID=
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; screenshot "$WORK/failure.png" || true; exit 1; }

# Starts Xvfb on a free display number and exports DISPLAY.
start_x() {
  local fd_file="$WORK/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$fd_file" ] && break
    sleep 0.05
  done
  [ -s "$fd_file" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$fd_file")"
}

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

close_window() { python3 "$E2E_DIR/close_window.py" "$1"; }

screenshot() { import -window root "$1" 2>/dev/null; }

# Reads the X clipboard.
clipboard() { xclip -selection clipboard -o 2>/dev/null; }
