#!/usr/bin/env python3
"""Renders the committed PNGs of icon 110 from hueloom.svg (needs rsvg-convert)
and draws cursor 111 from the picture below, so the build itself needs neither."""
import pathlib
import struct
import subprocess
import zlib

HERE = pathlib.Path(__file__).resolve().parent

# Cursor 111: a hand pointing up, 32 x 32, black outline (X), white fill (o),
# transparent elsewhere; the hot spot is the fingertip at x 6, y 0.
HAND = """
.....XXX
....XoooX
....XoooX
....XoooX
....XoooX
....XoooX
....XoooXXX
....XoooXooXXX
....XoooXooXooXXX
....XoooXooXooXooX
....XoooXooXooXooX
.XX.XoooXooXooXooX
XooXXooooooooooooX
XooooooooooooooooX
XooooooooooooooooX
.XoooooooooooooooX
..XooooooooooooooX
...XoooooooooooooX
....XooooooooooooX
.....XooooooooooX
.....XooooooooooX
.....XXXXXXXXXXXX
""".strip("\n").splitlines()

PIXELS = {".": (0, 0, 0, 0), "X": (0, 0, 0, 255), "o": (255, 255, 255, 255)}


def write_png(path, width, height, rows):
    raw = b"".join(b"\0" + bytes(v for pixel in row for v in pixel) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                     chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def draw_cursor():
    size = 32
    rows = []
    for y in range(size):
        line = HAND[y] if y < len(HAND) else ""
        rows.append([PIXELS[line[x]] if x < len(line) else PIXELS["."] for x in range(size)])
    assert HAND[0][6] == "X", "the hot spot must be on the fingertip"
    write_png(HERE / "hand_cursor.png", size, size, rows)


def render_icon():
    for size in (32, 48, 256):
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size),
                        "-o", str(HERE / f"hueloom_{size}.png"), str(HERE / "hueloom.svg")],
                       check=True)


if __name__ == "__main__":
    draw_cursor()
    render_icon()
