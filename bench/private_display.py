"""A private Xvfb for the benchmarks: started on a free display number and
ready for clients when start() returns."""
import os
import socket
import subprocess
import time


def _ready(number):
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
        try:
            probe.connect(f"/tmp/.X11-unix/X{number}")
            return True
        except OSError:
            return False


def start():
    """Returns (the Xvfb process, its display name such as ":5")."""
    r, w = os.pipe()
    # -noreset: an X server that regenerates after its last client leaves
    # refuses the next run that connects meanwhile.
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"],
                            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    # Read the display number up to its line end: closing the pipe while Xvfb
    # still writes to it would kill the server with SIGPIPE.
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(r, 64)
        if not chunk:
            break
        number += chunk
    os.close(r)
    number = number.decode().strip()
    # Xvfb names its display a moment before a client can always connect to
    # it: wait until its socket accepts one.
    for _ in range(200):
        if _ready(number):
            break
        time.sleep(0.025)
    return xvfb, ":" + number
