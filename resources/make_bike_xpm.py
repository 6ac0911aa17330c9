#!/usr/bin/env python3
"""Draws the window icon, a 32 x 32 bicycle, and writes it as bike.xpm, and as the desktop's
icons bike-32.png and bike-64.png (each pixel doubled) (run from this folder)."""
import math
import struct
import zlib

SIZE = 32
COLOURS = {
    ".": "None",      # transparent
    "t": "#202020",   # tyres
    "r": "#707070",   # rims
    "s": "#B8B8B8",   # spokes
    "f": "#C81E1E",   # frame
    "d": "#7A1010",   # frame shade
    "k": "#101010",   # saddle, grips, crank
    "h": "#A0A0A0",   # handlebar, hubs
}

pixels = [["." for _ in range(SIZE)] for _ in range(SIZE)]


def put(x, y, c):
    if 0 <= x < SIZE and 0 <= y < SIZE:
        pixels[y][x] = c


def line(x0, y0, x1, y1, c, width=1):
    steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        y = y0 + (y1 - y0) * i / steps
        for dx in range(width):
            for dy in range(width):
                put(round(x) + dx, round(y) + dy, c)


def wheel(cx, cy):
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x - cx, y - cy)
            if 6.0 <= d < 7.3:
                put(x, y, "t")
            elif 5.2 <= d < 6.0:
                put(x, y, "r")
    for a in range(0, 360, 45):
        rad = math.radians(a)
        line(cx, cy, cx + 5 * math.cos(rad), cy + 5 * math.sin(rad), "s")
    put(round(cx), round(cy), "h")


rear, front = (7.5, 22.5), (24.5, 22.5)
wheel(*rear)
wheel(*front)
crank = (15.5, 22.5)
seat_top = (12.5, 12.5)
head_top = (22.5, 12.5)
line(*rear, *crank, "d")                 # chain stay
line(*rear, *seat_top, "d")              # seat stay
line(*crank, 11.5, 10.5, "f", 2)         # seat tube up to the saddle
line(*seat_top, 22.5, 12.5, "f", 2)      # top tube
line(*crank, 22.5, 13.5, "f", 2)         # down tube
line(22.5, 10.0, *front, "f")            # fork and head tube
line(20.5, 8.5, 24.5, 8.5, "h")          # handlebar
put(25, 8, "k")
put(25, 9, "k")
line(9.5, 9.5, 14.5, 9.5, "k")           # saddle
line(10.5, 10.5, 13.5, 10.5, "k")
line(13.5, 25.5, 17.5, 19.5, "k")        # crank arms
put(15, 22, "h")

with open("bike.xpm", "w", encoding="ascii", newline="\n") as out:
    out.write("/* XPM */\n")
    out.write("/* The window icon: a bicycle. Made by make_bike_xpm.py. */\n")
    out.write("static const char *const bike_xpm[] = {\n")
    out.write(f'"{SIZE} {SIZE} {len(COLOURS)} 1",\n')
    for key, value in COLOURS.items():
        out.write(f'"{key} c {value}",\n')
    rows = ['"' + "".join(row) + '"' for row in pixels]
    out.write(",\n".join(rows) + "};\n")


def write_png(name, scale):
    """An RGBA PNG of the icon, each pixel drawn as scale x scale pixels."""
    def rgba(c):
        value = COLOURS[c]
        if value == "None":
            return b"\0\0\0\0"
        return bytes.fromhex(value[1:]) + b"\xff"

    raw = b""
    for row in pixels:
        line_bytes = b"".join(rgba(c) * scale for c in row)
        raw += (b"\0" + line_bytes) * scale

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    size = SIZE * scale
    with open(name, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


write_png("bike-32.png", 1)
write_png("bike-64.png", 2)
