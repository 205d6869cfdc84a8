"""The photo studio's art: stickers, frames and studio backdrops.

Stickers are 200 x 200 pictures with a white die-cut edge, so that they read
on any backdrop. Frames and backdrops cover the whole canvas (1080 x 1920); a
frame leaves its middle clear for the doll.
"""

import math

from svgkit import (Path, bbox, circle, dark, ellipse, fill, flower, heart, ink, light, line, poly, rrect,
                    smooth, solid, star)

W, H = 1080, 1920
S = 200                      # a sticker's side
EDGE = "#ffffff"             # the die-cut edge round each sticker
INKY = "#3b2347"


def _cut(path, colour, edge=18):
    """A sticker shape: its white edge, then the shape with its outline."""
    return [line(path, EDGE, edge * 2), solid(path, colour, 6, outline=ink(colour, 0.45))]


def _eyes(x, y, s=1.0):
    return [fill(circle(x - 22 * s, y, 8 * s), INKY), fill(circle(x + 22 * s, y, 8 * s), INKY),
            fill(circle(x - 19 * s, y - 3 * s, 3 * s), EDGE), fill(circle(x + 25 * s, y - 3 * s, 3 * s), EDGE),
            line(smooth([(x - 10 * s, y + 18 * s), (x, y + 25 * s), (x + 10 * s, y + 18 * s)], closed=False), INKY, 5)]


def _rainbow():
    out = []
    for k, c in enumerate(["#ff6f6f", "#ffa94d", "#ffe066", "#7bd389", "#5aa9ff", "#b18cff"]):
        r = 86 - k * 12
        out.append(line(smooth([(100 - r, 140), (100 - r * 0.7, 140 - r * 0.7), (100, 140 - r),
                                (100 + r * 0.7, 140 - r * 0.7), (100 + r, 140)], closed=False), c, 13))
    return [line(smooth([(14, 140), (30, 70), (100, 40), (170, 70), (186, 140)], closed=False), EDGE, 60)] + out + \
        _cut(smooth([(20, 150), (34, 128), (58, 132), (64, 156)]), "#ffffff", 8) + \
        _cut(smooth([(136, 156), (142, 132), (166, 128), (180, 150)]), "#ffffff", 8)


def _sun():
    rays = [solid(poly([(100 + 62 * math.cos(a - 0.2), 100 + 62 * math.sin(a - 0.2)),
                        (100 + 92 * math.cos(a), 100 + 92 * math.sin(a)),
                        (100 + 62 * math.cos(a + 0.2), 100 + 62 * math.sin(a + 0.2))]), "#ffb020", 5)
            for a in (k * math.pi / 5 for k in range(10))]
    return [fill(circle(100, 100, 96), EDGE)] + rays + _cut(circle(100, 100, 58), "#ffd93b", 6) + _eyes(100, 96, 0.9)


def _moon():
    path = smooth([(120, 18), (60, 40), (36, 100), (60, 160), (120, 182), (80, 140), (70, 100), (80, 60)])
    return _cut(path, "#ffe27a") + [solid(star(150, 70, 20), "#ffffff", 4, outline="#e0b020")]


def _butterfly():
    wing = [smooth([(100, 100), (40, 20), (14, 70), (40, 110)]), smooth([(100, 100), (160, 20), (186, 70), (160, 110)]),
            smooth([(100, 104), (50, 180), (30, 140)]), smooth([(100, 104), (150, 180), (170, 140)])]
    out = []
    for k, p in enumerate(wing):
        out += _cut(p, "#ff8fc0" if k < 2 else "#b18cff")
    out += [fill(circle(54, 66, 14), "#ffe066"), fill(circle(146, 66, 14), "#ffe066"),
            solid(ellipse(100, 104, 12, 50), INKY, 4), line(smooth([(96, 58), (80, 24)], closed=False), INKY, 5),
            line(smooth([(104, 58), (120, 24)], closed=False), INKY, 5)]
    return out


def _cloud():
    path = smooth([(30, 140), (24, 100), (56, 80), (70, 50), (110, 40), (140, 64), (176, 80), (180, 130), (150, 150)])
    return _cut(path, "#e9f4ff") + _eyes(100, 104, 0.8)


def _crown():
    path = poly([(26, 150), (20, 60), (62, 100), (100, 36), (138, 100), (180, 60), (174, 150)])
    return _cut(path, "#ffc61a") + [solid(circle(x, y, 10), c, 4) for x, y, c in
                                    ((100, 120, "#ff4f8b"), (56, 128, "#5aa9ff"), (144, 128, "#7bd389"))]


