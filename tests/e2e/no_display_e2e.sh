#!/usr/bin/env bash
# Without a display the program ends at once with one clear line, no crash.
source "$(dirname "$0")/lib.sh"

rc=0
env -u DISPLAY -u WAYLAND_DISPLAY "$QM_BIN" >"$WORK/out" 2>"$WORK/err" || rc=$?
[ "$rc" = 1 ] || fail "exit code $rc without a display, want 1"
[ "$(wc -l <"$WORK/err")" = 1 ] || { cat "$WORK/err"; fail "want one line on stderr"; }
grep -q "xvfb-run" "$WORK/err" || fail "the message should say how to run without a screen"

# A display that is set but cannot be reached: still one line and exit 1.
rc=0
DISPLAY=:987 "$QM_BIN" >"$WORK/out" 2>"$WORK/err" || rc=$?
[ "$rc" = 1 ] || fail "exit code $rc with an unreachable display, want 1"
[ "$(wc -l <"$WORK/err")" = 1 ] || { cat "$WORK/err"; fail "want one line on stderr"; }
grep -q '":987"' "$WORK/err" || { cat "$WORK/err"; fail "the message should name the display it could not reach"; }
grep -q "xvfb-run" "$WORK/err" || fail "the message should say how to run without a screen"
! grep -qi "plugin" "$WORK/err" || fail "the message should be ours, not Qt's about plugins"

# --help and --version need no display.
env -u DISPLAY "$QM_BIN" --help | grep -q "Usage: quillmark" || fail "--help"
env -u DISPLAY "$QM_BIN" --version | grep -q "Quillmark" || fail "--version"
echo "ok"
