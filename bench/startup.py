#!/usr/bin/env python3
"""Measures start-up: the time from launching quillmark to its first document
window being painted (start screens switched off), and the resident memory at that moment. Runs under a
private Xvfb with fresh settings and prints the median of the runs.

With a third argument N, each start finds N recovery copies left by a
killed session: it then also prints how long after the main window showed
the Recover dialog showed (the dialog is answered with Decide Later).

Usage: bench/startup.py [path/to/quillmark] [runs] [recovery copies]"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

import private_display

binary = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/quillmark")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9
copies = int(sys.argv[3]) if len(sys.argv) > 3 else 0


def fnv1a(data):
    h = 14695981039346656037
    for b in data:
        h = ((h ^ b) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return h


# A session folder as a killed instance leaves it: N copies of a 30 KB page
# and their descriptions, and a lock nobody holds.
def leave_recovery_copies(state, n):
    folder = os.path.join(state, "Quillmark", "recovery", "session-1-bench")
    os.makedirs(folder)
    open(os.path.join(folder, "lock"), "w").close()
    page = b"<P>Some <B>bold</B> text.</P>\r\n" * 1000
    for i in range(1, n + 1):
        with open(os.path.join(folder, f"doc{i}.copy"), "wb") as f:
            f.write(page)
        with open(os.path.join(folder, f"doc{i}.info"), "wb") as f:
            f.write(b"Quillmark recovery copy 1\ndocument=Untitled:%d\nuntitled=1\nmade=2026-12-16%%2022:00:00\n"
                    b"disk=none\ncopy=%d %016x\n" % (i, len(page), fnv1a(page)))

xvfb, display = private_display.start()

times_ms, rss_kb, dialog_ms = [], [], []
try:
    for i in range(runs + 1):  # the first run warms the disk cache and is not counted
        with tempfile.TemporaryDirectory() as config:
            # A returning user's start: both start screens switched off, so
            # the first thing shown is the document window.
            os.makedirs(os.path.join(config, "Quillmark"))
            with open(os.path.join(config, "Quillmark", "Quillmark.ini"), "w") as ini:
                ini.write("[Miscellaneous]\nMainMenuBox=off\nDocumentStartBox=off\n")
            if copies:
                leave_recovery_copies(config, copies)
            env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=config, XDG_STATE_HOME=config,
                       QUILLMARK_STARTUP_PROBE="1")
            env.pop("QT_QPA_PLATFORM", None)
            start = time.monotonic_ns()
            run = subprocess.run([binary], env=env, capture_output=True, text=True, timeout=60)
            out = run.stdout
            if "first-window-monotonic-ns=" not in out:
                sys.exit(f"run {i}: no probe output (exit {run.returncode}): {run.stderr.strip()[:400]}")
            fields = dict(f.split("=") for f in out.split())
            if i == 0:
                continue
            times_ms.append((int(fields["first-window-monotonic-ns"]) - start) / 1e6)
            if copies:
                if "recover-dialog-monotonic-ns" not in fields:
                    sys.exit(f"run {i}: the Recover dialog did not show")
                dialog_ms.append((int(fields["recover-dialog-monotonic-ns"]) -
                                  int(fields["main-window-monotonic-ns"])) / 1e6)
            rss_kb.append(int(fields["rss-kb"]))
finally:
    xvfb.terminate()
    xvfb.wait()

print(f"runs: {runs}")
print(f"first window: median {statistics.median(times_ms):.1f} ms "
      f"(min {min(times_ms):.1f}, max {max(times_ms):.1f})")
print(f"resident memory at first window: median {statistics.median(rss_kb) / 1024:.1f} MiB")
if copies:
    print(f"Recover dialog with {copies} copies, after the main window: median {statistics.median(dialog_ms):.1f} ms "
          f"(min {min(dialog_ms):.1f}, max {max(dialog_ms):.1f})")