def _balloon():
    return [line(smooth([(100, 150), (92, 170), (108, 190)], closed=False), EDGE, 20),
            line(smooth([(100, 150), (92, 170), (108, 190)], closed=False), INKY, 5)] + \
        _cut(ellipse(100, 84, 58, 70), "#ff5a6a") + [fill(ellipse(78, 58, 12, 20, -20), EDGE, 0.7),
                                                     solid(poly([(92, 160), (108, 160), (100, 148)]), "#ff5a6a", 4)]


def _cupcake():
    cup = poly([(44, 110), (156, 110), (138, 184), (62, 184)])
    cream = smooth([(36, 114), (40, 80), (70, 60), (100, 28), (130, 60), (160, 80), (164, 114)])
    return _cut(cup, "#5aa9ff") + _cut(cream, "#ffb3d1") + [solid(circle(100, 30, 14), "#ff4f5e", 4)] + \
        [fill(rrect(x, y, 12, 5, 2), c) for x, y, c in ((70, 84, "#ffe066"), (110, 70, "#7bd389"), (124, 96, "#5aa9ff"))]


def _ice_cream():
    cone = poly([(56, 96), (144, 96), (100, 190)])
    return _cut(cone, "#e3a35a") + _cut(circle(100, 78, 50), "#ffd1e8") + _cut(circle(72, 100, 26), "#fff3b0", 8) + \
        _cut(circle(128, 100, 26), "#a8e6cf", 8) + [solid(circle(100, 30, 12), "#ff4f5e", 4)]


def _note():
    path = smooth([(60, 150), (74, 130, "c"), (74, 30, "c"), (150, 18, "c"), (150, 116, "c"), (138, 138), (112, 136),
                   (116, 112), (138, 106, "c"), (138, 52, "c"), (88, 60, "c"), (88, 150, "c"), (70, 172), (44, 166)])
    return _cut(path, "#9c6ade")


def _sparkles():
    return _cut(star(90, 104, 70, 22, n=4), "#ffe066") + _cut(star(156, 46, 30, 10, n=4), "#ffffff", 10)


def _lollipop():
    return [line(Path().move((100, 110)).line((100, 190)), EDGE, 36), line(Path().move((100, 110)).line((100, 190)),
                                                                        "#f4e0c8", 12)] + \
        _cut(circle(100, 76, 62), "#ff6fa8") + [line(smooth([(100, 76), (120, 70), (118, 96), (86, 100), (74, 68),
                                                             (100, 40), (140, 56), (150, 90)], closed=False),
                                                     "#ffffff", 10)]


def _cat():
    head = smooth([(30, 150), (28, 60, "c"), (70, 76), (130, 76), (172, 60, "c"), (170, 150), (100, 176)])
    return _cut(head, "#ffb35c") + _eyes(100, 118) + [fill(ellipse(100, 134, 7, 5), "#ff7eb6")]


def _bunny():
    out = _cut(ellipse(70, 56, 18, 50, -10), "#ffffff") + _cut(ellipse(130, 56, 18, 50, 10), "#ffffff")
    out += [fill(ellipse(70, 58, 8, 34, -10), "#ffb3d1"), fill(ellipse(130, 58, 8, 34, 10), "#ffb3d1")]
    return out + _cut(ellipse(100, 134, 64, 52), "#ffffff") + _eyes(100, 128) + \
        [fill(ellipse(58, 148, 10, 6), "#ff9cc0", 0.8), fill(ellipse(142, 148, 10, 6), "#ff9cc0", 0.8)]


def _paw():
    return _cut(ellipse(100, 130, 50, 42), "#ff9ec7") + \
        [s for x, y in ((48, 78), (80, 48), (120, 48), (152, 78)) for s in _cut(circle(x, y, 22), "#ff9ec7", 10)]


def _rocket():
    body = smooth([(100, 14, "c"), (140, 70), (140, 140), (60, 140), (60, 70)])
    return _cut(smooth([(60, 110), (30, 160, "c"), (64, 150)]), "#ff5a6a") + \
        _cut(smooth([(140, 110), (170, 160, "c"), (136, 150)]), "#ff5a6a") + \
        _cut(smooth([(80, 140), (100, 192, "c"), (120, 140)]), "#ffa94d", 10) + _cut(body, "#e9f4ff") + \
        [solid(circle(100, 80, 18), "#5aa9ff", 5)]


