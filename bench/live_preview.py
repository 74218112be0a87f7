#!/usr/bin/env python3
"""Measures the live preview under a private Xvfb (software drawing): the time
from Ctrl+F12 to the first page drawn in the preview, the time from the last
key of an edit on a 30 KB page (the editor warns from 31,990 bytes) to the edit drawn, and the editor's resident
memory with the preview off and on. A run opens a page with a red image at
its top, turns the preview on, and types a word into a blue heading at its top; the
screen is read straight from the X server until those colours show. A look
at the whole screen takes about 50 ms, at the preview's window about 20, so
the times are upper bounds by that much.

Usage: bench/live_preview.py [path/to/quillmark] [runs]"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import private_display

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import screen_colour  # noqa: E402  (shared with the end-to-end tests)

binary = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/quillmark")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
for tool in ("Xvfb", "xdotool", "convert"):
    if not shutil.which(tool):
        sys.exit(f"needs {tool}")

xvfb, display = private_display.start()
env = dict(os.environ, DISPLAY=display, QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu")
env.pop("QT_QPA_PLATFORM", None)
if os.getuid() == 0:
    env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"  # the engine's sandbox cannot run as root


def xdo(*args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True).stdout.strip()


screen = screen_colour.Screen(display)


def wait(what, done, limit=30):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        if done():
            return time.monotonic_ns()
        time.sleep(0.005)
    subprocess.run(["import", "-window", "root", "/tmp/live_preview_bench_fail.png"], env=env)
    sys.exit(f"waited {limit}s for {what} (screen: /tmp/live_preview_bench_fail.png)")


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


first_ms, edit_ms, rss_off, rss_on = [], [], [], []
try:
    for i in range(runs + 1):  # the first run warms the disk cache and is not counted
        with tempfile.TemporaryDirectory() as work:
            os.makedirs(os.path.join(work, "config", "Quillmark"))
            with open(os.path.join(work, "config", "Quillmark", "Quillmark.ini"), "w") as ini:
                ini.write("[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\nColorTags=off\n")
            subprocess.run(["convert", "-size", "120x80", "xc:#FF0000", os.path.join(work, "red.png")], check=True)
            page = os.path.join(work, "page.htm")
            filler = "".join(f"<P>Paragraph {n} of the page, long enough to fill it.</P>\r\n" for n in range(600))
            with open(page, "w", newline="") as f:
                f.write(("<HTML><BODY><IMG SRC=\"red.png\">\r\n<H1><FONT COLOR=\"#0000FF\">\r\n</FONT></H1>\r\n" +
                         filler)[:30000 - 20] + "</BODY></HTML>\r\n")
            app = subprocess.Popen([binary, page], env=dict(env, XDG_CONFIG_HOME=os.path.join(work, "config")),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                found = []
                wait("the editor", lambda: found.extend(xdo("search", "--onlyvisible", "--name", "^Quillmark 97 - ").split()) or found)
                win = found[0]
                xdo("windowfocus", "--sync", win)
                time.sleep(0.5)
                rss_off.append(rss_kb(app.pid))
                start = time.monotonic_ns()
                xdo("key", "ctrl+F12")
                drawn = wait("the first preview", lambda: screen.count((255, 0, 0)) >= 9000)
                # The edit is looked for in the preview's window only: a
                # smaller picture to read, so a closer time.
                preview = xdo("search", "--onlyvisible", "--name", "^Live Preview - ").split()[0]
                geometry = dict(line.split("=") for line in xdo("getwindowgeometry", "--shell", preview).split())
                size = (int(geometry["WIDTH"]), int(geometry["HEIGHT"]))
                xdo("windowfocus", "--sync", win)
                # After the image, inside a blue heading still empty: a word
                # of plain letters, so that no key waits for a keyboard
                # mapping of its own.
                xdo("key", "ctrl+Home", "Down", "End")
                xdo("type", "--delay", "5", "Quill")
                typed = time.monotonic_ns()
                shown = wait("the edit", lambda: screen.count((0, 0, 255), preview, size) >= 200)
                time.sleep(0.5)
                if i > 0:
                    first_ms.append((drawn - start) / 1e6)
                    edit_ms.append((shown - typed) / 1e6)
                    rss_on.append(rss_kb(app.pid))
            finally:
                app.kill()
                app.wait()
finally:
    screen.close()
    xvfb.terminate()
    xvfb.wait()

print(f"runs: {runs}")
print(f"first preview drawn after Ctrl+F12: median {statistics.median(first_ms):.0f} ms "
      f"(min {min(first_ms):.0f}, max {max(first_ms):.0f})")
print(f"30 KB page, edit drawn after the last key: median {statistics.median(edit_ms):.0f} ms "
      f"(min {min(edit_ms):.0f}, max {max(edit_ms):.0f})")
print(f"editor resident memory: preview off {statistics.median(rss_off) / 1024:.1f} MiB, "
      f"on {statistics.median(rss_on) / 1024:.1f} MiB")
