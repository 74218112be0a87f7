#!/usr/bin/env bash
# The live preview program on its own: a new text keeps the place scrolled
# to; after pages that go wrong (a script that never ends, an image that
# never arrives, missing frames, 10 MB of text, bytes that are not UTF-8) it
# goes on to draw the next page; it writes nothing beside the page and ends
# with its socket. The editor's end is stood in for by preview_program.py.
# Skipped where the preview was not built (no Qt WebEngine).
source "$(dirname "$0")/lib.sh"

preview_bin="$(dirname "$QM_BIN")/quillmark-preview"
[ -x "$preview_bin" ] || { echo "skip: no quillmark-preview beside $QM_BIN"; exit 77; }
# Software drawing under Xvfb; the engine's sandbox cannot run as root.
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu"
[ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1

start_x
if ! python3 "$E2E_DIR/preview_program.py" "$preview_bin" "$WORK"; then
  mkdir -p "$ARTIFACTS"
  cp "$WORK/failure.png" "$ARTIFACTS/$TEST_NAME.png" 2>/dev/null && echo "screen at the failure: $ARTIFACTS/$TEST_NAME.png" >&2
  cp "$WORK/preview.stderr" "$ARTIFACTS/$TEST_NAME.stderr" 2>/dev/null || true
  exit 1
fi
echo "ok"
