"""Frocks and shirts, with their sleeve pictures.

A garment's body is one picture; each sleeve is its own picture, in the order
right upper, left upper, right lower, left lower (the doll's right is on the
left of the picture). Upper sleeves start over the shoulder; lower sleeves
tuck under the upper ones at the elbow, so they carry no outline there.
"""

import math

import patterns as pt
from body import ELBOW_T, both_arms
from svgkit import (Path, Shape, circle, dark, ellipse, fill, flower, heart, ink, lettering, light, line,
                    mirror_x, smooth, solid, star, sym, transform)

# ---------------------------------------------------------------- outlines

NECKS = {
    "round": [(400, 716), (432, 708), (452, 672, "c")],
    "v": [(400, 790, "c"), (454, 670, "c")],
    "square": [(400, 738), (446, 738, "c"), (454, 672, "c")],
    "high": [(400, 690), (436, 684), (450, 666, "c")],
}

SHOULDER_SLEEVED = [(498, 682), (534, 704), (546, 748), (528, 804), (516, 852)]
SHOULDER_STRAP = [(482, 672, "c"), (472, 728), (480, 786), (504, 826), (514, 862)]


def top_half(neck, sleeved, below):
    """Right-hand half outline: neckline, shoulder, side, then `below` (the
    points from the waist down to the hem, ending on the centre line)."""
    half = list(NECKS[neck]) + list(SHOULDER_SLEEVED if sleeved else SHOULDER_STRAP)
    return half + [(508, 935)] + list(below)


def scallops(x0, y0, x1, y1, n, depth):
    """Points of a scalloped hem from (x0, y0) to (x1, y1) (excluding the ends)."""
    out = []
    for i in range(1, 2 * n):
        u = i / (2 * n)
        x = x0 + (x1 - x0) * u
        y = y0 + (y1 - y0) * u
        out.append((x, y + depth) if i % 2 else (x, y, "c"))
    return out


def skirt(hem_y, hem_x, shape="a", scallop=0, depth=16):
    """Points from the waist to the hem for a skirt: 'a' A-line, 'bell' full
    gown, 'tunic' short and straight, 'tutu' short and fluffy."""
    if shape == "bell":
        pts = [(526, 1040), (560, 1180), (610, 1380), (hem_x - 20, hem_y - 160)]
    elif shape == "tunic":
        pts = [(520, 1020), (hem_x - 6, hem_y - 80)]
    elif shape == "tutu":
        pts = [(522, 968), (hem_x - 40, hem_y - 40)]
    else:
        pts = [(522, 1020), ((522 + hem_x) / 2 + 6, (1020 + hem_y) / 2)]
    pts.append((hem_x, hem_y, "c"))
    if scallop:
        pts += scallops(hem_x, hem_y, 400, hem_y + 10, scallop, depth)
    pts.append((400, hem_y + 10))
    return pts


def shirt_hem(hem_y=1098, hem_x=524):
    return [(516, 1010), (hem_x, hem_y, "c"), (460, hem_y + 4), (400, hem_y + 6)]


# ---------------------------------------------------------------- sleeves

def _arm_piece(limb, t0, t1, extra, colour, cap0=False, widen=None, open_top=False, detail=None):
    path = limb.piece(t0, t1, extra, cap0=cap0, widen=widen)
    out = [fill(path, colour)]
    if detail:
        out += detail(path)
    outline = ink(colour)
    if open_top:
        outer, inner = limb.edges(t0, t1, extra, 9, widen)
        out += [line(smooth(outer, closed=False), outline), line(smooth(inner, closed=False), outline),
                line(Path().move(outer[-1]).line(inner[-1]), outline)]
    else:
        out.append(Shape(path, stroke=outline, width=6))
    return out


