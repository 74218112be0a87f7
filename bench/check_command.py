#!/usr/bin/env python3
"""Measures `quillmark --check` as whole processes: one small page per process
(median of 20 runs), and 100 pages in one process against `tidy -e -q` on the
same pages when tidy is installed (both in this one run).

Usage: bench/check_command.py [path/to/quillmark] [small-page] [page-list]
The page list is a file with one path per line (for example from
`find / -xdev -name '*.htm*'`); the first 100 readable pages are used."""
import os
import shutil
import statistics
import subprocess
import sys
import time

binary = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/quillmark")
here = os.path.dirname(os.path.abspath(__file__))
small = sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, "..", "tests", "data", "tag_nesting", "bakery.htm")
listing = sys.argv[3] if len(sys.argv) > 3 else None


def timed(args):
    start = time.perf_counter_ns()
    subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return (time.perf_counter_ns() - start) / 1e6


env_note = "" if "DISPLAY" not in os.environ else " (DISPLAY set, unused)"
for rules in ([], ["--classic"]):
    timed([binary, "--check", *rules, small])  # warms the disk cache
    runs = [timed([binary, "--check", *rules, small]) for _ in range(20)]
    print(f"--check {' '.join(rules) + ' ' if rules else ''}one small page: median {statistics.median(runs):.2f} ms "
          f"(min {min(runs):.2f}, max {max(runs):.2f}){env_note}")

if listing:
    pages = []
    with open(listing, encoding="utf-8", errors="surrogateescape") as names:
        for line in names:
            path = line.rstrip("\n")
            if os.path.isfile(path) and os.access(path, os.R_OK):
                pages.append(path)
            if len(pages) == 100:
                break
    size = sum(os.path.getsize(p) for p in pages)
    timed([binary, "--check", *pages])
    ours = statistics.median(timed([binary, "--check", *pages]) for _ in range(5))
    print(f"--check over {len(pages)} pages ({size / 1024:.0f} KB) in one process: median of 5 {ours:.1f} ms")
    tidy = shutil.which("tidy")
    if tidy:
        theirs = statistics.median(timed([tidy, "-e", "-q", *pages]) for _ in range(5))
        print(f"tidy -e -q over the same pages: median of 5 {theirs:.1f} ms; ratio {ours / theirs:.2f}")
    else:
        print("tidy is not installed: no comparison")
