#!/usr/bin/env python3
"""Draws the pumphead pictures: writes their SVG sources to tools/art/pictures/ and renders each to
a 100 x 100 PNG in resources/images/ with its corners rounded, and draws the fault tile's shadow
(run by hand; all are committed).

    python3 tools/art/make_pictures.py RENDERER

RENDERER is the orvane-svg-render program of a build (build/bin/orvane-svg-render), so the
pictures come out of the same SVG renderer the application uses.

One picture per family of heads; the members share it through resource aliases
(qml/OVResources/PumpHead/CMakeLists.txt). Each drawing fills its square; the corners are cut
through an opaque mask with corners rounded by three pixels, drawn by the same renderer, so the
selector shows the pictures as they are with any scene graph (a mask effect needs a GPU renderer).
"""

import math
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

from png import decode_png, encode_png  # noqa: E402

BLUE = "#004893"
DARK = "#2E363E"
STEEL = "#6B7785"
TUBE = "#E3B56B"
TUBE_EDGE = "#A87A36"


def doc(body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">'
            f'<defs>{DEFS}{defs}</defs>{body}</svg>\n')


DEFS = (
    '<linearGradient id="backdrop" x1="0" y1="0" x2="0" y2="1">'
    '<stop offset="0" stop-color="#F5F8FB"/><stop offset="1" stop-color="#D9E2EB"/></linearGradient>'
    '<linearGradient id="darkBody" x1="0" y1="0" x2="0" y2="1">'
    '<stop offset="0" stop-color="#505C68"/><stop offset="1" stop-color="#2B333B"/></linearGradient>'
    '<linearGradient id="lightBody" x1="0" y1="0" x2="0" y2="1">'
    '<stop offset="0" stop-color="#FBFCFD"/><stop offset="1" stop-color="#C9D2DB"/></linearGradient>'
    '<linearGradient id="glass" x1="0" y1="0" x2="1" y2="1">'
    '<stop offset="0" stop-color="#E4F0FA" stop-opacity="0.45"/>'
    '<stop offset="1" stop-color="#A9C3DA" stop-opacity="0.3"/></linearGradient>'
    '<radialGradient id="metal" cx="0.4" cy="0.35" r="0.75">'
    '<stop offset="0" stop-color="#F1F4F6"/><stop offset="0.7" stop-color="#B7C0C8"/>'
    '<stop offset="1" stop-color="#8A959F"/></radialGradient>'
    '<radialGradient id="roller" cx="0.35" cy="0.35" r="0.7">'
    '<stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="#AEB8C2"/></radialGradient>'
)


def backdrop():
    return '<rect width="100" height="100" fill="url(#backdrop)"/>'


def shadow(cx=50, cy=88, rx=36, ry=5):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#000000" fill-opacity="0.14"/>'


def tube(d, width=6):
    return (f'<path d="{d}" fill="none" stroke="{TUBE_EDGE}" stroke-width="{width + 2}" stroke-linecap="butt"/>'
            f'<path d="{d}" fill="none" stroke="{TUBE}" stroke-width="{width}" stroke-linecap="butt"/>'
            f'<path d="{d}" fill="none" stroke="#F6E2BC" stroke-width="{width * 0.3:.2f}" stroke-linecap="butt"/>')


def rotor(cx, cy, orbit, count, roller_r, arm_w=3.0, hub_r=4.0, phase=-90.0):
    out = []
    for k in range(count):
        a = math.radians(phase + 360.0 * k / count)
        x, y = cx + orbit * math.cos(a), cy + orbit * math.sin(a)
        out.append(f'<line x1="{cx}" y1="{cy}" x2="{x:.2f}" y2="{y:.2f}" stroke="{STEEL}" '
                   f'stroke-width="{arm_w}" stroke-linecap="round"/>')
    for k in range(count):
        a = math.radians(phase + 360.0 * k / count)
        x, y = cx + orbit * math.cos(a), cy + orbit * math.sin(a)
        out.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{roller_r}" fill="url(#roller)" stroke="{STEEL}" '
                   'stroke-width="1"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{hub_r}" fill="{DARK}"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{hub_r * 0.4:.2f}" fill="#9AA6B1"/>')
    return "".join(out)


