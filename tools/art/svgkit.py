"""Small vector toolkit for the game's flat art.

Every picture is a list of Shape objects whose paths hold absolute points
(moves, lines and cubic curves only). Transforms are applied to the points
here, so a picture's bounding box is known exactly and the written SVG needs
nothing beyond <path> elements, which SDL2_image's rasteriser draws well.
"""

import math

KAPPA = 0.5522847498  # cubic approximation of a quarter circle

# Outlines are a darker shade of each fill, pulled towards a deep plum so the
# whole game shares one friendly ink colour.
INK = "#3b2347"
LINE = 6.0  # outline width in doll-frame units (about 3 px on the gameplay screen)


# ---------------------------------------------------------------- colours

def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v))) for v in rgb)


def mix(a, b, t):
    """Colour between a (t=0) and b (t=1)."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex([x + (y - x) * t for x, y in zip(ra, rb)])


def ink(c, t=0.55):
    """Outline colour for a fill."""
    return mix(c, INK, t)


def light(c, t=0.45):
    """Highlight colour for a fill."""
    return mix(c, "#ffffff", t)


def dark(c, t=0.22):
    """Shadow colour for a fill (folds, second tone)."""
    return mix(c, INK, t)


# ---------------------------------------------------------------- paths

class Path:
    """A path of absolute commands: ('M', p), ('L', p), ('C', c1, c2, p), ('Z',)."""

    def __init__(self, cmds=None):
        self.cmds = list(cmds or [])

    def move(self, p):
        self.cmds.append(("M", p))
        return self

    def line(self, p):
        self.cmds.append(("L", p))
        return self

    def curve(self, c1, c2, p):
        self.cmds.append(("C", c1, c2, p))
        return self

    def close(self):
        self.cmds.append(("Z",))
        return self

    def extend(self, other):
        self.cmds.extend(other.cmds)
        return self

    def points(self):
        for c in self.cmds:
            for p in c[1:]:
                yield p

    def map(self, fn):
        return Path([(c[0],) + tuple(fn(p) for p in c[1:]) for c in self.cmds])

    def d(self):
        out = []
        for c in self.cmds:
            out.append(c[0] + " ".join("%s %s" % (num(p[0]), num(p[1])) for p in c[1:]))
        return "".join(out)


def num(v):
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


# ---------------------------------------------------------------- transforms

def translate(dx, dy):
    return lambda p: (p[0] + dx, p[1] + dy)


def scale(sx, sy=None, cx=0.0, cy=0.0):
    sy = sx if sy is None else sy
    return lambda p: (cx + (p[0] - cx) * sx, cy + (p[1] - cy) * sy)


def rotate(deg, cx=0.0, cy=0.0):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return lambda p: (cx + (p[0] - cx) * ca - (p[1] - cy) * sa,
                      cy + (p[0] - cx) * sa + (p[1] - cy) * ca)


def mirror_x(cx=400.0):
    return lambda p: (2 * cx - p[0], p[1])


def compose(*fns):
    def f(p):
        for fn in fns:
            p = fn(p)
        return p
    return f


# ---------------------------------------------------------------- primitives

def ellipse(cx, cy, rx, ry, rot=0.0):
    k = KAPPA
    pts = [(1, 0), (1, k), (k, 1), (0, 1), (-k, 1), (-1, k), (-1, 0), (-1, -k),
           (-k, -1), (0, -1), (k, -1), (1, -k)]
    pts = [(cx + x * rx, cy + y * ry) for x, y in pts]
    if rot:
        r = rotate(rot, cx, cy)
        pts = [r(p) for p in pts]
    p = Path().move(pts[0])
    for i in range(4):
        p.curve(pts[3 * i + 1], pts[3 * i + 2], pts[(3 * i + 3) % 12])
    return p.close()


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    k = r * (1 - KAPPA)
    p = Path().move((x + r, y)).line((x + w - r, y))
    p.curve((x + w - k, y), (x + w, y + k), (x + w, y + r)).line((x + w, y + h - r))
    p.curve((x + w, y + h - k), (x + w - k, y + h), (x + w - r, y + h)).line((x + r, y + h))
    p.curve((x + k, y + h), (x, y + h - k), (x, y + h - r)).line((x, y + r))
    p.curve((x, y + k), (x + k, y), (x + r, y))
    return p.close()


def poly(points, closed=True):
    p = Path().move(points[0])
    for q in points[1:]:
        p.line(q)
    return p.close() if closed else p


def _pt(q):
    return (q[0], q[1])


def smooth(points, closed=True, tension=1.0):
    """Catmull-Rom curve through the points, as cubic curves.

    A point given as (x, y, 'c') is a corner: the curve arrives and leaves it
    without rounding.
    """
    n = len(points)
    pts = [_pt(q) for q in points]
    corner = [len(q) > 2 and q[2] == "c" for q in points]

    def tangent(i):
        if corner[i]:
            return (0.0, 0.0)
        if closed:
            a, b = pts[(i - 1) % n], pts[(i + 1) % n]
        else:
            a, b = pts[max(i - 1, 0)], pts[min(i + 1, n - 1)]
        return ((b[0] - a[0]) * tension / 6.0, (b[1] - a[1]) * tension / 6.0)

    p = Path().move(pts[0])
    count = n if closed else n - 1
    for i in range(count):
        j = (i + 1) % n
        ti, tj = tangent(i), tangent(j)
        if corner[i] and corner[j]:
            p.line(pts[j])
            continue
        c1 = (pts[i][0] + ti[0], pts[i][1] + ti[1])
        c2 = (pts[j][0] - tj[0], pts[j][1] - tj[1])
        p.curve(c1, c2, pts[j])
    return p.close() if closed else p


def sym(half, cx=400.0):
    """Closed outline from the right-hand half (listed top to bottom): the
    mirrored half is appended in reverse so the outline runs all the way round."""
    other = [(2 * cx - q[0], q[1]) + tuple(q[2:]) for q in reversed(half)]
    # points on the axis are not doubled
    if abs(half[0][0] - cx) < 1e-6:
        other = other[:-1]
    if abs(half[-1][0] - cx) < 1e-6:
        other = other[1:]
    return half + other


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r_out, r_in=None, n=5, rot=-90.0, round_=True):
    pts = star_points(cx, cy, r_out, r_in or r_out * 0.45, n, rot)
    if not round_:
        return poly(pts)
    # soft star: corners kept at the tips, rounded at the inner points
    return smooth([p + ("c",) if i % 2 == 0 else p for i, p in enumerate(pts)], tension=0.6)


def heart(cx, cy, s):
    """Heart of width about 2s, centred near (cx, cy)."""
    p = Path().move((cx, cy + 0.9 * s))
    p.curve((cx - 0.35 * s, cy + 0.6 * s), (cx - 1.05 * s, cy + 0.15 * s), (cx - 1.0 * s, cy - 0.35 * s))
    p.curve((cx - 0.95 * s, cy - 0.85 * s), (cx - 0.25 * s, cy - 1.0 * s), (cx, cy - 0.5 * s))
    p.curve((cx + 0.25 * s, cy - 1.0 * s), (cx + 0.95 * s, cy - 0.85 * s), (cx + 1.0 * s, cy - 0.35 * s))
    p.curve((cx + 1.05 * s, cy + 0.15 * s), (cx + 0.35 * s, cy + 0.6 * s), (cx, cy + 0.9 * s))
    return p.close()


def drop(cx, cy, s):
    """Raindrop of height about 2.4s: a round bottom centred at (cx, cy) and a
    point above it."""
    p = Path().move((cx, cy - 1.5 * s))
    p.curve((cx + 0.3 * s, cy - 0.9 * s), (cx + s, cy - 0.5 * s), (cx + s, cy + 0.1 * s))
    p.curve((cx + s, cy + 0.65 * s), (cx + 0.55 * s, cy + s), (cx, cy + s))
    p.curve((cx - 0.55 * s, cy + s), (cx - s, cy + 0.65 * s), (cx - s, cy + 0.1 * s))
    p.curve((cx - s, cy - 0.5 * s), (cx - 0.3 * s, cy - 0.9 * s), (cx, cy - 1.5 * s))
    return p.close()


def flower(cx, cy, r, petals=5, rot=0.0):
    """Petal ring (closed scalloped outline)."""
    pts = []
    for i in range(petals * 2):
        a = math.radians(rot + i * 180.0 / petals)
        rr = r if i % 2 == 0 else r * 0.55
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return smooth(pts, tension=1.6)


# ---------------------------------------------------------------- shapes

class Shape:
    def __init__(self, path, fill=None, stroke=None, width=0.0, opacity=1.0,
                 evenodd=False, cap="round"):
        self.path = path
        self.fill = fill
        self.stroke = stroke
        self.width = width if stroke else 0.0
        self.opacity = opacity
        self.evenodd = evenodd
        self.cap = cap

    def map(self, fn, width_scale=1.0):
        return Shape(self.path.map(fn), self.fill, self.stroke, self.width * width_scale,
                     self.opacity, self.evenodd, self.cap)

    def svg(self, width_scale=1.0):
        a = ['<path d="%s"' % self.path.d(), ' fill="%s"' % (self.fill or "none")]
        if self.evenodd:
            a.append(' fill-rule="evenodd"')
        if self.stroke and self.width > 0:
            a.append(' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="%s"'
                     % (self.stroke, num(self.width * width_scale), self.cap))
        if self.opacity < 1:
            a.append(' opacity="%s"' % ("%.2f" % self.opacity))
        a.append("/>")
        return "".join(a)


def fill(path, colour, opacity=1.0, evenodd=False):
    return Shape(path, fill=colour, opacity=opacity, evenodd=evenodd)


def solid(path, colour, width=LINE, outline=None, evenodd=False):
    """Filled shape with its dark outline."""
    return Shape(path, fill=colour, stroke=outline or ink(colour), width=width, evenodd=evenodd)


def line(path, colour, width=LINE, opacity=1.0, cap="round"):
    return Shape(path, stroke=colour, width=width, opacity=opacity, cap=cap)


def transform(shapes, fn, width_scale=1.0):
    return [s.map(fn, width_scale) for s in shapes]


def mirrored(shapes, cx=400.0):
    return transform(shapes, mirror_x(cx))


# ---------------------------------------------------------------- boxes and files

def bbox(shapes):
    x0 = y0 = float("inf")
    x1 = y1 = float("-inf")
    for s in shapes:
        h = s.width / 2.0
        for x, y in s.path.points():
            x0, y0 = min(x0, x - h), min(y0, y - h)
            x1, y1 = max(x1, x + h), max(y1, y + h)
    return x0, y0, x1, y1


def crop_rect(shapes, margin=2):
    """Integer rectangle [x, y, w, h] that holds the shapes."""
    x0, y0, x1, y1 = bbox(shapes)
    x0, y0 = math.floor(x0) - margin, math.floor(y0) - margin
    x1, y1 = math.ceil(x1) + margin, math.ceil(y1) + margin
    return [x0, y0, x1 - x0, y1 - y0]


def svg_text(shapes, view, size=None, width_scale=1.0):
    """SVG document showing the view rectangle [x, y, w, h] of the shapes."""
    x, y, w, h = view
    ow, oh = size or (w, h)
    body = "\n".join(s.svg(width_scale) for s in shapes)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s">\n'
            '%s\n</svg>\n' % (num(ow), num(oh), num(x), num(y), num(w), num(h), body))


# ---------------------------------------------------------------- stroke lettering

# Glyphs in a box 0..1 wide (about) and 0..1 tall, y down; each is a list of
# strokes, a stroke being a list of points drawn as a smooth line.
GLYPHS = {
    "x": [[(0.1, 0.42), (0.6, 1.0)], [(0.6, 0.42), (0.1, 1.0)]],
    "2": [[(0.08, 0.25), (0.35, 0.02), (0.62, 0.2), (0.55, 0.48), (0.06, 0.98, "c"), (0.68, 0.98)]],
    "3": [[(0.08, 0.12), (0.38, 0.02), (0.62, 0.2), (0.5, 0.44), (0.26, 0.48)],
          [(0.26, 0.48), (0.58, 0.56), (0.62, 0.82), (0.36, 0.99), (0.05, 0.88)]],
    "4": [[(0.5, 0.98), (0.5, 0.02, "c"), (0.04, 0.7, "c"), (0.7, 0.7)]],
    "5": [[(0.62, 0.03), (0.16, 0.03, "c"), (0.1, 0.43, "c"), (0.4, 0.36), (0.64, 0.6), (0.5, 0.92),
           (0.24, 0.99), (0.05, 0.88)]],
    "6": [[(0.58, 0.06), (0.3, 0.04), (0.1, 0.4), (0.12, 0.82), (0.36, 0.99), (0.6, 0.84), (0.6, 0.6),
           (0.36, 0.46), (0.12, 0.62)]],
    "D": [[(0.1, 0.02, "c"), (0.1, 0.98, "c"), (0.35, 0.98), (0.66, 0.75), (0.66, 0.25), (0.35, 0.02),
           (0.1, 0.02, "c")]],
    "R": [[(0.1, 0.98), (0.1, 0.02, "c"), (0.4, 0.02), (0.62, 0.25), (0.4, 0.5), (0.1, 0.5)],
          [(0.34, 0.5), (0.64, 0.98)]],
    "E": [[(0.6, 0.02), (0.1, 0.02, "c"), (0.1, 0.98, "c"), (0.6, 0.98)], [(0.1, 0.5), (0.5, 0.5)]],
    "S": [[(0.58, 0.12), (0.34, 0.02), (0.1, 0.16), (0.14, 0.38), (0.36, 0.5), (0.58, 0.64),
           (0.58, 0.86), (0.32, 0.99), (0.06, 0.88)]],
    "U": [[(0.1, 0.02), (0.1, 0.7), (0.36, 0.98), (0.62, 0.7), (0.62, 0.02)]],
    "P": [[(0.1, 0.98), (0.1, 0.02, "c"), (0.4, 0.02), (0.64, 0.26), (0.4, 0.52), (0.1, 0.52)]],
}
ADVANCE = {"x": 0.72, "D": 0.8, "R": 0.76, "E": 0.7, "S": 0.7, "U": 0.76, "P": 0.72, " ": 0.35}


def lettering(text, x, y, size, colour, outline, width, spacing=0.08, tilt=0.0):
    """Bubble letters: a wide dark stroke under a narrower coloured one.
    Returns the shapes and the width of the text."""
    under, over = [], []
    cx = x
    for ch in text:
        for stroke in GLYPHS.get(ch, []):
            pts = [(cx + q[0] * size, y + q[1] * size) + tuple(q[2:]) for q in stroke]
            if tilt:
                r = rotate(tilt, cx + size * 0.35, y + size * 0.5)
                pts = [r(p[:2]) + tuple(p[2:]) for p in pts]
            path = smooth(pts, closed=False, tension=1.0)
            under.append(line(path, outline, width * 1.9))
            over.append(line(path, colour, width))
        cx += (ADVANCE.get(ch, 0.7) + spacing) * size
    return under + over, cx - x
