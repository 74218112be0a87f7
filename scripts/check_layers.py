#!/usr/bin/env python3
"""Fails on any #include "folder/..." under src/ that points up the layers.

The folders are layers, lowest first. A file may include its own folder and
any folder below it; the subsystems may include the subsystems listed before
them. Usage: check_layers.py [SRC_DIR]  (default: the src/ beside scripts/).
"""
import pathlib
import re
import sys

LAYERS = ["base", "qt", "settings", "tools", "tags", "files", "search",
          "builders", "makers", "external", "shell", "app"]
RANK = {name: i for i, name in enumerate(LAYERS)}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = {".h", ".hpp", ".cpp", ".cc"}


def check(src):
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in SOURCES or not path.is_file():
            continue
        own = path.relative_to(src).parts[0]
        if own not in RANK:
            problems.append(f"{path}: is in {own}/, which is not a layer")
            continue
        lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match or "/" not in match.group(1):
                continue
            target = match.group(1).split("/")[0]
            if target not in RANK:
                problems.append(f"{path}:{number}: includes {match.group(1)}, "
                                f"which is in no layer")
            elif RANK[target] > RANK[own]:
                problems.append(f"{path}:{number}: includes {match.group(1)}, "
                                f"but {own}/ may not include {target}/ (it is above)")
    return problems


def main(argv):
    src = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "src"
    if not src.is_dir():
        print(f"check_layers: no folder {src}", file=sys.stderr)
        return 2
    problems = check(src)
    for p in problems:
        print(p)
    if problems:
        print(f"check_layers: {len(problems)} include(s) point up the layers")
        return 1
    print("check_layers: every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