def loop_path(cx, cy, r, left_x, right_x, bottom_y):
    """A tube that comes up from the bottom left, wraps over the top of a track of radius r and goes down."""
    a = math.radians(35)
    lx, ly = cx - r * math.cos(a), cy + r * math.sin(a)
    rx, ry = cx + r * math.cos(a), cy + r * math.sin(a)
    return (f"M{left_x} {bottom_y} C{left_x} {ly + 6:.2f} {lx - 4:.2f} {ly + 4:.2f} {lx:.2f} {ly:.2f} "
            f"A{r} {r} 0 1 1 {rx:.2f} {ry:.2f} C{rx + 4:.2f} {ry + 4:.2f} {right_x} {ry + 6:.2f} {right_x} {bottom_y}")


def compact_head():
    """HA family: a small flip-top head with a clear lid over a four-roller rotor."""
    body = (backdrop() + shadow(50, 88, 30, 4)
            + f'<rect x="22" y="24" width="56" height="62" rx="9" fill="url(#darkBody)"/>'
            + f'<rect x="40" y="17" width="20" height="10" rx="3" fill="{DARK}"/>'
            + '<rect x="26" y="30" width="48" height="50" rx="6" fill="#DCE5EE"/>'
            + tube(loop_path(50, 54, 15.5, 33, 67, 92), 5)
            + rotor(50, 54, 11, 4, 4.2)
            + '<rect x="26" y="30" width="48" height="50" rx="6" fill="url(#glass)" stroke="#8FA7BD" '
              'stroke-width="1.2"/>'
            + '<path d="M30 34 L44 34 L31 50 Z" fill="#FFFFFF" fill-opacity="0.35"/>')
    return doc(body)


def flip_top_head(rollers=3, roller_r=6.5, orbit=14.0, square=False):
    """HB families: a larger flip-top head with a smoked lid and a lever; the tube runs in at one side,
    under the rotor and out at the other."""
    x, w = (16, 68) if not square else (18, 64)
    cx, cy = 50, 52
    track = orbit + roller_r + 1.5
    a0, a1 = math.radians(160), math.radians(20)
    lx, ly = cx + track * math.cos(a0), cy + track * math.sin(a0)
    rx, ry = cx + track * math.cos(a1), cy + track * math.sin(a1)
    tube_path = f"M4 {ly:.2f} L{lx:.2f} {ly:.2f} A{track} {track} 0 0 0 {rx:.2f} {ry:.2f} L96 {ry:.2f}"
    body = (backdrop() + shadow(50, 89, 38, 4.5)
            + f'<rect x="{x}" y="22" width="{w}" height="66" rx="{10 if not square else 6}" fill="url(#lightBody)" '
              'stroke="#8A97A4" stroke-width="1.2"/>'
            + f'<rect x="{x + 5}" y="28" width="{w - 10}" height="54" rx="{7 if not square else 4}" fill="#E8EEF3" '
              'stroke="#B5C0CB" stroke-width="1"/>'
            + f'<circle cx="{cx}" cy="{cy}" r="{track + 4}" fill="#CBD5DE" stroke="#9AA7B3" stroke-width="1.5"/>'
            + tube(tube_path, 6)
            + rotor(cx, cy, orbit, rollers, roller_r, 3.4 if rollers <= 4 else 2.2, 4.5)
            + f'<rect x="{x + 5}" y="28" width="{w - 10}" height="54" rx="{7 if not square else 4}" fill="#38434E" '
              'fill-opacity="0.18"/>'
            + f'<path d="M{x + 8} 31 L{x + 24} 31 L{x + 9} 47 Z" fill="#FFFFFF" fill-opacity="0.4"/>'
            + f'<rect x="54" y="10" width="30" height="9" rx="4.5" fill="{BLUE}" transform="rotate(24 58 15)"/>'
            + f'<circle cx="58" cy="20" r="4" fill="{DARK}"/>')
    if square:
        # the clamp knob on the side of the multi-roller heads
        body += (f'<rect x="78" y="72" width="12" height="9" rx="2" fill="{DARK}"/>'
                 f'<rect x="87" y="70" width="5" height="13" rx="2" fill="{BLUE}"/>')
    return doc(body)


def multi_roller_head():
    """HB5 and HB6: the flip-top head with a ring of small rollers."""
    return flip_top_head(rollers=8, roller_r=3.6, orbit=16.0, square=True)