def _planet():
    ring = ellipse(100, 104, 92, 26, -18)
    return [line(ring, EDGE, 36)] + _cut(circle(100, 100, 56), "#b18cff") + [line(ring, "#ffe066", 12)] + \
        [fill(circle(80, 80, 10), light("#b18cff", 0.4))]


def _bow():
    return _cut(smooth([(100, 100), (24, 50), (20, 150)]), "#ff4f8b") + \
        _cut(smooth([(100, 100), (176, 50), (180, 150)]), "#ff4f8b") + _cut(circle(100, 100, 22), "#ff8fb1", 8)


def _diamond():
    path = poly([(50, 50), (150, 50), (184, 86), (100, 180), (16, 86)])
    return _cut(path, "#7fd8ff") + [line(poly([(16, 86), (184, 86)], closed=False), "#ffffff", 5),
                                    line(poly([(70, 50), (100, 180), (130, 50)], closed=False), "#ffffff", 4)]


def _snowflake():
    out = []
    for k in range(6):
        a = k * math.pi / 3
        tip = (100 + 80 * math.cos(a), 100 + 80 * math.sin(a))
        out.append(line(Path().move((100, 100)).line(tip), EDGE, 42))
    for k in range(6):
        a = k * math.pi / 3
        tip = (100 + 80 * math.cos(a), 100 + 80 * math.sin(a))
        out.append(line(Path().move((100, 100)).line(tip), "#5aa9ff", 14))
        for s in (-1, 1):
            b = (100 + 50 * math.cos(a), 100 + 50 * math.sin(a))
            out.append(line(Path().move(b).line((b[0] + 24 * math.cos(a + s * 0.9), b[1] + 24 * math.sin(a + s * 0.9))),
                            "#5aa9ff", 10))
    return out


def _strawberry():
    berry = smooth([(100, 186), (30, 100), (50, 56), (100, 60), (150, 56), (170, 100)])
    leaves = smooth([(60, 56), (100, 24), (140, 56), (100, 70)])
    return _cut(berry, "#ff4f5e") + _cut(leaves, "#5cc98f", 8) + \
        [fill(ellipse(x, y, 4, 6), "#ffe7a0") for x, y in ((74, 96), (100, 110), (126, 96), (88, 138), (112, 138),
                                                          (100, 162))]


def _smile():
    return _cut(circle(100, 100, 80), "#ffe066") + _eyes(100, 90, 1.4) + \
        [fill(ellipse(56, 120, 14, 8), "#ff9cc0", 0.8), fill(ellipse(144, 120, 14, 8), "#ff9cc0", 0.8)]


def _lightning():
    return _cut(poly([(120, 14), (46, 110), (96, 110), (76, 188), (156, 84), (106, 84)]), "#ffd23f")


def _shell():
    path = smooth([(100, 180, "c"), (20, 110), (40, 40), (100, 22), (160, 40), (180, 110)])
    return _cut(path, "#ffc2a8") + [line(smooth([(100, 176), (100 + dx, 44)], closed=False), dark("#ffc2a8", 0.2), 5)
                                    for dx in (-50, -24, 0, 24, 50)]


STICKERS = [
    ("heart", lambda: _cut(heart(100, 104, 82), "#ff4f8b") + [fill(ellipse(70, 80, 14, 9, -30), EDGE, 0.8)]),
    ("star", lambda: _cut(star(100, 106, 90, 42), "#ffd23f") + [fill(circle(78, 86, 9), EDGE, 0.8)]),
    ("rainbow", _rainbow), ("sun", _sun), ("moon", _moon),
    ("flower", lambda: _cut(flower(100, 100, 80), "#ff8fc0") + [solid(circle(100, 100, 26), "#ffe066", 5)]),
    ("butterfly", _butterfly), ("cloud", _cloud), ("crown", _crown), ("balloon", _balloon), ("cupcake", _cupcake),
    ("ice cream", _ice_cream), ("music note", _note), ("sparkles", _sparkles), ("lollipop", _lollipop),
    ("cat", _cat), ("bunny", _bunny), ("paw", _paw), ("rocket", _rocket), ("planet", _planet), ("bow", _bow),
    ("diamond", _diamond), ("snowflake", _snowflake), ("strawberry", _strawberry), ("smile", _smile),
    ("lightning", _lightning), ("shell", _shell),
]


# ---------------------------------------------------------------- frames

