"""Small polygon toolkit for the icon and picture generators (standard library only).

Every shape is a list of (x, y) points in SVG user units, y pointing down. Angles are in
degrees, measured clockwise on screen from the +x axis (so -90 is straight up).

The icons are filled with the non-zero rule and no other attribute survives the icon item's
rewriting, so a hole is a sub-path wound against its outline: `solid` parts run one way,
`hole` parts the other, and a cut-out reverses the whole symbol inside its disc.
"""

import math

SOLID = 1
HOLE = -1


def _dir(angle):
    a = math.radians(angle)
    return math.cos(a), math.sin(a)


def arc(cx, cy, r, a0, a1, step=3.0):
    """Points on a circle from a0 to a1 (either direction), ends included."""
    return ellipse_arc(cx, cy, r, r, a0, a1, step)


def ellipse_arc(cx, cy, rx, ry, a0, a1, step=3.0):
    n = max(2, int(math.ceil(abs(a1 - a0) / step)) + 1)
    pts = []
    for i in range(n):
        dx, dy = _dir(a0 + (a1 - a0) * i / (n - 1))
        pts.append((cx + rx * dx, cy + ry * dy))
    return pts


def circle(cx, cy, r, step=3.0):
    return arc(cx, cy, r, 0, 360, step)[:-1]


def ellipse(cx, cy, rx, ry, step=3.0):
    return ellipse_arc(cx, cy, rx, ry, 0, 360, step)[:-1]


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def area(poly):
    s = 0.0
    for i, (x0, y0) in enumerate(poly):
        x1, y1 = poly[(i + 1) % len(poly)]
        s += x0 * y1 - x1 * y0
    return s / 2.0


def oriented(poly, sign):
    """The polygon wound so that its signed area has the given sign."""
    return list(poly) if area(poly) * sign > 0 else list(reversed(poly))


def rounded(poly, radius, step=6.0):
    """Rounds every corner with the given radius (a number or one per vertex)."""
    n = len(poly)
    radii = radius if isinstance(radius, (list, tuple)) else [radius] * n
    out = []
    for i in range(n):
        px, py = poly[i]
        r = radii[i]
        if r <= 0:
            out.append((px, py))
            continue
        ax, ay = poly[i - 1]
        bx, by = poly[(i + 1) % n]
        ux, uy = ax - px, ay - py
        vx, vy = bx - px, by - py
        lu, lv = math.hypot(ux, uy), math.hypot(vx, vy)
        ux, uy, vx, vy = ux / lu, uy / lu, vx / lv, vy / lv
        half = math.acos(max(-1.0, min(1.0, ux * vx + uy * vy))) / 2.0
        t = r / math.tan(half)
        t1 = (px + ux * t, py + uy * t)
        t2 = (px + vx * t, py + vy * t)
        bxs, bys = ux + vx, uy + vy
        lb = math.hypot(bxs, bys)
        d = r / math.sin(half)
        cx, cy = px + bxs / lb * d, py + bys / lb * d
        a0 = math.degrees(math.atan2(t1[1] - cy, t1[0] - cx))
        a1 = math.degrees(math.atan2(t2[1] - cy, t2[0] - cx))
        while a1 - a0 > 180:
            a1 -= 360
        while a0 - a1 > 180:
            a1 += 360
        out.extend(arc(cx, cy, r, a0, a1, step))
    return out


def rounded_rect(x0, y0, x1, y1, r):
    return rounded(rect(x0, y0, x1, y1), r)