def sleeves(kind, colour, cuff=None, puff=0.0, detail=None, extra=9.0):
    """Four sleeve pictures (right upper, left upper, right lower, left lower),
    each drawn along its own arm in the current pose. kind: None, 'short' or 'long'."""
    if kind is None:
        return [None, None, None, None]
    widen = (lambda u: puff * math.sin(math.pi * min(1.0, u * 1.05))) if puff else None

    def upper(limb):
        if kind == "short":
            return _arm_piece(limb, -0.04, 0.3, extra, colour, cap0=True, widen=widen, detail=detail) + \
                _arm_piece(limb, 0.26, 0.31, extra + 1, cuff or dark(colour, 0.12))
        return _arm_piece(limb, -0.04, ELBOW_T + 0.05, extra, colour, cap0=True, widen=widen, detail=detail)

    def lower(limb):
        # the lower sleeve's top edge hides under the upper sleeve's fill
        shapes = _arm_piece(limb, ELBOW_T - 0.02, 1.0, extra, colour, open_top=True, detail=detail)
        if cuff:
            shapes += _arm_piece(limb, 0.9, 1.0, extra + 1, cuff)
        return shapes

    right_upper, left_upper = both_arms(upper)
    if kind == "short":
        return [right_upper, left_upper, None, None]
    right_lower, left_lower = both_arms(lower)
    return [right_upper, left_upper, right_lower, left_lower]


# ---------------------------------------------------------------- assembling

def garment(half, colour, patterns=(), details=()):
    """Body picture: flat fill, the patterns cut to it, its outline, details."""
    path = smooth(sym(half))
    shapes = [fill(path, colour)]
    for p in patterns:
        shapes += p(path)
    shapes.append(Shape(path, stroke=ink(colour), width=6))
    for d in details:
        shapes += d(path) if callable(d) else [d]
    return shapes


def collar(colour, pointed=False):
    if pointed:
        r = smooth([(402, 716, "c"), (452, 668, "c"), (488, 690), (470, 750, "c")])
    else:
        r = smooth([(402, 718, "c"), (450, 668, "c"), (490, 690), (478, 738), (430, 748)])
    shapes = [solid(r, colour, 5)]
    return shapes + transform(shapes, mirror_x())


def buttons(colour, ys, x=400.0, r=10):
    return [solid(circle(x, y, r), colour, 4) for y in ys]


def bow(x, y, s, colour):
    l_ = smooth([(x, y), (x - 1.1 * s, y - 0.7 * s), (x - 1.1 * s, y + 0.7 * s)])
    r_ = smooth([(x, y), (x + 1.1 * s, y - 0.7 * s), (x + 1.1 * s, y + 0.7 * s)])
    return [solid(l_, colour, 5), solid(r_, colour, 5), solid(circle(x, y, 0.35 * s), light(colour, 0.15), 4)]


def belt(colour, y0=912, y1=958):
    return lambda path: pt.band(path, colour, y0, y1)


def hem_band(colour, y0, y1):
    return lambda path: pt.band(path, colour, y0, y1)


def dots(colour, spacing=52, r=9, kind="dot", **kw):
    return lambda path: pt.motifs(path, colour, spacing, r, kind, **kw)


def stripes(colour, period, width, angle=0.0, offset=0.0):
    return lambda path: pt.stripes(path, colour, period, width, angle, offset)


def sleeve_stripes(colour, period=34, width=14):
    return lambda path: pt.stripes(path, colour, period, width)


def sleeve_dots(colour, spacing=40, r=7):
    return lambda path: pt.motifs(path, colour, spacing, r, "dot", margin=3)


# ---------------------------------------------------------------- frocks

