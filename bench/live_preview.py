#!/usr/bin/env python3
"""Measures the live preview under a private Xvfb (software drawing): the time
from Ctrl+F12 to the first page drawn in the preview, the time from the last
key of an edit on a 30 KB page (the editor warns from 31,990 bytes) to the edit drawn, and the editor's resident
memory with the preview off and on. A run opens a page with a red image at
its top, turns the preview on, and types a word in blue at its top; the
screen is read with ImageMagick until those colours show. Screen captures
take a few tens of milliseconds each, so the times are upper bounds.

Usage: bench/live_preview.py [path/to/quillmark] [runs]"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import private_display

binary = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/quillmark")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
for tool in ("Xvfb", "xdotool", "import", "convert"):
    if not shutil.which(tool):
        sys.exit(f"needs {tool}")

xvfb, display = private_display.start()
env = dict(os.environ, DISPLAY=display, QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu")
env.pop("QT_QPA_PLATFORM", None)
if os.getuid() == 0:
    env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"  # the engine's sandbox cannot run as root


def xdo(*args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True).stdout.strip()


def pixels(colour):
    shot = subprocess.run(["import", "-window", "root", "png:-"], env=env, capture_output=True).stdout
    out = subprocess.run(["convert", "png:-", "-alpha", "off", "-fill", "black", "+opaque", colour, "-fill", "white",
                          "-opaque", colour, "-format", "%[fx:round(mean*w*h)]", "info:"],
                         input=shot, capture_output=True).stdout
    return int(out or 0)


def wait(what, done, limit=30):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        if done():
            return time.monotonic_ns()
        time.sleep(0.01)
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
                f.write(("<HTML><BODY><IMG SRC=\"red.png\">\r\n" + filler)[:30000 - 20] + "</BODY></HTML>\r\n")
            app = subprocess.Popen([binary, page], env=dict(env, XDG_CONFIG_HOME=os.path.join(work, "config")),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                wait("the editor", lambda: xdo("search", "--onlyvisible", "--name", "^Quillmark 97 - "))
                win = xdo("search", "--onlyvisible", "--name", "^Quillmark 97 - ").split()[0]
                xdo("windowfocus", "--sync", win)
                time.sleep(0.5)
                rss_off.append(rss_kb(app.pid))
                start = time.monotonic_ns()
                xdo("key", "ctrl+F12")
                drawn = wait("the first preview", lambda: pixels("rgb(255,0,0)") >= 9000)
                xdo("windowfocus", "--sync", win)
                # After the image: a word typed on the page's second line.
                xdo("key", "ctrl+Home", "Down")
                xdo("type", "--delay", "5", '<H1><FONT COLOR="#0000FF">Quill</FONT></H1>')
                typed = time.monotonic_ns()
                shown = wait("the edit", lambda: pixels("rgb(0,0,255)") >= 200)
                time.sleep(0.5)
                if i > 0:
                    first_ms.append((drawn - start) / 1e6)
                    edit_ms.append((shown - typed) / 1e6)
                    rss_on.append(rss_kb(app.pid))
            finally:
                app.kill()
                app.wait()
finally:
    xvfb.terminate()
    xvfb.wait()

print(f"runs: {runs}")
print(f"first preview drawn after Ctrl+F12: median {statistics.median(first_ms):.0f} ms "
      f"(min {min(first_ms):.0f}, max {max(first_ms):.0f})")
print(f"30 KB page, edit drawn after the last key: median {statistics.median(edit_ms):.0f} ms "
      f"(min {min(edit_ms):.0f}, max {max(edit_ms):.0f})")
print(f"editor resident memory: preview off {statistics.median(rss_off) / 1024:.1f} MiB, "
      f"on {statistics.median(rss_on) / 1024:.1f} MiB")
