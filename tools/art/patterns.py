"""Fabric patterns that stay inside a garment's outline.

The rasteriser has no clip paths, so patterns are cut to the garment here:
the outline is flattened to a polygon and each stripe or check is clipped
against it (Sutherland-Hodgman, against a convex cell), and dots are kept only
where they sit wholly inside.
"""

import math

from svgkit import Shape, circle, drop, fill, heart, poly, star


def _bezier(p0, c1, c2, p1, n=10):
    out = []
    for i in range(1, n + 1):
        t = i / n
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * p1[0],
                    u ** 3 * p0[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * p1[1]))
    return out


def flatten(path):
    """Polygon (list of points) of a closed path's first sub-path."""
    pts = []
    cur = None
    for c in path.cmds:
        if c[0] == "M":
            if pts:
                break
            cur = c[1]
            pts.append(cur)
        elif c[0] == "L":
            cur = c[1]
            pts.append(cur)
        elif c[0] == "C":
            pts += _bezier(cur, c[1], c[2], c[3])
            cur = c[3]
    return pts


def _clip_edge(pts, a, b):
    """Keep the part of polygon pts on the left of the directed line a->b."""
    def side(p):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])

    def cross(p, q):
        sp, sq = side(p), side(q)
        t = sp / (sp - sq)
        return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)

    out = []
    for i, p in enumerate(pts):
        q = pts[(i + 1) % len(pts)]
        sp, sq = side(p), side(q)
        if sp >= 0:
            out.append(p)
            if sq < 0:
                out.append(cross(p, q))
        elif sq >= 0:
            out.append(cross(p, q))
    return out


def clip(pts, convex):
    """Polygon pts cut to the convex polygon (which must have a positive signed area)."""
    for i, a in enumerate(convex):
        if not pts:
            break
        pts = _clip_edge(pts, a, convex[(i + 1) % len(convex)])
    return pts


def _area(pts):
    return 0.5 * sum(p[0] * q[1] - q[0] * p[1] for p, q in zip(pts, pts[1:] + pts[:1]))


def cut(path, convex):
    """The garment's outline cut to a convex cell, as a Path (None if empty)."""
    pts = clip(flatten(path), _ccw(convex))
    if len(pts) < 3 or abs(_area(pts)) < 4:
        return None
    return poly(pts)


def _ccw(convex):
    # the clipper keeps the side of each edge where the signed area is positive
    return convex if _area(convex) > 0 else list(reversed(convex))


def bounds(path):
    pts = list(path.points())
    return (min(p[0] for p in pts), min(p[1] for p in pts), max(p[0] for p in pts), max(p[1] for p in pts))


def inside(pts, p):
    x, y = p
    c = False
    for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            c = not c
    return c


def _dist_seg(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = dx * dx + dy * dy
    t = 0 if L == 0 else max(0, min(1, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / L))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def fits(pts, p, r):
    if not inside(pts, p):
        return False
    return all(_dist_seg(p, a, b) >= r for a, b in zip(pts, pts[1:] + pts[:1]))


# ---------------------------------------------------------------- patterns

def stripes(path, colour, period, width, angle=0.0, offset=0.0):
    """Parallel stripes across the garment (angle in degrees, 0 = horizontal)."""
    x0, y0, x1, y1 = bounds(path)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    R = math.hypot(x1 - x0, y1 - y0)
    a = math.radians(angle)
    d = (math.cos(a), math.sin(a))       # along the stripe
    n = (-d[1], d[0])                     # across
    out = []
    k = -int(R / period) - 1
    while k * period < R:
        s = k * period + offset
        cell = []
        for u, v in ((-R, s), (R, s), (R, s + width), (-R, s + width)):
            cell.append((cx + d[0] * u + n[0] * v, cy + d[1] * u + n[1] * v))
        piece = cut(path, cell)
        if piece:
            out.append(fill(piece, colour))
        k += 1
    return out


def checks(path, colour, size, opacity=0.55):
    """Gingham: two crossing sets of translucent stripes."""
    return [Shape(s.path, fill=colour, opacity=opacity) for s in
            stripes(path, colour, size * 2, size) + stripes(path, colour, size * 2, size, 90)]


def band(path, colour, y0, y1):
    """The garment between two heights (a yoke, a waistband, a hem band)."""
    x0, _, x1, _ = bounds(path)
    piece = cut(path, [(x0 - 10, y0), (x1 + 10, y0), (x1 + 10, y1), (x0 - 10, y1)])
    return [fill(piece, colour)] if piece else []


def region(path, colour, cell):
    piece = cut(path, cell)
    return [fill(piece, colour)] if piece else []


def motifs(path, colour, spacing, r, kind="dot", stagger=True, margin=4.0, offset=(0.0, 0.0),
           outline=None):
    """A repeat of small motifs (dots, hearts, stars, raindrops) kept inside."""
    pts = flatten(path)
    x0, y0, x1, y1 = bounds(path)
    out = []
    row = 0
    y = y0 + spacing / 2 + offset[1]
    while y < y1:
        x = x0 + spacing / 2 + offset[0] + (spacing / 2 if stagger and row % 2 else 0)
        while x < x1:
            if fits(pts, (x, y), r + margin):
                if kind == "dot":
                    shape = circle(x, y, r)
                elif kind == "heart":
                    shape = heart(x, y, r * 0.9)
                elif kind == "star":
                    shape = star(x, y, r, r * 0.5)
                elif kind == "drop":
                    shape = drop(x, y + r * 0.2, r * 0.75)
                else:
                    shape = circle(x, y, r)
                out.append(Shape(shape, fill=colour, stroke=outline, width=3 if outline else 0))
            x += spacing
        y += spacing * (0.87 if stagger else 1.0)
        row += 1
    return out