def stroke(points, width, cap="round", closed=False, step=6.0):
    """Outline of a polyline drawn with the given width: mitred joins, round, butt or square caps."""
    h = width / 2.0
    pts = list(points)
    if closed:
        pts = pts + [pts[0]]
    n = len(pts)
    normals = []
    for i in range(n - 1):
        dx, dy = pts[i + 1][0] - pts[i][0], pts[i + 1][1] - pts[i][1]
        ln = math.hypot(dx, dy)
        normals.append((dy / ln, -dx / ln))  # left of travel on screen

    def offset(i, side):
        if closed and (i == 0 or i == n - 1):
            na, nb = normals[-1], normals[0]
        elif i == 0:
            na = nb = normals[0]
        elif i == n - 1:
            na = nb = normals[-1]
        else:
            na, nb = normals[i - 1], normals[i]
        mx, my = na[0] + nb[0], na[1] + nb[1]
        k = h / (1.0 + na[0] * nb[0] + na[1] * nb[1])
        return pts[i][0] + side * mx * k, pts[i][1] + side * my * k

    left = [offset(i, 1) for i in range(n)]
    right = [offset(i, -1) for i in range(n)]
    if closed:
        return [left[:-1], right[:-1]]  # outer and inner rings, caller orients them

    def cap_points(i, forward):
        x, y = pts[i]
        nx, ny = normals[-1] if forward else normals[0]
        if not forward:
            nx, ny = -nx, -ny
        a = math.degrees(math.atan2(ny, nx))
        if cap == "round":
            return arc(x, y, h, a, a + 180, step)[1:-1]
        if cap == "square":
            tx, ty = ny, -nx  # travel direction
            return [(x + nx * h - tx * h, y + ny * h - ty * h), (x - nx * h - tx * h, y - ny * h - ty * h)]
        return []

    # left side forward, cap, right side back, cap
    return left + cap_points(n - 1, True) + list(reversed(right)) + cap_points(0, False)


def band(cx, cy, r, width, a0, a1, cap="round", step=3.0):
    """A ring segment of the given width along a circle of radius r."""
    return stroke(arc(cx, cy, r, a0, a1, step), width, cap)


def cubic(p0, p1, p2, p3, n=16):
    out = []
    for i in range(n + 1):
        t = i / n
        mt = 1 - t
        out.append((
            mt ** 3 * p0[0] + 3 * mt * mt * t * p1[0] + 3 * mt * t * t * p2[0] + t ** 3 * p3[0],
            mt ** 3 * p0[1] + 3 * mt * mt * t * p1[1] + 3 * mt * t * t * p2[1] + t ** 3 * p3[1],
        ))
    return out


def transform(poly, sx=1.0, sy=1.0, dx=0.0, dy=0.0, cx=0.0, cy=0.0):
    """Scales about (cx, cy), then moves."""
    return [((x - cx) * sx + cx + dx, (y - cy) * sy + cy + dy) for x, y in poly]


def rotate(poly, angle, cx, cy):
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in poly]


def teardrop(cx, cy, hub, angle, length, step=6.0):
    """A needle: a hub circle drawn out to a point `length` away in the given direction."""
    alpha = math.degrees(math.acos(hub / length))
    tx, ty = _dir(angle)
    tip = (cx + tx * length, cy + ty * length)
    return [tip] + arc(cx, cy, hub, angle + alpha, angle + 360 - alpha, step)


def winding(poly, x, y):
    w = 0
    n = len(poly)
    for i in range(n):
        x0, y0 = poly[i]
        x1, y1 = poly[(i + 1) % n]
        if y0 <= y < y1 and (x1 - x0) * (y - y0) - (x - x0) * (y1 - y0) > 0:
            w += 1
        elif y1 <= y < y0 and (x1 - x0) * (y - y0) - (x - x0) * (y1 - y0) < 0:
            w -= 1
    return w


def bbox(poly):
    xs = [p[0] for p in poly]
    ys = [p[1] for p in poly]
    return min(xs), min(ys), max(xs), max(ys)


def fmt(v, digits):
    s = f"{v:.{digits}f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def path_data(polys, digits=2):
    parts = []
    for poly in polys:
        coords = " ".join(f"{fmt(x, digits)} {fmt(y, digits)}" for x, y in poly)
        parts.append(f"M{coords}Z")
    return "".join(parts)