def frock(i):
    if i == 0:   # default: pink A-line with a white collar and a bow
        c = "#ff9ec7"
        body = garment(top_half("round", False, skirt(1392, 598, scallop=6, depth=14)), c,
                       [hem_band(light(c, 0.35), 1340, 1420)],
                       collar("#ffffff") + bow(400, 940, 30, "#ff5d9e"))
        return body, sleeves(None, c)
    if i == 1:   # blue party dress, puff sleeves, white dots
        c = "#5aa9ff"
        body = garment(top_half("round", True, skirt(1418, 612, scallop=7)), c,
                       [dots("#ffffff", 56, 10), belt("#ffe066")], bow(400, 935, 28, "#ffe066"))
        return body, sleeves("short", c, cuff="#ffffff", puff=16, detail=sleeve_dots("#ffffff"))
    if i == 2:   # tunic for trousers: sunny yellow with flowers
        c = "#ffd54f"
        body = garment(top_half("v", True, skirt(1196, 574, "tunic")), c,
                       [dots("#ff8a65", 70, 14, "star"), hem_band("#ff8a65", 1168, 1220)],
                       buttons("#ff8a65", [812, 860]))
        return body, sleeves("short", c, cuff="#ff8a65")
    if i == 3:   # tunic for trousers: purple with stars, sleeveless
        c = "#9c6ade"
        body = garment(top_half("square", False, skirt(1182, 570, "tunic", scallop=5, depth=12)), c,
                       [dots("#ffe066", 64, 13, "star")],
                       [solid(heart(400, 820, 34), "#ff7eb6", 5)])
        return body, sleeves(None, c)
    if i == 4:   # princess ball gown
        c = "#f7a6e0"
        body = garment(top_half("square", True, skirt(1772, 700, "bell", scallop=8, depth=22)), c,
                       [hem_band(light(c, 0.4), 1200, 1250), hem_band(light(c, 0.4), 1480, 1530),
                        dots("#ffffff", 60, 6, "star", margin=8)],
                       [solid(heart(400, 790, 28), "#ffd23f", 5)] + bow(400, 942, 26, "#c06bd8"))
        return body, sleeves("short", light(c, 0.25), puff=20)
    if i == 5:   # red gingham sundress with a ruffle
        c = "#ff6b6b"
        body = garment(top_half("square", False, skirt(1380, 600, scallop=9, depth=12)), c,
                       [lambda p: pt.checks(p, "#ffffff", 22), hem_band("#ffffff", 1338, 1400)],
                       bow(400, 742, 22, "#ffffff"))
        return body, sleeves(None, c)
    if i == 6:   # teal winter dress, long sleeves
        c = "#2bb5a8"
        body = garment(top_half("high", True, skirt(1452, 600)), c,
                       [hem_band("#ffffff", 1404, 1462), belt("#17756c")],
                       collar("#ffffff", pointed=True) + buttons("#ffffff", [780, 836, 890]))
        return body, sleeves("long", c, cuff="#ffffff")
    if i == 7:   # ballerina: lilac leotard and a wide fluffy tutu
        c = "#c9a7ff"
        half = top_half("square", False, skirt(1100, 606, "tutu", scallop=9, depth=24))
        layers = lambda path: pt.band(path, light(c, 0.35), 985, 1040) + pt.band(path, light(c, 0.6), 1040, 1140)
        body = garment(half, c, [layers, dots("#ffffff", 40, 5, margin=8)],
                       [solid(flower(400, 760, 28), "#ff6fa8", 4), solid(circle(400, 760, 9), "#ffe066", 3)])
        return body, sleeves(None, c)
    if i == 8:   # rainbow stripes, short sleeves
        c = "#ff6f91"
        rainbow = ["#ff9f43", "#ffe066", "#7bd389", "#5aa9ff", "#b18cff"]
        pats = [stripes(col, 5 * 60, 60, offset=60 * k) for k, col in enumerate(rainbow)]
        body = garment(top_half("round", True, skirt(1420, 606)), c, pats, collar("#ffffff"))
        return body, sleeves("short", "#ffffff", cuff="#ff6f91")
    if i == 9:   # starry night gown, long sleeves
        c = "#3b4cc0"
        body = garment(top_half("v", True, skirt(1766, 640, shape="a")), c,
                       [dots("#ffe066", 66, 11, "star"), dots("#ffffff", 66, 4, offset=(33, 30))],
                       [solid(star(400, 800, 24), "#ffe066", 4)])
        return body, sleeves("long", c, cuff="#ffe066", detail=sleeve_dots("#ffe066", 44, 5))
    if i == 10:  # tunic for trousers: navy sailor top with a striped hem
        c = "#2f4a8a"
        body = garment(top_half("v", True, skirt(1188, 572, "tunic")), c,
                       [hem_band("#ffffff", 1136, 1154), hem_band("#ffffff", 1166, 1184)],
                       sailor_collar("#ffffff", c) + bow(400, 806, 26, "#e8413c"))
        return body, sleeves("short", c, cuff="#ffffff")
    # 11: white tennis dress with green trims and pleats
    c = "#ffffff"
    pleats = [line(Path().move((x, 1060)).line((x + (x - 400) * 0.18, 1270)), dark(c, 0.12), 4)
              for x in (340, 370, 430, 460)]
    body = garment(top_half("round", False, skirt(1296, 590)), c,
                   [hem_band("#3fae5a", 1240, 1262), belt("#3fae5a", 996, 1030)],
                   pleats + [solid(star(440, 800, 22), "#3fae5a", 4)])
    return body, sleeves(None, c)


