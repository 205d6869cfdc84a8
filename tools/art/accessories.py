"""Bags, glasses, plush toys, wings and tails."""

from body import CX, EYE_DX, EYE_Y, hand_centre
from svgkit import (Path, Shape, bbox, circle, dark, ellipse, fill, flower, heart, ink, light, line,
                    mirror_x, rrect, scale, smooth, solid, star, transform)

# Held things are drawn about the hand that holds them in the current pose:
# bags in the doll's right hand (left of the picture), toys in her left.


def grow(shapes, s, anchor):
    """The shapes made s times bigger about the anchor (outlines keep their width)."""
    return transform(shapes, scale(s, s, anchor[0], anchor[1]))


def fit(shapes, anchor, box=(8.0, 8.0, 792.0, 1992.0)):
    """The shapes shrunk about the anchor just enough to stay inside the doll frame."""
    x0, y0, x1, y1 = bbox(shapes)
    ax, ay = anchor
    s = 1.0
    for lo, hi, a, v0, v1 in ((box[0], box[2], ax, x0, x1), (box[1], box[3], ay, y0, y1)):
        if v0 < lo:
            s = min(s, (a - lo) / (a - v0))
        if v1 > hi:
            s = min(s, (hi - a) / (v1 - a))
    return shapes if s >= 1.0 else grow(shapes, s, anchor)


# ---------------------------------------------------------------- bags

def _handle(x0, x1, top, colour, width=10):
    """Handle held in the right hand: two sides rising to the fist."""
    hx, hy = hand_centre("right")
    left = smooth([(x0, top), (hx - 24, hy + 60), (hx - 20, hy + 36)], closed=False)
    right = smooth([(x1, top), (hx + 24, hy + 60), (hx + 22, hy + 36)], closed=False)
    return [line(left, ink(colour), width + 6), line(right, ink(colour), width + 6),
            line(left, colour, width), line(right, colour, width)]


def _strap(colour, to):
    """Cross-body strap from the doll's left shoulder down to the bag."""
    p = smooth([(486, 676), (440, 760), (330, 930), to], closed=False)
    return [line(p, ink(colour), 16), line(p, colour, 10)]


def bag(i):
    """Cross-body bags hang at the doll's right hip, the others from her right hand."""
    if i in (1, 4):
        hx, hy = hand_centre("right")
        return grow(_bag(i), 1.25, (hx, hy + 40))
    return _bag(i)[:2] + bag_body(i)


def bag_body(i):
    """The bag without its cross-body strap (what its icon shows)."""
    if i in (1, 4):
        return bag(i)
    return grow(_bag(i)[2:], 1.3, (262, 1030))


def _bag(i):
    hx, hy = hand_centre("right")
    if i == 0:   # pink heart cross-body bag
        c = "#ff6fa8"
        return _strap("#ffffff", (262, 1040)) + [solid(heart(250, 1082, 64), c),
                                                 fill(ellipse(226, 1058, 16, 10, -30), "#ffffff", 0.7),
                                                 solid(circle(250, 1060, 9), "#ffe066", 3)]
    if i == 1:   # flower basket held in the hand
        c = "#d9a05b"
        y = hy + 90
        basket = smooth([(hx - 74, y, "c"), (hx + 74, y, "c"), (hx + 58, y + 104), (hx - 58, y + 104)])
        shapes = _handle(hx - 66, hx + 66, y + 4, dark(c, 0.1), 9)
        shapes += [solid(flower(hx - 36, y - 6, 24), "#ff7eb6", 4), solid(flower(hx + 6, y - 16, 26), "#ffe066", 4),
                   solid(flower(hx + 42, y - 4, 22), "#b18cff", 4), solid(basket, c)]
        for k in range(3):
            shapes.append(line(Path().move((hx - 66 + 4 * k, y + 28 + 26 * k)).line((hx + 66 - 4 * k, y + 28 + 26 * k)),
                               dark(c, 0.3), 4))
        return shapes
    if i == 2:   # yellow star purse
        return _strap("#9c6ade", (262, 1030)) + [solid(star(250, 1080, 72, 40), "#ffd23f"),
                                                 fill(circle(234, 1062, 9), "#ffffff", 0.8)]
    if i == 3:   # strawberry bag
        c = "#ff4f5e"
        berry = smooth([(250, 1020), (310, 1040), (318, 1100), (250, 1170), (182, 1100), (190, 1040)])
        shapes = _strap("#7bd389", (250, 1020)) + [solid(berry, c)]
        for dx, dy in ((-30, 20), (0, 40), (30, 20), (-20, 70), (20, 70), (0, 100)):
            shapes.append(fill(ellipse(250 + dx, 1040 + dy, 4, 6), "#ffe7a0"))
        shapes.append(solid(smooth([(210, 1030), (250, 1000), (290, 1030), (250, 1046)]), "#5cc98f", 5))
        return shapes
    if i == 4:   # blue tote with a heart, in the hand
        c = "#5aa9ff"
        y = hy + 80
        body = rrect(hx - 70, y, 140, 130, 16)
        return _handle(hx - 46, hx + 46, y + 4, "#ffffff", 9) + [solid(body, c),
                                                                  solid(heart(hx, y + 64, 26), "#ffffff", 4)]
    # 5: cat purse
    c = "#b18cff"
    head = smooth([(190, 1040, "c"), (206, 1000, "c"), (230, 1030), (270, 1030), (294, 1000, "c"), (310, 1040, "c"),
                   (316, 1090), (250, 1140), (184, 1090)])
    return _strap("#ff7eb6", (250, 1030)) + [solid(head, c),
                                             fill(circle(226, 1076, 8), ink(c)), fill(circle(274, 1076, 8), ink(c)),
                                             fill(ellipse(250, 1096, 8, 5), "#ff7eb6"),
                                             line(Path().move((196, 1094)).line((220, 1092)), ink(c), 3),
                                             line(Path().move((304, 1094)).line((280, 1092)), ink(c), 3)]