def _border(margin, colour, r=40, bottom=None, opacity=1.0):
    """A band round the canvas, `margin` wide (and `bottom` at the bottom)."""
    bottom = margin if bottom is None else bottom
    path = rrect(0, 0, W, H, 0).extend(rrect(margin, margin, W - 2 * margin, H - margin - bottom, r))
    return fill(path, colour, opacity, evenodd=True)


def _along(step, inset):
    """Points round the border, `inset` from the edge, about `step` apart."""
    out = []
    for x in range(inset, W - inset + 1, step):
        out += [(x, inset), (x, H - inset)]
    for y in range(inset + step, H - inset, step):
        out += [(inset, y), (W - inset, y)]
    return out


FRAMES = [
    ("hearts", lambda: [_border(70, "#ffb3d1")] + [solid(heart(x, y, 26), "#ff4f8b", 4) for x, y in _along(90, 36)]),
    ("stars", lambda: [_border(76, "#3b4cc0")] + [solid(star(x, y, 28), "#ffe066", 4) for x, y in _along(96, 38)]),
    ("snapshot", lambda: [_border(60, "#ffffff", 8, bottom=260), line(rrect(60, 60, W - 120, H - 320, 8), "#e0d6e8", 6),
                          solid(heart(W / 2, H - 130, 40), "#ff6fa8", 5)]),
    ("rainbow", lambda: [_border(16 * (6 - k), c, 30 + 6 * k) for k, c in
                         enumerate(["#ff6f6f", "#ffa94d", "#ffe066", "#7bd389", "#5aa9ff", "#b18cff"])]),
    ("flowers", lambda: [_border(28, "#7bd389", 20)] +
     [s for x, y in ((70, 70), (W - 70, 70), (70, H - 70), (W - 70, H - 70), (W / 2, 40), (W / 2, H - 40))
      for s in (solid(flower(x, y, 62), "#ff8fc0", 5), solid(circle(x, y, 20), "#ffe066", 4))] +
     [solid(flower(x, y, 34), "#b18cff", 4) for x, y in ((170, 50), (W - 170, 50), (170, H - 50), (W - 170, H - 50),
                                                         (40, H / 2), (W - 40, H / 2))]),
    ("film", lambda: [fill(rrect(0, 0, 90, H, 0), "#2e2a3a"),
                      fill(rrect(W - 90, 0, 90, H, 0), "#2e2a3a")] +
     [fill(rrect(x, y, 40, 56, 10), "#f7f4f0") for y in range(30, H - 40, 96) for x in (25, W - 65)]),
    ("gold", lambda: [_border(56, "#ffc61a", 30), line(rrect(70, 70, W - 140, H - 140, 24), "#c98a10", 8),
                      line(rrect(24, 24, W - 48, H - 48, 16), "#fff3b0", 6)] +
     [solid(circle(x, y, 30), "#ffe066", 6, outline="#c98a10") for x, y in
      ((56, 56), (W - 56, 56), (56, H - 56), (W - 56, H - 56))]),
]


# ---------------------------------------------------------------- backdrops

def _box(x, y, w, h, colour, opacity=1.0):
    return fill(rrect(x, y, w, h, 0), colour, opacity)


def _spotlight():
    out = [_box(0, 0, W, H, "#3b2a5c"), fill(poly([(440, 0), (640, 0), (1000, 1400), (80, 1400)]), "#fff3b0", 0.22)]
    out += [fill(ellipse(W / 2, 1400, 460, 90), "#fff3b0", 0.35), _box(0, 1440, W, H - 1440, "#6b3f8c"),
            fill(ellipse(W / 2, 1440, 560, 40), "#8a5cb0")]
    for k in range(9):   # the curtain's folds
        x = k * 135
        out.append(fill(smooth([(x, 0), (x + 70, 0), (x + 56, 400), (x + 10, 480)]), "#c0304a" if k % 2 else "#e8394a"))
    return out + [_box(0, 0, W, 60, "#ffc61a")]


def _candy():
    return [_box(0, 0, W, H, "#ffe0ec")] + [_box(x, 0, 60, H, "#ffb3d1") for x in range(0, W, 120)] + \
        [solid(heart(x, y, 30), "#ffffff", 4, outline="#ff8fb1") for x, y in
         ((150, 300), (930, 520), (200, 1100), (880, 1300), (540, 180), (120, 1700), (960, 1780))]


