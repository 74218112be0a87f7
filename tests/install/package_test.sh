#!/usr/bin/env bash
# Builds the Debian package from a build folder with CPack, twice in a row,
# and reads it back: the program, desktop entry, metadata, icons and manual
# page are in it, and its dependencies, computed from the binary, name the
# Qt 6 and QScintilla libraries.
set -euo pipefail
build=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for round in 1 2; do
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; fail "cpack, round $round"; }
done
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "want one package, got: ${debs[*]}"
deb=${debs[0]}

dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files"
for f in ./usr/bin/quillmark ./usr/libexec/quillmark/quillmark-editor ./usr/share/applications/quillmark.desktop \
         ./usr/share/metainfo/quillmark.metainfo.xml ./usr/share/man/man1/quillmark.1 \
         ./usr/share/icons/hicolor/scalable/apps/quillmark.svg \
         ./usr/share/icons/hicolor/16x16/apps/quillmark.png ./usr/share/icons/hicolor/256x256/apps/quillmark.png; do
  grep -qxF "$f" "$work/files" || fail "not in the package: $f"
done

[ "$(dpkg-deb -f "$deb" Package)" = quillmark ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
libs=(libqt6widgets6 libqt6gui6 libqt6core6 libqscintilla2-qt6 libqt6network6)
# Built with the engine, the live preview sits beside the editor and the
# package needs the engine too.
if [ -x "$build/quillmark-preview" ]; then
  grep -qxF ./usr/libexec/quillmark/quillmark-preview "$work/files" || fail "not in the package: quillmark-preview"
  libs+=(libqt6webenginewidgets6)
fi
for lib in "${libs[@]}"; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
[ -n "$(dpkg-deb -f "$deb" Installed-Size)" ] || fail "no Installed-Size"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no Description"
echo "PASS $(basename "$deb"): $(stat -c %s "$deb") bytes; Depends: $depends"
