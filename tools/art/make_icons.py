#!/usr/bin/env python3
"""Writes the application's icons and logos to resources/icons/ (run by hand; the output is committed).

    python3 tools/art/make_icons.py [OUTPUT_DIR]

The icon item recolours a drawing by writing one fill on the root element and dropping every
fill, stroke, fill-rule, defs, clipPath, mask, use and style below it. So each drawing is made of
plain filled paths, and a symbol cut out of a disc is one path holding the disc and the symbol
wound the other way (non-zero rule). Parts of a cut-out symbol must not overlap one another, or
the overlap would fill again; `check_cutout` makes sure of it.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from geometry import (HOLE, SOLID, arc, band, bbox, circle, cubic, ellipse, oriented, path_data, rect,  # noqa: E402
                      rotate, rounded, rounded_rect, stroke, teardrop, transform, winding)

INK = "#001326"  # the palette's black: what a drawing shows when nobody recolours it
CABLE_BLUE = "#004893"  # the connecting animation sets only a stroke colour, so its drawings carry the fill

# ---------------------------------------------------------------------------------------------
# Symbols. Each returns a list of (polygon, SOLID | HOLE) on a 24 x 24 grid centred at (12, 12);
# `w` is the line width. Solid parts of one symbol never overlap.
# ---------------------------------------------------------------------------------------------


def arrow(x0, x1, y, shaft, head_len, head_half):
    """A horizontal arrow from x0 to its tip at x1 (either direction), as one polygon."""
    d = 1 if x1 > x0 else -1
    hb = x1 - d * head_len
    h = shaft / 2
    return [(x0, y - h), (hb, y - h), (hb, y - head_half), (x1, y), (hb, y + head_half), (hb, y + h), (x0, y + h)]


def sym_active_input(w):
    return [
        (rounded(arrow(3.5, 14.5, 12, w, 5.0, 4.6), [0.4, 0, 0, 0.6, 0, 0, 0.4]), SOLID),
        (stroke([(13.5, 3.5), (20, 3.5), (20, 20.5), (13.5, 20.5)], w, cap="butt"), SOLID),
    ]


def sym_chevron_down(w):
    return [(stroke([(6, 9), (12, 15), (18, 9)], w), SOLID)]


def sym_close(w):
    # one cross-shaped outline, so it can also be cut out of a disc
    h = w / 2
    a = 6.0
    pts = [(12, 12 - h * math.sqrt(2)), (12 + a - h, 12 - a - h), (12 + a + h, 12 - a + h),
           (12 + h * math.sqrt(2), 12), (12 + a + h, 12 + a - h), (12 + a - h, 12 + a + h),
           (12, 12 + h * math.sqrt(2)), (12 - a + h, 12 + a + h), (12 - a - h, 12 + a - h),
           (12 - h * math.sqrt(2), 12), (12 - a - h, 12 - a + h), (12 - a + h, 12 - a - h)]
    return [(rounded(pts, [0, h, h, 0, h, h, 0, h, h, 0, h, h]), SOLID)]


def slider(x, y0, y1, tw, ky, kw, kh):
    t, k = tw / 2, kw / 2
    return rounded([(x - t, y0), (x + t, y0), (x + t, ky - kh / 2), (x + k, ky - kh / 2), (x + k, ky + kh / 2),
                    (x + t, ky + kh / 2), (x + t, y1), (x - t, y1), (x - t, ky + kh / 2), (x - k, ky + kh / 2),
                    (x - k, ky - kh / 2), (x - t, ky - kh / 2)],
                   [t, t, 0, 0.8, 0.8, 0, t, t, 0, 0.8, 0.8, 0])


def sym_control(w):
    return [(slider(6, 3, 21, w, 15, 5.6, 4), SOLID),
            (slider(12, 3, 21, w, 8, 5.6, 4), SOLID),
            (slider(18, 3, 21, w, 13, 5.6, 4), SOLID)]


def sym_direction(w):
    return [(arrow(3, 21, 8, w, 5, 4), SOLID), (arrow(21, 3, 16, w, 5, 4), SOLID)]


def sym_enable(w):
    return [(band(12, 13, 7.5, w, -58, 238), SOLID),
            (stroke([(12, 3), (12, 11.5)], w), SOLID)]


def gauge(needle_angle, w, hub=2.2):
    length = 8.5 - w / 2 - 1.1  # the needle stops short of the dial
    return [(band(12, 14, 8.5, w, 145, 395), SOLID),
            (teardrop(12, 14, hub, needle_angle, length), SOLID)]


def sym_speed(w):
    return gauge(-45, w)


def sym_fixed_speed(w):
    # the needle held upright and pinned: a speed that stays put
    return [(band(12, 13.5, 8.5, w, 145, 395), SOLID),
            (teardrop(12, 13.5, 2.6, -90, 8.5 - w / 2 - 1.1), SOLID),
            (circle(12, 13.5, 1.0), HOLE)]


def sym_guard(w):
    right = cubic((19.5, 11), (19.5, 15.6), (16.4, 19.3), (12, 21.5))
    left = cubic((12, 21.5), (7.6, 19.3), (4.5, 15.6), (4.5, 11))
    outline = [(12, 2.5), (19.5, 5.3)] + right + left[1:] + [(4.5, 5.3)]
    radii = [1.0, 1.0] + [0] * (len(right) + len(left) - 1) + [1.0]
    return [(rounded(outline, radii), SOLID)]


def sym_knob(w):
    # a rotary knob turned towards the top right, with its pointer
    return [(circle(12, 12, 7.0), SOLID),
            (rotate(stroke([(12, 11.2), (12, 7.0)], w * 0.9), 35, 12, 12), HOLE)]


def sym_play(w):
    return [(rounded([(7.5, 4.5), (19.5, 12), (7.5, 19.5)], 1.6), SOLID)]


def sym_stop(w):
    return [(rounded_rect(5.5, 5.5, 18.5, 18.5, 2.0), SOLID)]


def sym_slide_arrow(w):
    return [(stroke([(12.5, 6), (6.5, 12), (12.5, 18)], w), SOLID),
            (stroke([(18.5, 6), (12.5, 12), (18.5, 18)], w), SOLID)]


def thermometer(cx, top, stem_r, bulb_cy, bulb_r):
    dy = math.sqrt(bulb_r ** 2 - stem_r ** 2)
    a = math.degrees(math.atan2(-dy, stem_r))  # where the stem's right side meets the bulb
    return arc(cx, top, stem_r, 180, 360) + arc(cx, bulb_cy, bulb_r, a, 180 - a)


def sym_temperature(w, hollow=True):
    outer = thermometer(12, 5.0, 3.4, 17.2, 4.8)
    parts = [(outer, SOLID)]
    if hollow:
        parts.append((thermometer(12, 5.0, 3.4 - w * 0.75, 17.2, 4.8 - w * 0.75), HOLE))
    # the column shows inside the tube: filled in the outline, left standing in the cut-out
    parts.append((thermometer(12, 10.5, 1.0, 17.2, 2.6), SOLID if hollow else HOLE))
    return parts


def sym_tick(w):
    return [(stroke([(5.2, 12.6), (10, 17.4), (19, 7.2)], w), SOLID)]


def letter_v(cx, top, bottom, half, sx, foot):
    k = (half - sx) / (half - foot / 2)
    notch = top + k * (bottom - top)
    return [(cx - half, top), (cx - half + sx, top), (cx, notch), (cx + half - sx, top), (cx + half, top),
            (cx + foot / 2, bottom), (cx - foot / 2, bottom)]


def letter_a(cx, top, bottom, half, sx, apex, bar_top, bar_h):
    """The outline of an A and its counter (the hole above the crossbar)."""
    def x_outer(y):  # right outer edge
        return cx + apex / 2 + (half - apex / 2) * (y - top) / (bottom - top)

    def x_inner(y):  # right inner edge, parallel, sx further in
        return x_outer(y) - sx
    bar_bottom = bar_top + bar_h
    # where the inner edges meet: x_inner(y) == cx
    meet = top + (cx - (cx + apex / 2 - sx)) / ((half - apex / 2) / (bottom - top))
    outline = [(cx - apex / 2, top), (cx + apex / 2, top), (cx + half, bottom), (x_inner(bottom), bottom),
               (x_inner(bar_bottom), bar_bottom), (2 * cx - x_inner(bar_bottom), bar_bottom),
               (2 * cx - x_inner(bottom), bottom), (cx - half, bottom)]
    counter = [(cx, meet), (x_inner(bar_top), bar_top), (2 * cx - x_inner(bar_top), bar_top)]
    return [(outline, SOLID), (counter, HOLE)]


def sym_current(w):
    return letter_a(12, 4.5, 19.5, 7.0, w * 1.15, w * 1.3, 13.2, w * 0.95)


def sym_voltage_letter(w):
    return [(letter_v(12, 4.5, 19.5, 7.0, w * 1.15, w * 1.3), SOLID)]


def sym_frequency(w):
    pts = [(4.5 + 15 * i / 60, 12 - 4.0 * math.sin(2 * math.pi * i / 60)) for i in range(61)]
    return [(stroke(pts, w), SOLID)]


def sym_voltage_dc(w):
    y0, y1 = 8.5, 14.5
    return [(rounded_rect(3.5, y0, 20.5, y0 + w, w / 4), SOLID),
            (rounded_rect(3.5, y1, 7.9, y1 + w, w / 4), SOLID),
            (rounded_rect(9.8, y1, 14.2, y1 + w, w / 4), SOLID),
            (rounded_rect(16.1, y1, 20.5, y1 + w, w / 4), SOLID)]


def sym_bolt(w):
    return [(rounded([(14.5, 2), (5, 13.6), (11.2, 13.6), (9.5, 22), (19, 10.2), (12.8, 10.2)],
                     [0.5, 0.6, 0.2, 0.5, 0.6, 0.2]), SOLID)]


def sym_warning(w):
    tri = rounded([(12, 2.5), (22.5, 20.8), (1.5, 20.8)], 2.2)
    return [(tri, SOLID),
            (stroke([(12, 8.8), (12, 12.8)], w), HOLE),
            (circle(12, 17.0, w * 0.58), HOLE)]


def sym_monitor(w):
    # a screen on a stand, as one outline, and its glass
    pts = [(4, 5), (20, 5), (20, 16), (14, 16), (14, 18.2), (16.5, 18.2), (16.5, 20), (7.5, 20), (7.5, 18.2),
           (10, 18.2), (10, 16), (4, 16)]
    outline = rounded(pts, [1.2, 1.2, 1.2, 0, 0, 0.4, 0.4, 0.4, 0.4, 0, 0, 1.2])
    glass = rounded_rect(4 + w, 5 + w, 20 - w, 16 - w, 0.4)
    return [(outline, SOLID), (glass, HOLE)]


# ---------------------------------------------------------------------------------------------
# Assembly
# ---------------------------------------------------------------------------------------------


def place(parts, scale, size=24.0, box=24.0):
    """Scales a symbol about the centre of the 24 grid and moves it to the centre of a box of `box` units."""
    k = box / size
    shift = box / 2 - 12
    return [(transform(p, scale * k, scale * k, shift, shift, 12, 12), s) for p, s in parts]


def bare(parts):
    """One path per part: solid parts may overlap, holes belong to the part listed just before them."""
    paths = []
    for poly, sign in parts:
        if sign == SOLID or not paths:
            paths.append([oriented(poly, SOLID)])
        else:
            paths[-1].append(oriented(poly, HOLE))
    return paths


def cutout(parts, box=24.0):
    """A disc filling the box with the symbol cut out of it, all in one path."""
    c = box / 2
    polys = [oriented(circle(c, c, c, step=2.0), SOLID)]
    for poly, sign in parts:
        polys.append(oriented(poly, -sign))
    return [polys]


def check_cutout(name, parts, step=0.125):
    """No point may lie inside two solid parts, or the cut-out would fill it again."""
    solids = [p for p, s in parts if s == SOLID]
    boxes = [bbox(p) for p in solids]
    for i in range(len(solids)):
        for j in range(i + 1, len(solids)):
            ax0, ay0, ax1, ay1 = boxes[i]
            bx0, by0, bx1, by1 = boxes[j]
            x0, y0, x1, y1 = max(ax0, bx0), max(ay0, by0), min(ax1, bx1), min(ay1, by1)
            y = y0
            while y <= y1:
                x = x0
                while x <= x1:
                    if winding(solids[i], x, y) and winding(solids[j], x, y):
                        raise SystemExit(f"{name}: parts {i} and {j} overlap at ({x:.2f}, {y:.2f})")
                    x += step
                y += step


def svg(width, height, paths, fill=INK, digits=2):
    for path in paths:
        x0, y0, x1, y1 = bbox([pt for poly in path for pt in poly])
        if x0 < 0 or y0 < 0 or x1 > width or y1 > height:
            raise SystemExit(f"a drawing leaves its {width} x {height} view box: {x0:.1f} {y0:.1f} {x1:.1f} {y1:.1f}")
    body = "".join(f'<path d="{path_data(p, digits)}"/>' for p in paths)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}" fill="{fill}">{body}</svg>\n')


# ---------------------------------------------------------------------------------------------
# Socket and plug of the connecting animation (filled outlines with round line ends)
# ---------------------------------------------------------------------------------------------


def socket_drawing():
    """A cable from the left ending in a socket that opens to the right; 240 x 106."""
    lw = 12.0
    cup = [(232, 10), (112, 10), (84, 34), (84, 72), (112, 96), (232, 96)]
    return [
        [oriented(stroke([(8, 53), (84, 53)], lw, cap="butt"), SOLID)],
        [oriented(stroke([(8, 53), (9, 53)], lw), SOLID)],  # the cable's round free end
        [oriented(stroke(cup, lw), SOLID)],
    ]


def plug_drawing():
    """A plug with prongs to the left and its cable running off to the right; 240 x 86."""
    lw = 12.0
    body = rounded([(70, 6), (150, 6), (176, 30), (176, 56), (150, 80), (70, 80)], [6, 14, 6, 6, 14, 6])
    inner = rounded([(70 + lw, 6 + lw), (150 - lw * 0.41, 6 + lw), (176 - lw, 30 + lw * 0.41),
                     (176 - lw, 56 - lw * 0.41), (150 - lw * 0.41, 80 - lw), (70 + lw, 80 - lw)], [1, 8, 2, 2, 8, 1])
    return [
        [oriented(body, SOLID), oriented(inner, HOLE)],
        [oriented(stroke([(8, 26), (70, 26)], lw), SOLID)],     # prongs
        [oriented(stroke([(8, 60), (70, 60)], lw), SOLID)],
        [oriented(stroke([(176, 43), (232, 43)], lw), SOLID)],  # cable
    ]


# ---------------------------------------------------------------------------------------------
# Logos: a mark (a rotor with three rollers in its housing) and a geometric wordmark
# ---------------------------------------------------------------------------------------------


def mark(cx, cy, d):
    """Housing ring and a rotor with three rollers; drawn to a diameter d."""
    r = d / 2
    ring_w = r * 0.2
    paths = [[oriented(circle(cx, cy, r, 2.0), SOLID), oriented(circle(cx, cy, r - ring_w, 2.0), HOLE)]]
    rr = r * 0.2
    orbit = r - ring_w - rr - r * 0.08
    for k in range(3):
        a = math.radians(-90 + 120 * k)
        paths.append([oriented(circle(cx + orbit * math.cos(a), cy + orbit * math.sin(a), rr, 4.0), SOLID)])
    for k in range(3):  # the rotor's arms
        a = -90 + 120 * k
        tip = (cx + orbit * math.cos(math.radians(a)), cy + orbit * math.sin(math.radians(a)))
        paths.append([oriented(stroke([(cx, cy), tip], r * 0.13, cap="butt"), SOLID)])
    paths.append([oriented(circle(cx, cy, r * 0.16, 6.0), SOLID)])
    return paths


class Wordmark:
    """Capitals built from straight strokes and one ring, on a cap height H with stroke s."""

    GAP = 0.16

    def __init__(self, h, s_ratio=0.17):
        self.h = h
        self.s = h * s_ratio
        self.sx = self.s * 1.18  # diagonals look as heavy as the stems

    def widths(self):
        return {"O": 1.04, "R": 0.74, "V": 0.88, "A": 0.88, "N": 0.8, "E": 0.64, "L": 0.6, "I": 0.0, "K": 0.76,
                " ": 0.3}

    def width(self, text):
        w = self.widths()
        total = 0.0
        for i, ch in enumerate(text):
            total += (w[ch] * self.h if ch != "I" else self.s)
            if i + 1 < len(text):
                total += self.GAP * self.h
        return total

    def draw(self, text, x, top):
        out = []
        w = self.widths()
        for ch in text:
            cw = w[ch] * self.h if ch != "I" else self.s
            out.extend(self.glyph(ch, x, top, cw))
            x += cw + self.GAP * self.h
        return out

    def glyph(self, ch, x, t, cw):
        h, s, sx = self.h, self.s, self.sx
        b = t + h

        def box(x0, y0, x1, y1):
            return [[oriented(rect(x0, y0, x1, y1), SOLID)]]
        if ch == " ":
            return []
        if ch == "O":
            cx, cy = x + cw / 2, t + h / 2
            return [[oriented(ellipse(cx, cy, cw / 2, h / 2 + s * 0.04, 2.0), SOLID),
                     oriented(ellipse(cx, cy, cw / 2 - s * 1.06, h / 2 - s * 0.96, 2.0), HOLE)]]
        if ch == "I":
            return box(x, t, x + s, b)
        if ch == "L":
            return box(x, t, x + s, b) + box(x, b - s, x + cw, b)
        if ch == "E":
            return (box(x, t, x + s, b) + box(x, t, x + cw, t + s) + box(x, b - s, x + cw, b)
                    + box(x, t + h / 2 - s / 2, x + cw * 0.9, t + h / 2 + s / 2))
        if ch == "N":
            return (box(x, t, x + s, b) + box(x + cw - s, t, x + cw, b)
                    + [[oriented([(x, t), (x + sx, t), (x + cw, b), (x + cw - sx, b)], SOLID)]])
        if ch == "V":
            return [[oriented(letter_v(x + cw / 2, t, b, cw / 2, sx, sx * 1.05), SOLID)]]
        if ch == "A":
            return [[oriented(p, sg) for p, sg in letter_a(x + cw / 2, t, b, cw / 2, sx, sx * 1.05,
                                                           t + h * 0.62, s)]]
        if ch == "R":
            bowl_bottom = t + h * 0.56  # centre line of the bowl's lower stroke
            r = (bowl_bottom - (t + s / 2)) / 2
            bx = x + cw - s / 2 - r
            bowl = stroke([(x + s / 2, t + s / 2), (bx, t + s / 2)] + arc(bx, t + s / 2 + r, r, -90, 90, 4.0)[1:]
                          + [(x + s / 2, bowl_bottom)], s, cap="butt")
            leg_x = bx - r * 0.25
            leg = [(leg_x, bowl_bottom), (leg_x + sx, bowl_bottom), (x + cw, b), (x + cw - sx * 1.05, b)]
            return box(x, t, x + s, b) + [[oriented(bowl, SOLID)], [oriented(leg, SOLID)]]
        if ch == "K":
            mid = t + h * 0.58
            upper = [(x + s * 0.6, mid - sx * 0.9), (x + cw - sx, t), (x + cw, t), (x + s * 0.6 + sx * 0.8, mid)]
            lower_start = x + s + (cw - s) * 0.18
            lower = [(lower_start, t + h * 0.45), (lower_start + sx, t + h * 0.45 - sx * 0.4), (x + cw, b),
                     (x + cw - sx * 1.05, b)]
            return box(x, t, x + s, b) + [[oriented(upper, SOLID)], [oriented(lower, SOLID)]]
        raise ValueError(ch)


def logo_maker():
    """The maker's logo, Orvane: mark and name in one row; 240 x 89."""
    W, H = 240, 89
    d = 70
    wm = Wordmark(26)
    gap = 10
    total = d + gap + wm.width("ORVANE")
    x0 = (W - total) / 2
    paths = mark(x0 + d / 2, H / 2, d)
    paths += wm.draw("ORVANE", x0 + d + gap, H / 2 - wm.h / 2)
    return W, H, paths


