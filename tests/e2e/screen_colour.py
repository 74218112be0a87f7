"""Counts the pixels of one colour on an X screen, read straight from the
server with Xlib: a few milliseconds a look, where a capture through
ImageMagick takes a few hundred and would blur the times measured."""
import ctypes
import ctypes.util

_x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XGetImage.restype = ctypes.c_void_p
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                           ctypes.c_ulong, ctypes.c_int]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

_ZPIXMAP = 2
_ALL_PLANES = 0xFFFFFFFF


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                ("obdata", ctypes.c_void_p),
                ("create_image", ctypes.c_void_p), ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p))]


class Screen:
    """One connection to the display named `display` (such as ":5")."""

    def __init__(self, display, width=1280, height=800):
        self._dpy = _x11.XOpenDisplay(display.encode())
        if not self._dpy:
            raise RuntimeError(f"cannot open display {display}")
        self._root = _x11.XDefaultRootWindow(self._dpy)
        self._size = (width, height)

    def count(self, rgb, window=None, size=None):
        """How many pixels have exactly the colour (r, g, b): on the whole
        screen, or in `window` (an X window id) of `size` (width, height),
        which is quicker to read. The screen must be 24-bit true colour, 32
        bits a pixel."""
        drawable = int(window) if window else self._root
        width, height = size if size else self._size
        ptr = _x11.XGetImage(self._dpy, drawable, 0, 0, width, height, _ALL_PLANES, _ZPIXMAP)
        if not ptr:
            return 0
        image = ctypes.cast(ptr, ctypes.POINTER(_XImage)).contents
        data = ctypes.string_at(image.data, image.bytes_per_line * image.height)
        image.destroy_image(ptr)
        # Each pixel is blue, green, red and an unused byte. Every channel is
        # turned into a row of ones where it has the value asked for; the
        # pixels with ones in all three are the ones counted.
        mask = -1
        for channel, value in enumerate(reversed(rgb)):
            ones = data[channel::4].translate(bytes(1 if v == value else 0 for v in range(256)))
            mask &= int.from_bytes(ones, "little")
        return mask.bit_count()

    def close(self):
        _x11.XCloseDisplay(self._dpy)