def sailor_collar(colour, stripe):
    """A sailor's collar: a wide band along each side of a V neck, with a stripe."""
    half = [solid(smooth([(400, 790, "c"), (454, 670, "c"), (492, 684, "c"), (412, 842, "c")]), colour, 5),
            line(Path().move((480, 690)).line((408, 820)), stripe, 5)]
    return half + transform(half, mirror_x())


FROCKS = ["pink collar dress", "blue party dress", "sunny tunic", "star tunic", "princess gown",
          "gingham sundress", "winter dress", "ballerina", "rainbow dress", "starry gown", "sailor tunic",
          "tennis dress"]
# The themes each is worn for (tables.THEMES), by name.
FROCK_THEMES = {
    "pink collar dress": ["party", "school"],
    "blue party dress": ["party"],
    "sunny tunic": ["beach", "garden"],
    "star tunic": ["space", "school"],
    "princess gown": ["fairytale", "party"],
    "gingham sundress": ["garden", "beach"],
    "winter dress": ["snow"],
    "ballerina": ["fairytale", "popstar"],
    "rainbow dress": ["rain", "party"],
    "starry gown": ["space", "popstar"],
    "sailor tunic": ["pirates", "school", "beach"],
    "tennis dress": ["sport"],
}
# Frocks short enough to be worn over trousers: the doll keeps her trousers on.
TUNICS = ["sunny tunic", "star tunic", "sailor tunic"]


# ---------------------------------------------------------------- shirts