def logo_link_large():
    """The product's logo, Orvane Link, large: the mark over the name; 240 x 101."""
    W, H = 240, 101
    wm = Wordmark(25)
    text_w = wm.width("ORVANE LINK")
    d = 62
    gap = 10
    top = (H - (d + gap + wm.h)) / 2
    paths = mark(W / 2, top + d / 2, d)
    paths += wm.draw("ORVANE LINK", (W - text_w) / 2, top + d + gap)
    return W, H, paths


def logo_link_medium():
    """The product's logo, Orvane Link, medium: the mark beside the name in two lines; 240 x 58."""
    W, H = 240, 58
    wm = Wordmark(23)
    line_gap = 10
    d = 56
    gap = 12
    text_w = wm.width("ORVANE")
    x0 = (W - (d + gap + text_w)) / 2
    top = (H - (2 * wm.h + line_gap)) / 2
    paths = mark(x0 + d / 2, H / 2, d)
    paths += wm.draw("ORVANE", x0 + d + gap, top)
    paths += wm.draw("LINK", x0 + d + gap, top + wm.h + line_gap)
    return W, H, paths


# ---------------------------------------------------------------------------------------------


BARE_W = 2.2   # line width of a bare symbol on the 24 grid
CUT_W = 2.2    # line width of a cut-out symbol, after scaling
CUT_SCALE = 0.62


