#!/usr/bin/env python3
"""The layer check fails on a tree with one include that points up, naming the
file and line, and passes the same tree once that include is gone."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECKER = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check_layers.py"


def write(root, relative, text):
    path = root / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def run(src):
    return subprocess.run([sys.executable, str(CHECKER), str(src)],
                          capture_output=True, text=True, check=False)


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.src = pathlib.Path(self.tmp.name) / "src"
        write(self.src, "base/edit_surface.h", '#pragma once\n#include <string>\n')
        write(self.src, "qt/qt_text.h", '#include "base/edit_surface.h"\n')
        write(self.src, "tags/tag_engine.cpp", '#include "tags/tag_engine.h"\n#include "qt/qt_text.h"\n')
        write(self.src, "files/opener.cpp", '#include "tags/tag_engine.h"\n#include "ui_opener.h"\n')
        write(self.src, "shell/main_window.cpp", '#include "files/opener.h"\n')
        write(self.src, "app/main.cpp", '#include "shell/main_window.h"\n')

    def tearDown(self):
        self.tmp.cleanup()

    def test_a_tree_that_points_down_passes(self):
        result = run(self.src)
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_an_upward_include_fails_naming_file_and_line(self):
        write(self.src, "files/opener.cpp",
              '#include "tags/tag_engine.h"\n\n#include "shell/main_window.h"\n')
        result = run(self.src)
        self.assertEqual(result.returncode, 1)
        self.assertIn(f"{self.src / 'files/opener.cpp'}:3: includes shell/main_window.h", result.stdout)
        self.assertEqual(result.stdout.count(": includes "), 1, result.stdout)

    def test_a_subsystem_may_not_include_a_later_subsystem(self):
        write(self.src, "tags/menus.cpp", '#include "files/opener.h"\n')
        self.assertEqual(run(self.src).returncode, 1)

    def test_base_may_not_include_qt(self):
        write(self.src, "base/prompts.h", '#include "qt/qt_text.h"\n')
        self.assertEqual(run(self.src).returncode, 1)

    def test_a_folder_outside_the_layers_fails(self):
        write(self.src, "tools/colorizer.cpp", '#include "misc/helpers.h"\n')
        result = run(self.src)
        self.assertEqual(result.returncode, 1)
        self.assertIn("which is in no layer", result.stdout)


if __name__ == "__main__":
    unittest.main()