def shirt(i):
    if i == 0:   # default: sky-blue tee with a heart
        c = "#7cc7ff"
        body = garment(top_half("round", True, shirt_hem()), c, [],
                       [solid(heart(400, 850, 44), "#ff6f91", 5),
                        fill(ellipse(388, 834, 10, 7, -30), "#ffffff", 0.8)])
        return body, sleeves("short", c)
    if i == 1:   # navy stripes, long sleeves
        c = "#ffffff"
        body = garment(top_half("round", True, shirt_hem()), c, [stripes("#3c5aa6", 52, 22)], [])
        return body, sleeves("long", c, cuff="#3c5aa6", detail=sleeve_stripes("#3c5aa6", 52, 22))
    if i == 2:   # pink tank top with a star
        c = "#ff8fc0"
        body = garment(top_half("round", False, shirt_hem()), c, [],
                       [solid(star(400, 860, 46), "#ffe066", 5)])
        return body, sleeves(None, c)
    if i == 3:   # cosy yellow sweater with a rainbow
        c = "#ffd447"
        arcs = []
        for k, col in enumerate(["#ff6f6f", "#ffa94d", "#7bd389", "#5aa9ff"]):
            r = 64 - k * 14
            arcs.append(line(smooth([(400 - r, 900), (400 - r * 0.7, 900 - r * 0.7), (400, 900 - r),
                                     (400 + r * 0.7, 900 - r * 0.7), (400 + r, 900)], closed=False), col, 12))
        body = garment(top_half("high", True, shirt_hem()), c, [hem_band(dark(c, 0.12), 1062, 1110)],
                       arcs + [solid(ellipse(340, 906, 22, 14), "#ffffff", 4), solid(ellipse(460, 906, 22, 14), "#ffffff", 4)])
        return body, sleeves("long", c, cuff=dark(c, 0.12))
    if i == 4:   # red plaid shirt with a collar
        c = "#e2474b"
        body = garment(top_half("v", True, shirt_hem()), c,
                       [lambda p: pt.checks(p, "#7a1f2b", 18, 0.45)],
                       collar("#ffffff", pointed=True) + buttons("#ffffff", [830, 900, 970], r=8))
        return body, sleeves("long", c, cuff="#ffffff",
                             detail=lambda p: pt.checks(p, "#7a1f2b", 18, 0.45))
    if i == 5:   # green sports tee, striped sleeves
        c = "#4cc38a"
        body = garment(top_half("round", True, shirt_hem()), c, [stripes("#ffffff", 400, 22, offset=-40)],
                       [solid(star(400, 880, 34), "#ffffff", 4)])
        return body, sleeves("short", c, cuff="#ffffff")
    if i == 6:   # lilac blouse, puff sleeves and a frill collar
        c = "#c9a7ff"
        body = garment(top_half("round", True, shirt_hem()), c, [dots("#ffffff", 48, 6)],
                       collar("#ffffff") + bow(400, 722, 20, "#ff7eb6"))
        return body, sleeves("short", c, cuff="#ffffff", puff=16)
    if i == 7:   # mint tank top with a lace hem and a bow
        c = "#6fe0c8"
        body = garment(top_half("square", False, shirt_hem()), c, [hem_band("#ffffff", 1070, 1110)],
                       bow(400, 748, 22, "#ff7eb6"))
        return body, sleeves(None, c)
    if i == 8:   # cream pirate blouse: laced neck, red sash, full sleeves
        c = "#fff3dc"
        lace = [line(smooth(pts, closed=False), "#8b5a3c", 4) for pts in
                ([(384, 720), (416, 744), (384, 768), (416, 792)], [(416, 720), (384, 744), (416, 768), (384, 792)])]
        body = garment(top_half("v", True, shirt_hem()), c, [hem_band("#d9434b", 1010, 1070)],
                       lace + [solid(smooth([(460, 1030), (500, 1060), (490, 1130), (470, 1126), (462, 1070)]),
                                     "#d9434b", 4)])
        return body, sleeves("long", c, cuff=dark(c, 0.12), puff=14)
    if i == 9:   # white school polo with a navy collar and a badge
        c = "#ffffff"
        badge = smooth([(436, 820, "c"), (484, 820, "c"), (484, 852), (460, 876), (436, 852)])
        body = garment(top_half("round", True, shirt_hem()), c, [],
                       collar("#3c5aa6", pointed=True) + buttons("#3c5aa6", [750, 790], r=7)
                       + [solid(badge, "#3c5aa6", 4), solid(star(460, 844, 10), "#ffd23f", 2)])
        return body, sleeves("short", c, cuff="#3c5aa6")
    if i == 10:  # red football jersey with a number
        c = "#e8413c"
        number, _ = lettering("6", 372, 824, 120, "#ffffff", ink(c), 16)
        body = garment(top_half("v", True, shirt_hem()), c, [hem_band("#ffffff", 1074, 1110)], number)
        return body, sleeves("short", c, cuff="#ffffff", detail=sleeve_stripes("#ffffff", 60, 10))
    # 11: sky-blue sweater with raindrops
    c = "#5bb8f5"
    body = garment(top_half("high", True, shirt_hem()), c,
                   [dots("#ffffff", 66, 13, "drop"), hem_band(dark(c, 0.12), 1062, 1110)], [])
    return body, sleeves("long", c, cuff=dark(c, 0.12), detail=lambda p: pt.motifs(p, "#ffffff", 56, 10, "drop", margin=3))


SHIRTS = ["heart tee", "striped top", "star tank", "rainbow sweater", "plaid shirt", "sports tee",
          "lilac blouse", "mint tank", "pirate blouse", "school polo", "football jersey", "raindrop sweater"]
# The themes each is worn for (tables.THEMES), by name.
SHIRT_THEMES = {
    "heart tee": ["school", "sleepover"],
    "striped top": ["pirates", "beach"],
    "star tank": ["space", "sport"],
    "rainbow sweater": ["rain", "snow"],
    "plaid shirt": ["school", "garden"],
    "sports tee": ["sport"],
    "lilac blouse": ["school", "party"],
    "mint tank": ["beach", "sport"],
    "pirate blouse": ["pirates", "fairytale"],
    "school polo": ["school", "sport"],
    "football jersey": ["sport"],
    "raindrop sweater": ["rain", "sleepover"],
}


def items():
    out = {"frock": [], "shirt": []}
    for i, name in enumerate(FROCKS):
        body, sl = frock(i)
        out["frock"].append({"picture": body, "sleeves": sl, "name": name})
    for i, name in enumerate(SHIRTS):
        body, sl = shirt(i)
        out["shirt"].append({"picture": body, "sleeves": sl, "name": name})
    for item in out["frock"]:
        item["keepsTrousers"] = item["name"] in TUNICS
    return out