def cut(sym_fn, scale=CUT_SCALE, box=24.0, name=""):
    parts = place(sym_fn(CUT_W / scale), scale, box=box)
    check_cutout(name, parts)
    return cutout(parts, box)


def icons():
    out = {}
    bw = BARE_W
    out["icon-active-input.svg"] = (24, 24, bare(sym_active_input(bw)))
    out["icon-active-input-circle.svg"] = (24, 24, cut(sym_active_input, name="active input"))
    out["icon-chevron-down.svg"] = (24, 24, bare(sym_chevron_down(2.6)))
    out["icon-circle.svg"] = (24, 24, [[oriented(circle(12, 12, 12, 2.0), SOLID)]])
    out["icon-close.svg"] = (24, 24, bare(sym_close(3.0)))
    out["icon-control.svg"] = (24, 24, bare(sym_control(bw)))
    out["icon-control-circle.svg"] = (24, 24, cut(sym_control, name="control"))
    out["icon-current-circle.svg"] = (24, 24, cut(sym_current, name="current"))
    out["icon-direction.svg"] = (24, 24, bare(sym_direction(bw)))
    out["icon-direction-circle.svg"] = (24, 24, cut(sym_direction, name="direction"))
    out["icon-enable.svg"] = (24, 24, bare(sym_enable(bw)))
    out["icon-enable-circle.svg"] = (24, 24, cut(sym_enable, name="enable"))
    out["icon-fixed-speed-circle.svg"] = (24, 24, cut(sym_fixed_speed, name="fixed speed"))
    out["icon-frequency-circle.svg"] = (24, 24, cut(sym_frequency, name="frequency"))
    out["icon-guard.svg"] = (24, 24, bare(sym_guard(bw)))
    out["icon-guard-circle.svg"] = (24, 24, cut(sym_guard, name="guard"))
    out["icon-manual-mode-circle.svg"] = (24, 24, cut(sym_knob, name="manual mode"))
    out["icon-minus.svg"] = (18, 18, bare([(rounded_rect(2.5, 7.7, 15.5, 10.3, 0.6), SOLID)]))
    plus = rounded([(7.7, 2.5), (10.3, 2.5), (10.3, 7.7), (15.5, 7.7), (15.5, 10.3), (10.3, 10.3), (10.3, 15.5),
                    (7.7, 15.5), (7.7, 10.3), (2.5, 10.3), (2.5, 7.7), (7.7, 7.7)],
                   [0.6, 0.6, 0, 0.6, 0.6, 0, 0.6, 0.6, 0, 0.6, 0.6, 0])
    out["icon-plus.svg"] = (18, 18, bare([(plus, SOLID)]))
    out["icon-override-circle.svg"] = (53, 53, cut(sym_monitor, box=53.0, name="override"))
    out["icon-play.svg"] = (24, 24, bare(sym_play(bw)))
    out["icon-slide-arrow.svg"] = (24, 24, bare(sym_slide_arrow(2.4)))
    out["icon-speed.svg"] = (24, 24, bare(sym_speed(bw)))
    out["icon-speed-circle.svg"] = (24, 24, cut(sym_speed, name="speed"))
    out["icon-stop.svg"] = (24, 24, bare(sym_stop(bw)))
    out["icon-temperature.svg"] = (24, 24, bare(sym_temperature(bw)))
    out["icon-temperature-circle.svg"] = (24, 24, cut(lambda w: sym_temperature(w, hollow=False),
                                                     name="temperature"))
    out["icon-tick.svg"] = (24, 24, bare(sym_tick(3.0)))
    out["icon-tick-circle.svg"] = (24, 24, cut(sym_tick, name="tick"))
    out["icon-voltage.svg"] = (24, 24, bare(sym_voltage_letter(bw)))
    out["icon-voltage-circle.svg"] = (24, 24, cut(sym_voltage_letter, name="voltage"))
    out["icon-voltage-dc.svg"] = (24, 24, bare(sym_voltage_dc(bw)))
    out["icon-voltage-dc-circle.svg"] = (24, 24, cut(sym_voltage_dc, name="dc voltage"))
    out["icon-warning.svg"] = (24, 24, bare(sym_warning(2.4)))
    out["icon-warning-triangle.svg"] = (24, 24, cut(lambda w: sym_warning(2.0 / 0.72), scale=0.72, name="warning"))
    out["icon-watts.svg"] = (24, 24, bare(sym_bolt(bw)))
    return out


