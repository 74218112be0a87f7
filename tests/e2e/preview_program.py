#!/usr/bin/env python3
"""Drives the live preview program, standing in for the editor on its socket.
A new text of a page keeps the place the user scrolled to, without showing
the top of the page first. Pages that go
wrong are followed each by one that must still be drawn: a script that never
ends, an image that never arrives, a frameset whose frames are missing, 10 MB
of text. Bytes that are not UTF-8 reach the page as the page's own charset,
or Latin-1, says they are. No file is written into the page's folder, and
the preview ends when the socket closes.

Usage: preview_program.py PREVIEW_PROGRAM WORK_FOLDER (with DISPLAY set)
Exit code 0 when all is well; otherwise the first fault on stderr."""
import os
import socket
import struct
import subprocess
import sys
import time

import screen_colour

program, work = sys.argv[1], sys.argv[2]
site = os.path.join(work, "site")
os.makedirs(site, exist_ok=True)


def fail(what):
    subprocess.run(["import", "-window", "root", os.path.join(work, "failure.png")])
    sys.exit(f"FAIL: {what}")


def encode(text, base, caption):
    def field(b):
        return struct.pack(">I", len(b)) + b
    body = bytes([1]) + field(text) + field(base.encode()) + field(caption.encode())
    return struct.pack(">I", len(body)) + body


def pixels(rgb):
    shot = subprocess.run(["import", "-window", "root", "png:-"], capture_output=True).stdout
    colour = "rgb({},{},{})".format(*rgb)
    out = subprocess.run(["convert", "png:-", "-alpha", "off", "-fill", "black", "+opaque", colour, "-fill", "white",
                          "-opaque", colour, "-format", "%[fx:round(mean*w*h)]", "info:"],
                         input=shot, capture_output=True).stdout
    return int(out or 0)


def page(colour, extra=b""):
    """A page whose whole window is `colour` ("#RRGGBB"), with `extra` in it."""
    return b'<HTML><BODY BGCOLOR="' + colour.encode() + b'">' + extra + b"</BODY></HTML>\r\n"


def wait_colour(rgb, limit, what):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        if pixels(rgb) >= 100_000:
            return
        time.sleep(0.1)
    fail(f"waited {limit}s for {what}")


# An address that takes the connection and never answers: an image from it
# keeps the page loading for good.
silent = socket.socket()
silent.bind(("127.0.0.1", 0))
silent.listen(8)
silent_port = silent.getsockname()[1]

listening = socket.socket(socket.AF_UNIX)
listening.bind(os.path.join(work, "socket"))
listening.listen(1)
preview = subprocess.Popen([program, "--server", os.path.join(work, "socket"), "--beside", "0,0,600,700"],
                           stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "preview.stderr"), "wb"))
listening.settimeout(30)
try:
    editor, _ = listening.accept()
except socket.timeout:
    fail("the preview did not connect")
before = sorted(os.listdir(site))


def show(text):
    editor.sendall(encode(text, site, os.path.join(site, "page.htm")))


# Drawn at all: the first page.
show(page("#FF0000"))
wait_colour((255, 0, 0), 30, "the first page")

# The place the user scrolled to stays when the page's text changes: a tall
# page, red at its top and green at its foot, scrolled to the foot in the
# preview; the new text turns the foot blue, and the top stays out of view.
def tall(foot):
    return (b'<HTML><BODY><TABLE WIDTH="100%" CELLSPACING=0><TR><TD BGCOLOR="#FF0000" HEIGHT=400>top</TD></TR>'
            b'<TR><TD HEIGHT=3000>middle</TD></TR><TR><TD BGCOLOR="' + foot + b'" HEIGHT=400>foot</TD></TR>'
            b'</TABLE></BODY></HTML>\r\n')


show(tall(b"#00FF00"))
wait_colour((255, 0, 0), 15, "the top of the tall page")
window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Live Preview - "],
                        capture_output=True, text=True).stdout.split()
if not window:
    fail("no preview window")
subprocess.run(["xdotool", "windowfocus", "--sync", window[0]])
subprocess.run(["xdotool", "key", "ctrl+End"])
wait_colour((0, 255, 0), 15, "the foot of the tall page after Ctrl+End")
show(tall(b"#0000FF"))
wait_colour((0, 0, 255), 15, "the foot's new colour")
time.sleep(0.5)
if pixels((255, 0, 0)) > 0 or pixels((0, 0, 255)) < 100_000:
    fail("the preview went back to the top of the page when its text changed")
# Nor does the top show for a moment while a new text is drawn: the preview
# window is read straight from the X server, many times a second.
geometry = dict(line.split("=") for line in subprocess.run(
    ["xdotool", "getwindowgeometry", "--shell", window[0]], capture_output=True, text=True).stdout.split())
size = (int(geometry["WIDTH"]), int(geometry["HEIGHT"]))
screen = screen_colour.Screen(os.environ["DISPLAY"])
for foot in (b"#00FF00", b"#0000FF") * 3:
    show(tall(foot))
    end = time.monotonic() + 1
    while time.monotonic() < end:
        if screen.count((255, 0, 0), window[0], size) > 0:
            fail("the top of the page showed for a moment while a new text was drawn")
screen.close()

steps = [
    ("a script that never ends", page("#FFFF00", b"<SCRIPT>for (;;) {}</SCRIPT>")),
    ("an image that never arrives",
     page("#FFFF00", b'<IMG SRC="http://127.0.0.1:%d/never.png">' % silent_port)),
    ("a frameset whose frames are missing",
     b'<HTML><FRAMESET COLS="50%,50%"><FRAME SRC="missing1.htm"><FRAME SRC="missing2.htm"></FRAMESET></HTML>'),
    ("10 MB of text", page("#FFFF00", b"<P>" + b"tag soup <B>bold</B> and \xe9 " * 300_000)),
]
markers = [(0, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255)]
for (what, text), rgb in zip(steps, markers):
    show(text)
    time.sleep(0.5)
    show(page("#%02X%02X%02X" % rgb))
    wait_colour(rgb, 15, f"the page after {what}")
    if preview.poll() is not None:
        fail(f"the preview ended after {what}")

# Bytes that are not UTF-8: a page that names its charset, and one that names
# none (Latin-1, as the editor's text is one byte a character). A script in
# each turns the page red only where the bytes came through as those letters.
check = b"<P ID=t>caf\xe9 \xa3</P><SCRIPT>if (document.getElementById('t').textContent == 'caf\\u00e9 \\u00a3')" \
        b" document.body.style.background = '#FF0000';</SCRIPT>"
show(page("#FFFFFF", check))
wait_colour((255, 0, 0), 15, "Latin-1 bytes read as Latin-1")
show(page("#0000FF"))
wait_colour((0, 0, 255), 15, "the page after the Latin-1 one")
check_1252 = b'<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=windows-1252">' \
             b"<P ID=t>\x93quoted\x94</P><SCRIPT>if (document.getElementById('t').textContent ==" \
             b" '\\u201cquoted\\u201d') document.body.style.background = '#FF0000';</SCRIPT>"
show(page("#FFFFFF", check_1252))
wait_colour((255, 0, 0), 15, "windows-1252 bytes read in the charset the page names")

if sorted(os.listdir(site)) != before:
    fail(f"the page's folder changed: {sorted(os.listdir(site))}")

editor.close()
try:
    preview.wait(timeout=15)
except subprocess.TimeoutExpired:
    preview.kill()
    fail("the preview did not end when its socket closed")
print("ok")