BAGS = ["heart bag", "flower basket", "star purse", "strawberry bag", "heart tote", "cat purse"]
# The themes each is worn for (tables.THEMES), by name.
BAG_THEMES = {
    "heart bag": ["party"],
    "flower basket": ["garden", "fairy tale"],
    "star purse": ["space", "pop star"],
    "strawberry bag": ["garden"],
    "heart tote": ["school", "beach"],
    "cat purse": ["sleepover"],
}


# ---------------------------------------------------------------- glasses

def _frames(lens, frame, width=9, tint=None, tint_opacity=0.55, arms=True, bridge=True):
    """lens(x) gives a lens path centred on the eye at x."""
    shapes = []
    for x in (CX - EYE_DX, CX + EYE_DX):
        if tint:
            shapes.append(fill(lens(x), tint, tint_opacity))
        shapes.append(line(lens(x), ink(frame, 0.3), width + 5))
        shapes.append(line(lens(x), frame, width))
    if bridge:
        b = smooth([(CX - 34, EYE_Y - 6), (CX, EYE_Y - 18), (CX + 34, EYE_Y - 6)], closed=False)
        shapes += [line(b, ink(frame, 0.3), width + 2), line(b, frame, width - 3)]
    if arms:
        for s in (-1, 1):
            a = Path().move((CX + s * (EYE_DX + 66), EYE_Y - 14)).line((CX + s * 244, EYE_Y - 24))
            shapes += [line(a, ink(frame, 0.3), width + 2), line(a, frame, width - 3)]
    return shapes


def glasses(i):
    if i == 0:   # round red frames
        return _frames(lambda x: circle(x, EYE_Y + 4, 64), "#ff4f5e", tint="#ffffff", tint_opacity=0.25)
    if i == 1:   # pink heart sunglasses
        return _frames(lambda x: heart(x, EYE_Y + 6, 66), "#ff4f8b", tint="#ff9cc8", tint_opacity=0.7)
    if i == 2:   # yellow star glasses
        return _frames(lambda x: star(x, EYE_Y + 6, 84, 50), "#ffc61a", tint="#fff3b0", tint_opacity=0.4)
    if i == 3:   # purple cat-eye
        def lens(x):
            s = 1 if x > CX else -1
            return smooth([(x - s * 66, EYE_Y - 10), (x - s * 30, EYE_Y - 44), (x + s * 40, EYE_Y - 50),
                           (x + s * 84, EYE_Y - 72, "c"), (x + s * 64, EYE_Y + 30), (x, EYE_Y + 62),
                           (x - s * 56, EYE_Y + 40)])
        return _frames(lens, "#8e52d8", tint="#e6d6ff", tint_opacity=0.3)
    if i == 4:   # big black sunglasses with a shine
        shapes = _frames(lambda x: rrect(x - 74, EYE_Y - 48, 148, 112, 46), "#2e2a3a", tint="#3a3550",
                         tint_opacity=0.92)
        for x in (CX - EYE_DX, CX + EYE_DX):
            shapes.append(line(Path().move((x - 34, EYE_Y + 30)).line((x + 10, EYE_Y - 20)), "#ffffff", 10, 0.6))
        return shapes
    # 5: rainbow round frames
    shapes = []
    for x in (CX - EYE_DX, CX + EYE_DX):
        for k, col in enumerate(["#ff6f6f", "#ffd23f", "#5aa9ff"]):
            shapes.append(line(circle(x, EYE_Y + 4, 70 - 7 * k), col, 7))
    b = smooth([(CX - 34, EYE_Y - 6), (CX, EYE_Y - 18), (CX + 34, EYE_Y - 6)], closed=False)
    shapes.append(line(b, "#7bd389", 8))
    for s in (-1, 1):
        shapes.append(line(Path().move((CX + s * (EYE_DX + 70), EYE_Y - 12)).line((CX + s * 244, EYE_Y - 24)),
                           "#b18cff", 8))
    return shapes