def flow_arrow(clockwise):
    """A round arrow on 248 x 249."""
    W, H = 248, 249
    cx, cy, r, lw = 124, 124.5, 80, 24
    start, end = -50, 220  # the gap sits at the top right, the head at its left end
    body = band(cx, cy, r, lw, start, end, cap="butt")
    ex, ey = cx + r * math.cos(math.radians(end)), cy + r * math.sin(math.radians(end))
    tx, ty = -math.sin(math.radians(end)), math.cos(math.radians(end))  # direction of travel at the end
    nx, ny = math.cos(math.radians(end)), math.sin(math.radians(end))
    head_half, head_len = 46, 58
    head = rounded([(ex + nx * head_half, ey + ny * head_half), (ex + tx * head_len, ey + ty * head_len),
                    (ex - nx * head_half, ey - ny * head_half)], [3, 6, 3])
    tail = stroke(arc(cx, cy, r, start - 1, start + 1), lw)  # a rounded tail end
    parts = [[oriented(body, SOLID)], [oriented(head, SOLID)], [oriented(tail, SOLID)]]
    if not clockwise:
        parts = [[oriented([(W - x, y) for x, y in poly], SOLID) for poly in path] for path in parts]
    return W, H, parts


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "icons")
    os.makedirs(out_dir, exist_ok=True)
    files = {name: svg(w, h, paths) for name, (w, h, paths) in icons().items()}
    for name, clockwise in (("icon-flow-clockwise.svg", True), ("icon-flow-anticlockwise.svg", False)):
        w, h, paths = flow_arrow(clockwise)
        files[name] = svg(w, h, paths, digits=1)
    files["connecting-1.svg"] = svg(240, 106, socket_drawing(), fill=CABLE_BLUE, digits=1)
    files["connecting-2.svg"] = svg(240, 86, plug_drawing(), fill=CABLE_BLUE, digits=1)
    for name, fn in (("ov-logo.svg", logo_maker), ("ov-logo-lg-link.svg", logo_link_large),
                     ("ov-logo-md-link.svg", logo_link_medium)):
        w, h, paths = fn()
        files[name] = svg(w, h, paths, digits=1)
    for name, text in sorted(files.items()):
        with open(os.path.join(out_dir, name), "w", encoding="utf-8") as f:
            f.write(text)
    print(f"{len(files)} drawings written to {out_dir}")


if __name__ == "__main__":
    main()