def single_channel_head():
    """HC family: a tall, durable single-channel head for thick tubing, with a front clamp knob."""
    body = (backdrop() + shadow(50, 90, 30, 4)
            + '<rect x="24" y="10" width="52" height="80" rx="7" fill="url(#darkBody)"/>'
            + '<circle cx="50" cy="40" r="22" fill="#D6DEE6" stroke="#1F262D" stroke-width="2"/>'
            + tube("M36 96 L36 62 A20 20 0 1 1 64 62 L64 96", 8)
            + rotor(50, 40, 13, 2, 6.5, 4.0, 5.0, phase=-60)
            + '<circle cx="50" cy="40" r="22" fill="none" stroke="#1F262D" stroke-width="2"/>'
            + f'<circle cx="50" cy="76" r="7" fill="{BLUE}"/>'
            + '<circle cx="50" cy="76" r="3" fill="#CFE0F1"/>'
            + '<rect x="30" y="14" width="40" height="3" rx="1.5" fill="#6E7B88"/>')
    return doc(body)


def pressure_head():
    """HD1: a round, bolted head for high pressures with reinforced hoses."""
    hose = ('<path d="M{x0} 100 L{x0} 80 Q{x0} 72 {x1} 70" fill="none" stroke="#1E2328" stroke-width="9"/>'
            '<path d="M{x2} 100 L{x2} 80 Q{x2} 74 {x1} 72" fill="none" stroke="#59636D" stroke-width="2"/>')
    bolts = "".join(
        f'<circle cx="{50 + 30 * math.cos(math.radians(a)):.2f}" cy="{46 + 30 * math.sin(math.radians(a)):.2f}" '
        f'r="2.6" fill="{STEEL}" stroke="#3E4852" stroke-width="0.8"/>' for a in range(-90, 270, 45))
    body = (backdrop() + shadow(50, 89, 34, 4.5)
            + hose.format(x0=24, x1=34, x2=22) + hose.format(x0=76, x1=66, x2=74)
            + '<circle cx="50" cy="46" r="36" fill="url(#metal)" stroke="#6E7A85" stroke-width="1.5"/>'
            + bolts
            + '<circle cx="50" cy="46" r="22" fill="#C8D0D7" stroke="#7F8B96" stroke-width="1.5"/>'
            + f'<circle cx="50" cy="46" r="13" fill="{DARK}"/>'
            + '<polygon points="50,38 56.9,42 56.9,50 50,54 43.1,50 43.1,42" fill="#8D99A4"/>'
            + '<circle cx="50" cy="46" r="3.2" fill="#2B333B"/>'
            + f'<rect x="41" y="6" width="18" height="6" rx="3" fill="{BLUE}"/>')
    return doc(body)


def generic_pump():
    """A pump drive with a head on its front, for anything without a picture of its own."""
    body = (backdrop() + shadow(50, 88, 42, 4.5)
            + '<rect x="8" y="30" width="84" height="56" rx="8" fill="url(#lightBody)" stroke="#8A97A4" '
              'stroke-width="1.2"/>'
            + f'<rect x="58" y="40" width="26" height="14" rx="2" fill="{BLUE}"/>'
            + '<rect x="61" y="45" width="14" height="4" rx="1" fill="#8FC3EA"/>'
            + '<circle cx="63" cy="70" r="4" fill="#5DA322"/><circle cx="77" cy="70" r="4" fill="#DD171B"/>'
            + '<rect x="12" y="22" width="40" height="60" rx="7" fill="url(#darkBody)"/>'
            + '<circle cx="32" cy="52" r="15" fill="#D6DEE6"/>'
            + tube("M20 96 L20 64 A15 15 0 1 1 44 64 L44 96", 5)
            + rotor(32, 52, 9.5, 3, 4.2, 2.6, 3.4))
    return doc(body)


def filler():
    """No pumphead: the outline of an empty head."""
    dash = 'fill="none" stroke="#A3B1BF" stroke-width="2.5" stroke-dasharray="5 4" stroke-linecap="round"'
    body = (backdrop()
            + f'<rect x="22" y="20" width="56" height="64" rx="9" {dash}/>'
            + f'<circle cx="50" cy="52" r="16" {dash}/>')
    return doc(body)