def _night():
    out = [_box(0, 0, W, H, "#1d2360")]
    for k in range(40):
        x, y = (k * 277) % W, (k * 491) % 1500
        out.append(fill(star(x, y, 10 + (k % 3) * 5, None, rot=k * 7), "#fff3b0", 0.9))
    return out + [solid(circle(860, 260, 90), "#fff3b0", 6, outline="#e0c060"),
                  fill(circle(820, 240, 90), "#1d2360"), _box(0, 1500, W, H - 1500, "#2c3478")]


def _confetti():
    colours = ["#ff6f91", "#5aa9ff", "#7bd389", "#b18cff", "#ffa94d"]
    out = [_box(0, 0, W, H, "#fff6c8")]
    for k in range(70):
        x, y = (k * 197) % W, (k * 331) % H
        out.append(fill(rrect(x, y, 26, 14, 5), colours[k % 5]))
    for row in (120, 320):   # bunting
        out.append(line(smooth([(0, row), (W / 2, row + 60), (W, row)], closed=False), "#b07a4a", 6))
        for k in range(9):
            x = 60 + k * 120
            y = row + 60 * (1 - ((x - W / 2) / (W / 2)) ** 2)
            out.append(solid(poly([(x - 40, y), (x + 40, y), (x, y + 80)]), colours[k % 5], 4))
    return out


def _sky():
    out = [_box(0, 0, W, H, "#bfe6ff")]
    for k, c in enumerate(["#ff6f6f", "#ffa94d", "#ffe066", "#7bd389", "#5aa9ff", "#b18cff"]):
        r = 620 - k * 40
        out.append(line(smooth([(W / 2 - r, 1500), (W / 2 - r * 0.7, 1500 - r * 0.7), (W / 2, 1500 - r),
                                (W / 2 + r * 0.7, 1500 - r * 0.7), (W / 2 + r, 1500)], closed=False), c, 40))
    for x, y, s in ((200, 300, 1.4), (860, 500, 1.1), (300, 1000, 1.0), (900, 1150, 1.5)):
        out.append(solid(smooth([(x - 110 * s, y + 20 * s), (x - 80 * s, y - 30 * s), (x - 20 * s, y - 60 * s),
                                 (x + 50 * s, y - 50 * s), (x + 110 * s, y), (x + 100 * s, y + 30 * s)]), "#ffffff", 6,
                         outline="#b9cfe8"))
    return out + [_box(0, 1500, W, H - 1500, "#a8e6a0")]


BACKDROPS = [("spotlight", _spotlight), ("candy stripes", _candy), ("starry night", _night),
             ("confetti party", _confetti), ("rainbow sky", _sky)]


def ring():
    """The dashed ring round the chosen sticker."""
    r = 108
    return [line(smooth([(112 + r * math.cos(a), 112 + r * math.sin(a)) for a in
                         (k * math.pi / 12 + j * math.pi / 60 for j in range(4))], closed=False), c, w)
            for k in range(0, 24, 2) for c, w in (("#3b2347", 14), ("#ffe066", 8))]


# A frame is drawn as four strips round the canvas, so that the clear middle
# is never blended: the top and bottom strips across the canvas, the sides
# between them. Every frame keeps inside them.
FRAME_TOP, FRAME_BOTTOM, FRAME_SIDE = 140, 280, 140
FRAME_STRIPS = {"top": [0, 0, W, FRAME_TOP], "bottom": [0, H - FRAME_BOTTOM, W, FRAME_BOTTOM],
                "left": [0, FRAME_TOP, FRAME_SIDE, H - FRAME_TOP - FRAME_BOTTOM],
                "right": [W - FRAME_SIDE, FRAME_TOP, FRAME_SIDE, H - FRAME_TOP - FRAME_BOTTOM]}


def frame_strips(shapes):
    """(strip name, view, the shapes that reach into it) of a frame."""
    out = []
    for name, (x, y, w, h) in FRAME_STRIPS.items():
        inside = [s for s in shapes if _meets(bbox([s]), (x, y, x + w, y + h))]
        out.append((name, [x, y, w, h], inside))
    return out


def _meets(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def pictures():
    """Every studio picture: (name, (w, h), shapes)."""
    out = [("sticker_ring", (224, 224), ring())] + [("sticker_%02d" % i, (S, S), draw()) for i, (_, draw) in enumerate(STICKERS)]
    out += [("frame_%02d" % i, (W, H), draw()) for i, (_, draw) in enumerate(FRAMES)]
    out += [("backdrop_%02d" % i, (W, H), draw()) for i, (_, draw) in enumerate(BACKDROPS)]
    return out