GLASSES = ["round red", "heart shades", "star glasses", "cat-eye", "cool shades", "rainbow rims"]
# The themes each is worn for (tables.THEMES), by name.
GLASSES_THEMES = {
    "round red": ["school"],
    "heart shades": ["beach", "pop star"],
    "star glasses": ["space", "party"],
    "cat-eye": ["pop star"],
    "cool shades": ["beach", "sport"],
    "rainbow rims": ["rain", "party"],
}


# ---------------------------------------------------------------- plush toys

def _face(x, y, s=1.0, colour="#3b2347"):
    return [fill(circle(x - 16 * s, y, 6 * s), colour), fill(circle(x + 16 * s, y, 6 * s), colour),
            fill(circle(x - 14 * s, y - 2 * s, 2.2 * s), "#ffffff"),
            fill(circle(x + 18 * s, y - 2 * s, 2.2 * s), "#ffffff"),
            line(smooth([(x - 7 * s, y + 14 * s), (x, y + 19 * s), (x + 7 * s, y + 14 * s)], closed=False), colour, 3),
            fill(ellipse(x - 30 * s, y + 12 * s, 9 * s, 5 * s), "#ff9cc0", 0.7),
            fill(ellipse(x + 30 * s, y + 12 * s, 9 * s, 5 * s), "#ff9cc0", 0.7)]


def puppet(i):
    """A plush toy hugged against the doll's left hand (right of the picture)."""
    hx, hy = hand_centre("left")
    anchor = (hx + 10, hy + 20)
    return fit(grow(_puppet(i), 1.45, anchor), anchor)