def corner_mask():
    """Opaque, with corners rounded by three pixels: cut out of every picture."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">'
            '<rect width="100" height="100" rx="3" fill="#000000"/></svg>\n')


PICTURES = {
    "pumphead-ha": compact_head,
    "pumphead-hb": flip_top_head,
    "pumphead-hb-multi-roller": multi_roller_head,
    "pumphead-hc": single_channel_head,
    "pumphead-hd": pressure_head,
    "pump-image": generic_pump,
    "filler-pump-image": filler,
}

# The fault tile's shadow: its rounded rectangle (OVSpacing.faultButtonRadius) blurred as a
# Gaussian of 13 samples, deviation (6 + 1) / 3.3333, in black at 13 %; drawn 3 px below the tile.
SHADOW_CORNER = 8
SHADOW_REACH = 6
SHADOW_DEVIATION = (SHADOW_REACH + 1) / 3.3333
SHADOW_OPACITY = 0.13


def coverage(x0, y0, size, radius, width, subsamples=16):
    """Rows of the share of each pixel inside a size x size square at (x0, y0) with rounded corners."""
    def inside(x, y):
        cx = min(max(x, x0 + radius), x0 + size - radius)
        cy = min(max(y, y0 + radius), y0 + size - radius)
        return x0 <= x <= x0 + size and y0 <= y <= y0 + size and (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
    n = subsamples
    return [[sum(inside(px + (i + 0.5) / n, py + (j + 0.5) / n) for i in range(n) for j in range(n)) / (n * n)
             for px in range(width)] for py in range(width)]


def tile_shadow():
    """A nine-patch (border SHADOW_CORNER + 2 * SHADOW_REACH on every side, a 2 px stretchable middle) of
    the blurred tile, reaching SHADOW_REACH beyond it; returns its size and RGBA rows."""
    side = 2 * (SHADOW_CORNER + SHADOW_REACH) + 2
    width = side + 2 * SHADOW_REACH
    weights = [math.exp(-k * k / (2 * SHADOW_DEVIATION ** 2)) for k in range(-SHADOW_REACH, SHADOW_REACH + 1)]
    weights = [w / sum(weights) for w in weights]

    def blur(rows):
        return [[sum(w * row[x + k - SHADOW_REACH] for k, w in enumerate(weights)
                     if 0 <= x + k - SHADOW_REACH < width) for x in range(width)] for row in rows]

    horizontal = blur(coverage(SHADOW_REACH, SHADOW_REACH, side, SHADOW_CORNER, width))
    both = [list(col) for col in zip(*blur([list(col) for col in zip(*horizontal)]))]
    rows = [bytes(b for v in row for b in (0, 0, 0, round(255 * SHADOW_OPACITY * v))) for row in both]
    return width, rows


def cut_corners(path, mask):
    """Multiplies the picture's opacity by the mask's."""
    with open(path, "rb") as f:
        width, height, rows = decode_png(f.read())
    cut = []
    for row, mask_row in zip(rows, mask):
        out = bytearray(row)
        for x in range(width):
            out[4 * x + 3] = (row[4 * x + 3] * mask_row[4 * x + 3] + 127) // 255
        cut.append(bytes(out))
    with open(path, "wb") as f:
        f.write(encode_png(width, height, cut))


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    renderer = sys.argv[1]
    src_dir = os.path.join(HERE, "pictures")
    out_dir = os.path.join(ROOT, "resources", "images")
    os.makedirs(src_dir, exist_ok=True)
    os.makedirs(out_dir, exist_ok=True)
    args = [renderer, "100", "100"]
    for name, draw in PICTURES.items():
        src = os.path.join(src_dir, name + ".svg")
        with open(src, "w", encoding="utf-8") as f:
            f.write(draw())
        args += [src, os.path.join(out_dir, name + ".png")]
    src = os.path.join(src_dir, "corner-mask.svg")
    with open(src, "w", encoding="utf-8") as f:
        f.write(corner_mask())
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    with tempfile.TemporaryDirectory() as tmp:
        mask_png = os.path.join(tmp, "corner-mask.png")
        subprocess.check_call(args + [src, mask_png], env=env)
        with open(mask_png, "rb") as f:
            mask = decode_png(f.read())[2]
    for name in PICTURES:
        cut_corners(os.path.join(out_dir, name + ".png"), mask)
    width, rows = tile_shadow()
    with open(os.path.join(out_dir, "fault-tile-shadow.png"), "wb") as f:
        f.write(encode_png(width, width, rows))
    print(f"{len(PICTURES)} pictures and the tile's shadow written to {out_dir}")


if __name__ == "__main__":
    main()
