#!/usr/bin/env bash
# `cmake --install` into a temporary DESTDIR under a prefix with a blank:
# the tree is complete, the desktop entry, the AppStream metadata and the
# manual page pass their validators, every icon size is there, and the
# installed program, with no help pages beside it, starts and shows its help.
source "$(dirname "$0")/lib.sh"
build=$(dirname "$QM_BIN")
prefix="/opt/quill mark"
dest="$WORK/dest"
root="$dest$prefix"
DESTDIR="$dest" cmake --install "$build" --prefix "$prefix" >"$WORK/install.log" 2>&1 \
  || { cat "$WORK/install.log"; fail "install into DESTDIR"; }

for f in bin/quillmark libexec/quillmark/quillmark-editor share/applications/quillmark.desktop share/metainfo/quillmark.metainfo.xml \
         share/icons/hicolor/scalable/apps/quillmark.svg share/man/man1/quillmark.1; do
  [ -f "$root/$f" ] || fail "not installed: $f"
done
[ -x "$root/bin/quillmark" ] || fail "the program is not executable"

desktop-file-validate "$root/share/applications/quillmark.desktop" 2>&1 | grep -v '^.*: hint:' \
  | grep . && fail "desktop-file-validate"
grep -qx 'Exec=quillmark %f' "$root/share/applications/quillmark.desktop" || fail "desktop Exec line"
appstreamcli validate --no-net "$root/share/metainfo/quillmark.metainfo.xml" >"$WORK/as.log" 2>&1 \
  || { cat "$WORK/as.log"; fail "appstreamcli validate"; }
warnings=$(MANWIDTH=80 man --warnings -l "$root/share/man/man1/quillmark.1" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man page warnings: $warnings"
MANWIDTH=80 man -l "$root/share/man/man1/quillmark.1" 2>/dev/null | grep -q -- '--check' || fail "man page text"

# Each PNG is a PNG of its folder's size.
for size in 16 22 24 32 48 64 128 256; do
  png="$root/share/icons/hicolor/${size}x${size}/apps/quillmark.png"
  [ -f "$png" ] || fail "no ${size}px icon"
  got=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); assert d[:8]==b"\x89PNG\r\n\x1a\n"; print("%dx%d" % struct.unpack(">II", d[16:24]))' "$png") \
    || fail "${size}px icon is not a PNG"
  [ "$got" = "${size}x${size}" ] || fail "${size}px icon is $got"
done

# The installed program, from its installed place: the help pages are
# compiled in, so F1 shows them with nothing installed beside the program.
"$root/bin/quillmark" --version | grep -q . || fail "installed program --version"
QM_BIN="$root/bin/quillmark"
start_x
start_app
pass_start_screens
main=$(wait_window "Quillmark")
xdotool windowfocus --sync "$main" key F1
help=$(wait_window "Quillmark Help")
[ -n "$help" ] || fail "no help window"
echo "PASS"