def _puppet(i):
    hx, hy = hand_centre("left")
    x, y = hx + 34, hy + 70   # the toy's head centre
    if i == 0:   # teddy bear
        c = "#c98a4b"
        return [solid(circle(x - 40, y - 46, 22), c), solid(circle(x + 40, y - 46, 22), c),
                solid(ellipse(x, y + 100, 58, 62), c), solid(ellipse(x - 34, y + 154, 22, 18), c),
                solid(ellipse(x + 34, y + 154, 22, 18), c), fill(ellipse(x, y + 104, 34, 36), light(c, 0.35)),
                solid(ellipse(x, y, 60, 54), c), fill(ellipse(x, y + 18, 24, 18), light(c, 0.4)),
                fill(ellipse(x, y + 10, 8, 6), "#3b2347")] + _face(x, y - 8) + \
            [solid(heart(x, y + 60, 14), "#ff6f91", 3)]
    if i == 1:   # bunny
        c = "#ffffff"
        o = "#a08aa8"
        return [solid(ellipse(x - 24, y - 80, 16, 52, -8), c, outline=o),
                fill(ellipse(x - 24, y - 78, 7, 36, -8), "#ffb3d1"),
                solid(ellipse(x + 24, y - 80, 16, 52, 8), c, outline=o),
                fill(ellipse(x + 24, y - 78, 7, 36, 8), "#ffb3d1"),
                solid(ellipse(x, y + 96, 54, 58), c, outline=o), solid(ellipse(x, y, 56, 50), c, outline=o)] + \
            _face(x, y) + [fill(ellipse(x, y + 10, 6, 4), "#ff7eb6")]
    if i == 2:   # kitty
        c = "#ffb35c"
        ears = [solid(smooth([(x - 54, y - 10, "c"), (x - 44, y - 78, "c"), (x - 8, y - 44, "c")]), c),
                solid(smooth([(x + 54, y - 10, "c"), (x + 44, y - 78, "c"), (x + 8, y - 44, "c")]), c)]
        tail = [line(smooth([(x + 40, y + 130), (x + 92, y + 110), (x + 96, y + 50)], closed=False), ink(c), 24),
                line(smooth([(x + 40, y + 130), (x + 92, y + 110), (x + 96, y + 50)], closed=False), c, 14)]
        return tail + ears + [solid(ellipse(x, y + 100, 54, 58), c), solid(ellipse(x, y, 60, 52), c),
                              fill(ellipse(x, y + 104, 30, 34), "#fff1dc")] + _face(x, y) + \
            [line(Path().move((x - 62, y + 8)).line((x - 38, y + 10)), ink(c), 3),
             line(Path().move((x + 62, y + 8)).line((x + 38, y + 10)), ink(c), 3)]
    if i == 3:   # unicorn
        c = "#ffffff"
        o = "#a08aa8"
        horn = smooth([(x - 12, y - 46, "c"), (x + 4, y - 120, "c"), (x + 16, y - 46, "c")])
        mane = [solid(circle(x - 52 + 20 * k, y - 44 + abs(k - 2) * 6, 16), col, 4)
                for k, col in enumerate(["#ff9ec7", "#ffd23f", "#7bd389", "#5aa9ff", "#b18cff"])]
        return [solid(ellipse(x, y + 98, 54, 58), c, outline=o)] + mane + \
            [solid(ellipse(x, y, 58, 52), c, outline=o), solid(horn, "#ffd23f")] + _face(x, y + 4)
    if i == 4:   # duck
        c = "#ffe066"
        return [solid(ellipse(x + 6, y + 96, 62, 56), c), solid(ellipse(x + 50, y + 92, 26, 34, 30), dark(c, 0.1)),
                solid(circle(x, y, 54), c), solid(ellipse(x, y + 26, 30, 14), "#ff9f43"),
                fill(circle(x - 18, y - 8, 6), "#3b2347"), fill(circle(x + 18, y - 8, 6), "#3b2347"),
                fill(ellipse(x - 34, y + 8, 9, 5), "#ff9cc0", 0.7), fill(ellipse(x + 34, y + 8, 9, 5), "#ff9cc0", 0.7),
                solid(ellipse(x - 30, y + 150, 24, 12), "#ff9f43"), solid(ellipse(x + 30, y + 150, 24, 12), "#ff9f43")]
    # 5: little dinosaur
    c = "#7bd389"
    spikes = [solid(smooth([(x + 40 + 16 * k, y - 30 + 40 * k, "c"), (x + 74 + 16 * k, y - 36 + 40 * k, "c"),
                            (x + 52 + 16 * k, y + 2 + 40 * k, "c")]), "#ffd23f", 4) for k in range(3)]
    tail = [solid(smooth([(x + 30, y + 110), (x + 110, y + 150, "c"), (x + 40, y + 150)]), c)]
    return spikes + tail + [solid(ellipse(x, y + 98, 56, 58), c), fill(ellipse(x, y + 104, 32, 38), "#d9f5c4"),
                            solid(ellipse(x, y, 62, 52), c)] + _face(x, y) + \
        [fill(circle(x - 10, y + 24, 3), ink(c)), fill(circle(x + 10, y + 24, 3), ink(c))]


PUPPETS = ["teddy", "bunny", "kitty", "unicorn", "duck", "dino"]
# The themes each is worn for (tables.THEMES), by name.
PUPPET_THEMES = {
    "teddy": ["sleepover"],
    "bunny": ["garden", "sleepover"],
    "kitty": ["sleepover"],
    "unicorn": ["fairy tale"],
    "duck": ["rain", "beach"],
    "dino": ["school"],
}


# ---------------------------------------------------------------- wings

WING_ROOT = (430.0, 790.0)   # where the right-hand wing meets the back


def _wing_pair(shapes_right):
    return fit(transform(shapes_right, mirror_x()) + shapes_right, (CX, WING_ROOT[1]))


