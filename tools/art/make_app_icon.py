#!/usr/bin/env python3
"""Draws the window icon, resources/Orvane.ico: the logo's mark (housing ring and rotor) on a white
disc, so it reads on light and dark task bars. Run by hand; the .ico is committed.

    python3 tools/art/make_app_icon.py RENDERER

RENDERER is the orvane-svg-render program of a build (build/bin/orvane-svg-render). Each size is
rendered on its own from the drawing. Entries up to 128 px are 32-bit DIBs (what every reader
takes); the 256 px entry is PNG, as usual for that size.
"""

import os
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from geometry import path_data  # noqa: E402
from make_icons import INK, mark  # noqa: E402
from png import decode_png  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
SIZES = (16, 24, 32, 48, 64, 128, 256)
VIEW = 256


def drawing():
    c = VIEW / 2
    paths = "".join(f'<path d="{path_data(p, 2)}"/>' for p in mark(c, c, VIEW - 4))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{VIEW}" height="{VIEW}" '
            f'viewBox="0 0 {VIEW} {VIEW}"><circle cx="{c}" cy="{c}" r="{c - 4}" fill="#FFFFFF"/>'
            f'<g fill="{INK}">{paths}</g></svg>\n')


def png_pixels(renderer, svg_path, size, out_png):
    """Renders one size to PNG and returns the file's bytes."""
    subprocess.run([renderer, str(size), str(size), svg_path, out_png], check=True,
                   env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    with open(out_png, "rb") as f:
        return f.read()


def dib(size, rows):
    """A 32-bit bottom-up DIB with its AND mask, as an ICO entry holds it."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(b"".join(bytes((r[i + 2], r[i + 1], r[i], r[i + 3])) for i in range(0, len(r), 4))
                      for r in reversed(rows))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytes(mask_stride * size)  # the alpha channel decides; the mask is all "opaque"
    return header + pixels + mask


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    renderer = sys.argv[1]
    entries = []
    with tempfile.TemporaryDirectory() as scratch:
        svg_path = os.path.join(scratch, "icon.svg")
        with open(svg_path, "w", encoding="utf-8") as f:
            f.write(drawing())
        for size in SIZES:
            png = png_pixels(renderer, svg_path, size, os.path.join(scratch, f"{size}.png"))
            if size >= 256:
                entries.append((size, png))
            else:
                w, h, rows = decode_png(png)
                entries.append((size, dib(size, rows)))
    out = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    for size, blob in entries:
        dim = 0 if size >= 256 else size
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    out += b"".join(blob for _, blob in entries)
    target = os.path.join(ROOT, "resources", "Orvane.ico")
    with open(target, "wb") as f:
        f.write(out)
    print(f"{len(entries)} sizes written to {target} ({len(out)} bytes)")


if __name__ == "__main__":
    main()
