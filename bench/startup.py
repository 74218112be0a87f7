#!/usr/bin/env python3
"""Measures start-up: the time from launching quillmark to its first document
window being painted (start screens switched off), and the resident memory at that moment. Runs under a
private Xvfb with fresh settings and prints the median of the runs.

Usage: bench/startup.py [path/to/quillmark] [runs]"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

binary = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/quillmark")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9

r, w = os.pipe()
xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                        pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
os.close(w)
display = ":" + os.read(r, 64).decode().strip()
os.close(r)

times_ms, rss_kb = [], []
try:
    for i in range(runs + 1):  # the first run warms the disk cache and is not counted
        with tempfile.TemporaryDirectory() as config:
            # A returning user's start: both start screens switched off, so
            # the first thing shown is the document window.
            os.makedirs(os.path.join(config, "Quillmark"))
            with open(os.path.join(config, "Quillmark", "Quillmark.ini"), "w") as ini:
                ini.write("[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\n")
            env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=config, QUILLMARK_STARTUP_PROBE="1")
            env.pop("QT_QPA_PLATFORM", None)
            start = time.monotonic_ns()
            out = subprocess.run([binary], env=env, capture_output=True, text=True, timeout=60).stdout
            fields = dict(f.split("=") for f in out.split())
            if i == 0:
                continue
            times_ms.append((int(fields["first-window-monotonic-ns"]) - start) / 1e6)
            rss_kb.append(int(fields["rss-kb"]))
finally:
    xvfb.terminate()

print(f"runs: {runs}")
print(f"first window: median {statistics.median(times_ms):.1f} ms "
      f"(min {min(times_ms):.1f}, max {max(times_ms):.1f})")
print(f"resident memory at first window: median {statistics.median(rss_kb) / 1024:.1f} MiB")