def wings(i):
    rx, ry = WING_ROOT
    if i == 0:   # white angel wings, layered feathers
        out = []
        for k, (dx, dy, sc) in enumerate(((0, 0, 1.0), (10, 40, 0.82), (20, 80, 0.64))):
            w = smooth([(rx, ry + dy), (rx + 120 * sc + dx, ry - 200 * sc + dy), (rx + 330 * sc + dx, ry - 260 * sc + dy),
                        (rx + 350 * sc + dx, ry - 120 * sc + dy), (rx + 300 * sc + dx, ry + 40 * sc + dy),
                        (rx + 200 * sc + dx, ry + 160 * sc + dy), (rx + 60, ry + 120 + dy)])
            out.append(solid(w, "#ffffff" if k % 2 == 0 else "#f1ecff", outline="#a99bc4"))
        return _wing_pair(out)
    if i == 1:   # fairy wings, see-through blue
        upper = smooth([(rx, ry), (rx + 120, ry - 260), (rx + 320, ry - 300), (rx + 340, ry - 160), (rx + 160, ry + 10)])
        lower = smooth([(rx, ry + 20), (rx + 200, ry + 60), (rx + 260, ry + 220), (rx + 150, ry + 280), (rx + 40, ry + 160)])
        out = [Shape(upper, fill="#9fe3ff", stroke="#4aa8d8", width=6, opacity=0.85),
               Shape(lower, fill="#c6b3ff", stroke="#7c62d0", width=6, opacity=0.85),
               line(smooth([(rx + 20, ry), (rx + 160, ry - 150), (rx + 300, ry - 220)], closed=False), "#ffffff", 4),
               line(smooth([(rx + 20, ry + 30), (rx + 140, ry + 120), (rx + 200, ry + 220)], closed=False), "#ffffff", 4),
               solid(star(rx + 250, ry - 180, 18), "#ffffff", 3, outline="#4aa8d8")]
        return _wing_pair(out)
    if i == 2:   # butterfly
        upper = smooth([(rx, ry), (rx + 100, ry - 280), (rx + 330, ry - 330), (rx + 350, ry - 120), (rx + 170, ry + 20)])
        lower = smooth([(rx, ry + 20), (rx + 240, ry + 50), (rx + 290, ry + 230), (rx + 160, ry + 300), (rx + 40, ry + 170)])
        out = [solid(upper, "#ff9f43"), solid(lower, "#ff6fa8"),
               solid(circle(rx + 240, ry - 190, 46), "#ffe066", 5), solid(circle(rx + 240, ry - 190, 20), "#3b2347", 4),
               solid(circle(rx + 180, ry + 170, 32), "#ffe066", 5), fill(circle(rx + 290, ry - 80, 14), "#ffffff"),
               fill(circle(rx + 120, ry - 80, 12), "#ffffff")]
        return _wing_pair(out)
    if i == 3:   # cute bat wings
        c = "#7b5cc9"
        pts = [(rx, ry - 20), (rx + 120, ry - 170), (rx + 300, ry - 230, "c"), (rx + 330, ry - 60, "c"),
               (rx + 260, ry - 40), (rx + 230, ry + 60, "c"), (rx + 160, ry + 20), (rx + 110, ry + 120, "c"),
               (rx + 40, ry + 60)]
        out = [solid(smooth(pts), c),
               line(smooth([(rx + 40, ry), (rx + 150, ry - 100), (rx + 300, ry - 220)], closed=False), dark(c, 0.3), 5),
               solid(heart(rx + 180, ry - 90, 22), "#ff9cc8", 4)]
        return _wing_pair(out)
    if i == 4:   # round bee wings
        out = [Shape(ellipse(rx + 150, ry - 120, 150, 100, -30), fill="#e9f7ff", stroke="#7fb8e0", width=6, opacity=0.9),
               Shape(ellipse(rx + 120, ry + 60, 100, 70, 20), fill="#e9f7ff", stroke="#7fb8e0", width=6, opacity=0.9),
               line(smooth([(rx + 20, ry - 10), (rx + 150, ry - 120), (rx + 250, ry - 180)], closed=False), "#b9dcf2", 4),
               fill(circle(rx + 200, ry - 170, 12), "#ffffff")]
        return _wing_pair(out)
    # 5: golden star wings
    c = "#ffd23f"
    out = [solid(smooth([(rx, ry), (rx + 90, ry - 220), (rx + 280, ry - 320), (rx + 360, ry - 200),
                         (rx + 320, ry - 40), (rx + 200, ry + 120), (rx + 40, ry + 110)]), c),
           solid(star(rx + 230, ry - 170, 50), "#ffffff", 4, outline="#e0a010"),
           solid(star(rx + 150, ry + 10, 30), "#ffffff", 4, outline="#e0a010"),
           solid(star(rx + 300, ry - 40, 22), "#fff3b0", 3, outline="#e0a010")]
    return _wing_pair(out)


WINGS = ["angel", "fairy", "butterfly", "bat", "bee", "golden stars"]
# The themes each is worn for (tables.THEMES), by name.
WING_THEMES = {
    "angel": ["fairy tale"],
    "fairy": ["fairy tale", "garden"],
    "butterfly": ["garden"],
    "bat": ["party"],
    "bee": ["garden"],
    "golden stars": ["space", "pop star"],
}


# ---------------------------------------------------------------- tails

TAIL_ROOT = (470.0, 1070.0)   # behind the hips


def _tube(pts, width, colour):
    p = smooth(pts, closed=False)
    return [line(p, ink(colour), width + 12), line(p, colour, width)]


def tail(i):
    return fit(grow(_tail(i), 1.2, TAIL_ROOT), TAIL_ROOT)


def _tail(i):
    x, y = TAIL_ROOT
    if i == 0:   # black cat tail with a bow
        c = "#3d3140"
        return _tube([(x, y), (x + 180, y + 40), (x + 250, y - 60), (x + 230, y - 200), (x + 280, y - 270)], 34, c) + \
            [solid(heart(x + 200, y + 20, 22), "#ff6fa8", 4)]
    if i == 1:   # fox tail with a white tip
        c = "#ff8c3a"
        body = smooth([(x, y - 20), (x + 140, y - 80), (x + 260, y - 200), (x + 300, y - 300, "c"), (x + 320, y - 160),
                       (x + 250, y + 20), (x + 100, y + 50)])
        tip = smooth([(x + 262, y - 196), (x + 300, y - 300, "c"), (x + 318, y - 170)])
        return [solid(body, c), solid(tip, "#ffffff", outline=ink(c))]
    if i == 2:   # dinosaur tail with spikes
        c = "#6fcf7f"
        body = smooth([(x, y - 40), (x + 160, y - 20), (x + 300, y + 40, "c"), (x + 160, y + 70), (x, y + 50)])
        spikes = [solid(smooth([(x + 60 + 60 * k, y - 36 + 14 * k, "c"), (x + 84 + 60 * k, y - 80 + 20 * k, "c"),
                                (x + 108 + 60 * k, y - 30 + 16 * k, "c")]), "#ffd23f", 4) for k in range(4)]
        return spikes + [solid(body, c)]
    if i == 3:   # unicorn tail, rainbow locks
        out = []
        for k, col in enumerate(["#ff9ec7", "#ffd23f", "#7bd389", "#5aa9ff", "#b18cff"]):
            out += _tube([(x, y - 10 + 8 * k), (x + 120, y - 40 + 18 * k), (x + 200, y + 40 + 30 * k),
                          (x + 170, y + 160 + 26 * k)], 22, col)
        return out
    if i == 4:   # little devil tail with a heart tip
        c = "#e8394a"
        return _tube([(x, y), (x + 160, y + 30), (x + 230, y - 40), (x + 200, y - 140)], 18, c) + \
            [solid(heart(x + 200, y - 170, 34), c)]
    # 5: fluffy squirrel tail
    c = "#b9733f"
    body = smooth([(x, y), (x + 110, y - 60), (x + 200, y - 260), (x + 310, y - 330), (x + 330, y - 200),
                   (x + 260, y - 150), (x + 250, y - 20), (x + 140, y + 60)])
    return [solid(body, c), line(smooth([(x + 130, y - 20), (x + 210, y - 160), (x + 290, y - 270)], closed=False),
                                 light(c, 0.35), 10)]


TAILS = ["cat", "fox", "dino", "unicorn", "devil", "squirrel"]
# The themes each is worn for (tables.THEMES), by name.
TAIL_THEMES = {
    "cat": ["sleepover"],
    "fox": ["garden", "snow"],
    "dino": ["school"],
    "unicorn": ["fairy tale"],
    "devil": ["party"],
    "squirrel": ["garden"],
}


def items():
    return {
        "bag": [{"picture": bag(i), "icon": bag_body(i), "name": n} for i, n in enumerate(BAGS)],
        "glasses": [{"picture": glasses(i), "name": n} for i, n in enumerate(GLASSES)],
        "puppet": [{"picture": puppet(i), "name": n} for i, n in enumerate(PUPPETS)],
        "wings": [{"picture": wings(i), "name": n} for i, n in enumerate(WINGS)],
        "tail": [{"picture": tail(i), "name": n} for i, n in enumerate(TAILS)],
    }

