"""Bags, glasses, plush toys, wings and tails."""

import math

from body import CX, EYE_DX, EYE_Y, hand_centre
from svgkit import (Path, Shape, bbox, circle, dark, ellipse, fill, flower, heart, ink, light, line,
                    mirror_x, rotate, rrect, scale, smooth, solid, star, transform)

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


HELD_BAGS = (1, 4, 7, 8)   # held in the hand; the others hang from a cross-body strap


def bag(i):
    """Cross-body bags hang at the doll's right hip, the others from her right hand."""
    if i in HELD_BAGS:   # shrunk where a raised arm would carry it out of the frame
        hx, hy = hand_centre("right")
        return fit(grow(_bag(i), 1.25, (hx, hy + 40)), (hx, hy))
    return _bag(i)[:2] + bag_body(i)


def bag_body(i):
    """The bag without its cross-body strap (what its icon shows)."""
    if i in HELD_BAGS:
        return bag(i)
    return grow(_bag(i)[2:], 1.3, (262, 1030))


def _bag(i):
    if i >= 6:
        return _more_bags(i)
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


def _more_bags(i):
    """The bags after the first six, drawn the same way."""
    hx, hy = hand_centre("right")
    if i == 6:   # school satchel with a buckled flap
        c = "#d8614e"
        return _strap("#8a4b32", (236, 1030)) + [
            solid(rrect(170, 1030, 160, 130, 18), c),
            solid(smooth([(170, 1040, "c"), (330, 1040, "c"), (330, 1096), (250, 1116), (170, 1096)]), dark(c, 0.12)),
            solid(rrect(236, 1090, 28, 36, 6), "#ffd23f", 4),
            line(Path().move((186, 1140)).line((314, 1140)), dark(c, 0.3), 4)]
    if i == 7:   # sports bag with a stripe, in the hand
        c = "#4f7df0"
        y = hy + 86
        shapes = _handle(hx - 40, hx + 40, y + 6, dark(c, 0.3), 9)
        return shapes + [solid(rrect(hx - 96, y, 192, 104, 46), c),
                         fill(rrect(hx - 96, y + 40, 192, 22, 4), "#ffffff"),
                         solid(star(hx, y + 51, 22), "#ffd23f", 4),
                         solid(circle(hx - 96, y + 52, 14), dark(c, 0.2), 4),
                         solid(circle(hx + 96, y + 52, 14), dark(c, 0.2), 4)]
    if i == 8:   # pirate's pouch of gold coins, in the hand
        c = "#9b6a3f"
        y = hy + 70
        pouch = smooth([(hx - 30, y + 12, "c"), (hx + 30, y + 12, "c"), (hx + 84, y + 90), (hx + 66, y + 146),
                        (hx, y + 160), (hx - 66, y + 146), (hx - 84, y + 90)])
        coins = [solid(circle(hx + dx, y + dy, 18), "#ffd23f", 4, outline="#c98a16")
                 for dx, dy in ((-22, 4), (18, -2), (0, -14))]
        return _handle(hx - 30, hx + 30, y + 14, "#e8c48a", 7) + coins + [
            solid(pouch, c), line(smooth([(hx - 40, y + 26), (hx, y + 34), (hx + 40, y + 26)], closed=False),
                                  "#e8c48a", 8),
            fill(circle(hx + 30, y + 100, 10), "#ffd23f")]
    if i == 9:   # raindrop purse
        c = "#4fb6f0"
        drop = smooth([(250, 1010, "c"), (300, 1080), (300, 1120), (250, 1160), (200, 1120), (200, 1080)])
        return _strap("#ffe066", (250, 1016)) + [solid(drop, c),
                                                 fill(ellipse(226, 1100, 10, 22, 20), "#ffffff", 0.7),
                                                 fill(circle(268, 1134, 6), "#ffffff", 0.7)]
    if i == 10:  # mitten bag with a fluffy cuff
        c = "#e8394a"
        mitten = smooth([(196, 1060, "c"), (300, 1060, "c"), (310, 1120), (292, 1170), (240, 1176), (206, 1150),
                         (176, 1130), (172, 1100), (196, 1104)])
        return _strap("#ffffff", (248, 1030)) + [
            solid(mitten, c), solid(rrect(188, 1030, 124, 40, 18), "#ffffff", outline="#b9cfe8"),
            solid(star(262, 1118, 18, 8, 6), "#ffffff", 3)]
    # 11: scallop shell purse
    c = "#ffa8c2"
    shell = smooth([(250, 1150, "c"), (176, 1080), (196, 1030), (250, 1012), (304, 1030), (324, 1080)])
    shapes = _strap("#6fd6ff", (250, 1016)) + [solid(shell, c)]
    for dx in (-44, -18, 18, 44):
        shapes.append(line(Path().move((250, 1144)).line((250 + dx * 1.5, 1040 - abs(dx) * 0.5)), dark(c, 0.2), 4))
    return shapes + [solid(circle(250, 1146, 12), "#fff3b0", 4)]


BAGS = ["heart bag", "flower basket", "star purse", "strawberry bag", "heart tote", "cat purse",
        "school satchel", "sports bag", "coin pouch", "raindrop purse", "mitten bag", "shell purse"]
# The themes each is worn for (tables.THEMES), by name.
BAG_THEMES = {
    "heart bag": ["party"],
    "flower basket": ["garden", "fairytale"],
    "star purse": ["space", "popstar"],
    "strawberry bag": ["garden"],
    "heart tote": ["school", "beach"],
    "cat purse": ["sleepover"],
    "school satchel": ["school"],
    "sports bag": ["sport"],
    "coin pouch": ["pirates"],
    "raindrop purse": ["rain"],
    "mitten bag": ["snow"],
    "shell purse": ["beach", "pirates"],
}


# ---------------------------------------------------------------- glasses

def _frames(lens, frame, width=9, tint=None, tint_opacity=0.55, arms=True, bridge=True,
            eyes=(CX - EYE_DX, CX + EYE_DX)):
    """lens(x) gives a lens path centred on the eye at x."""
    shapes = []
    for x in eyes:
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
    if i >= 6:
        return _more_glasses(i)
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


def _goggle_strap(y0, y1, colour, width):
    """A goggle strap from the frames' sides round to the back of the head."""
    shapes = []
    for s in (-1, 1):
        a = Path().move((CX + s * (EYE_DX + 60), y0)).line((CX + s * 250, y1))
        shapes += [line(a, ink(colour, 0.3), width + 5), line(a, colour, width)]
    return shapes


def _more_glasses(i):
    """The glasses after the first six, from the same frames."""
    if i == 6:   # swimming goggles
        return _goggle_strap(EYE_Y, EYE_Y - 10, "#2ec4b6", 16) + \
            _frames(lambda x: ellipse(x, EYE_Y + 4, 66, 52), "#2ec4b6", width=14, tint="#bff3ff",
                    tint_opacity=0.5, arms=False)
    if i == 7:   # pirate's eye patch on a cord
        cord = Path().move((CX - 250, EYE_Y - 150)).line((CX + EYE_DX - 30, EYE_Y - 40))
        back = Path().move((CX + EYE_DX + 60, EYE_Y - 10)).line((CX + 250, EYE_Y - 30))
        return [line(cord, "#2e2a3a", 8), line(back, "#2e2a3a", 8)] + \
            _frames(lambda x: ellipse(x, EYE_Y + 4, 70, 58), "#2e2a3a", tint="#2e2a3a", tint_opacity=1.0,
                    arms=False, bridge=False, eyes=(CX + EYE_DX,)) + \
            [solid(star(CX + EYE_DX, EYE_Y + 2, 18), "#ffffff", 3, outline="#9c98a8")]
    if i == 8:   # ski goggles, one wide mirrored lens
        lens = rrect(CX - EYE_DX - 82, EYE_Y - 58, 2 * EYE_DX + 164, 124, 56)
        return _goggle_strap(EYE_Y - 4, EYE_Y - 16, "#e8394a", 22) + \
            _frames(lambda x: lens, "#e8394a", width=16, tint="#ffb35c", tint_opacity=0.8, arms=False,
                    bridge=False, eyes=(CX,)) + \
            [line(Path().move((CX - 120, EYE_Y + 30)).line((CX - 60, EYE_Y - 34)), "#ffffff", 12, 0.6)]
    if i == 9:   # square school specs
        return _frames(lambda x: rrect(x - 68, EYE_Y - 44, 136, 100, 18), "#3a62d6", tint="#ffffff",
                       tint_opacity=0.25)
    if i == 10:  # flower shades
        return _frames(lambda x: flower(x, EYE_Y + 4, 80, 6), "#ff7eb6", tint="#ffe066", tint_opacity=0.6)
    # 11: raindrop specs
    def drop(x):
        return smooth([(x, EYE_Y - 70, "c"), (x + 56, EYE_Y), (x + 50, EYE_Y + 44), (x, EYE_Y + 66),
                       (x - 50, EYE_Y + 44), (x - 56, EYE_Y)])
    return _frames(drop, "#4fb6f0", tint="#d6f0ff", tint_opacity=0.45)


GLASSES = ["round red", "heart shades", "star glasses", "cat-eye", "cool shades", "rainbow rims",
           "swim goggles", "eye patch", "ski goggles", "square specs", "flower shades", "raindrop specs"]
# The themes each is worn for (tables.THEMES), by name.
GLASSES_THEMES = {
    "round red": ["school"],
    "heart shades": ["beach", "popstar"],
    "star glasses": ["space", "party"],
    "cat-eye": ["popstar"],
    "cool shades": ["beach", "sport"],
    "rainbow rims": ["rain", "party"],
    "swim goggles": ["sport", "beach"],
    "eye patch": ["pirates"],
    "ski goggles": ["snow", "sport"],
    "square specs": ["school"],
    "flower shades": ["garden", "party"],
    "raindrop specs": ["rain"],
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
    if i >= 6:
        return _more_puppets(i, x, y)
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


def _more_puppets(i, x, y):
    """The toys after the first six, head centred on (x, y) like theirs."""
    if i == 6:   # parrot
        c = "#e8413c"
        tail = [solid(ellipse(x + 10 + 18 * k, y + 170, 14, 46, -10 + 14 * k), col, 4)
                for k, col in enumerate(["#3a62d6", "#ffd93b", "#3fae5a"])]
        return tail + [solid(ellipse(x, y + 96, 52, 62), c), solid(ellipse(x + 34, y + 100, 26, 50, -16), "#3a62d6"),
                       solid(ellipse(x, y, 54, 50), c),
                       solid(smooth([(x - 16, y + 6), (x + 16, y + 6), (x, y + 50, "c")]), "#ffd93b", 4)] + \
            _face(x, y - 14, 0.9)[:4]
    if i == 7:   # penguin with a scarf
        c = "#2e2a3a"
        return [solid(ellipse(x, y + 96, 58, 64), c), fill(ellipse(x, y + 104, 38, 50), "#ffffff"),
                solid(ellipse(x, y, 56, 50), c), fill(ellipse(x, y + 6, 40, 32), "#ffffff"),
                solid(rrect(x - 52, y + 40, 104, 24, 10), "#5bb8f5", 4),
                solid(rrect(x + 20, y + 50, 24, 60, 8), "#5bb8f5", 4),
                solid(smooth([(x - 12, y + 14), (x + 12, y + 14), (x, y + 30, "c")]), "#ff9a2e", 4),
                solid(ellipse(x - 28, y + 160, 22, 10), "#ff9a2e", 4),
                solid(ellipse(x + 28, y + 160, 22, 10), "#ff9a2e", 4)] + _face(x, y - 8, 0.8)[:4]
    if i == 8:   # frog
        c = "#6cc95e"
        eyes = [solid(circle(x + dx, y - 40, 24), c) for dx in (-30, 30)]
        return eyes + [solid(ellipse(x, y + 98, 56, 58), c), fill(ellipse(x, y + 106, 34, 38), "#d9f5c4"),
                       solid(ellipse(x, y + 6, 66, 46), c),
                       solid(ellipse(x - 40, y + 150, 26, 14), c), solid(ellipse(x + 40, y + 150, 26, 14), c)] + \
            _face(x, y - 36, 1.85)[:4] + _face(x, y + 4)[4:]
    if i == 9:   # plush football with a smile
        c = "#ffffff"
        o = "#6b6478"
        patches = [solid(star(x + dx, y + 60 + dy, 22, 18, 5, -90, False), "#2e2a3a", 3)
                   for dx, dy in ((0, -70), (-70, -12), (70, -12), (-44, 64), (44, 64))]
        return [solid(circle(x, y + 60, 96), c, outline=o)] + patches + _face(x, y + 52, 1.5)
    if i == 10:  # little alien with one big eye
        c = "#9bd84a"
        return [line(smooth([(x, y - 40), (x + 14, y - 90), (x + 34, y - 110)], closed=False), ink(c), 8),
                solid(circle(x + 34, y - 112, 16), "#ff7fc0", 4),
                solid(ellipse(x, y + 100, 50, 58), c), solid(ellipse(x - 50, y + 90, 16, 36, 20), c),
                solid(ellipse(x, y, 64, 54), c), solid(circle(x, y - 4, 30), "#ffffff", 4),
                fill(circle(x + 4, y - 2, 16), "#3b2347"), fill(circle(x + 10, y - 10, 5), "#ffffff"),
                line(smooth([(x - 12, y + 30), (x, y + 38), (x + 12, y + 30)], closed=False), ink(c), 4),
                solid(ellipse(x - 26, y + 156, 22, 12), c), solid(ellipse(x + 26, y + 156, 22, 12), c)]
    # 11: wise owl
    c = "#b9733f"
    ears = [solid(smooth([(x + s * 56, y - 20, "c"), (x + s * 52, y - 76, "c"), (x + s * 20, y - 44, "c")]), c)
            for s in (-1, 1)]
    return ears + [solid(ellipse(x, y + 96, 60, 64), c), fill(ellipse(x, y + 104, 36, 46), "#ffe7c2"),
                   solid(ellipse(x - 56, y + 96, 18, 44, 14), dark(c, 0.15)),
                   solid(ellipse(x + 56, y + 96, 18, 44, -14), dark(c, 0.15)),
                   solid(ellipse(x, y, 62, 54), c),
                   solid(circle(x - 24, y - 4, 22), "#ffffff", 4), solid(circle(x + 24, y - 4, 22), "#ffffff", 4),
                   fill(circle(x - 22, y - 2, 10), "#3b2347"), fill(circle(x + 22, y - 2, 10), "#3b2347"),
                   solid(smooth([(x - 10, y + 18), (x + 10, y + 18), (x, y + 36, "c")]), "#ffd93b", 4)]


PUPPETS = ["teddy", "bunny", "kitty", "unicorn", "duck", "dino",
           "parrot", "penguin", "frog", "football", "alien", "owl"]
# The themes each is worn for (tables.THEMES), by name.
PUPPET_THEMES = {
    "teddy": ["sleepover"],
    "bunny": ["garden", "sleepover"],
    "kitty": ["sleepover"],
    "unicorn": ["fairytale"],
    "duck": ["rain", "beach"],
    "dino": ["school"],
    "parrot": ["pirates"],
    "penguin": ["snow"],
    "frog": ["rain", "garden"],
    "football": ["sport", "beach"],
    "alien": ["space"],
    "owl": ["school", "sleepover"],
}


# ---------------------------------------------------------------- wings

WING_ROOT = (430.0, 790.0)   # where the right-hand wing meets the back


def _wing_pair(shapes_right):
    return fit(transform(shapes_right, mirror_x()) + shapes_right, (CX, WING_ROOT[1]))


def wings(i):
    rx, ry = WING_ROOT
    if i >= 6:
        return _wing_pair(_more_wings(i, rx, ry))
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


def _more_wings(i, rx, ry):
    """The right-hand wing of the pairs after the first six."""
    if i == 6:   # dragonfly: two long see-through wings
        out = []
        for k, (a, length) in enumerate(((-24, 360), (14, 320))):
            w = transform([Shape(ellipse(rx + length / 2, ry, length / 2, 52), fill="#d6f7ef", stroke="#3fae8a",
                                 width=6, opacity=0.85)], rotate(a, rx, ry))
            vein = transform([line(Path().move((rx + 20, ry)).line((rx + length - 40, ry)), "#7fd6bd", 4)],
                             rotate(a, rx, ry))
            out += w + vein
        return out
    if i == 7:   # icy snowflake wings
        upper = smooth([(rx, ry), (rx + 110, ry - 250), (rx + 300, ry - 300), (rx + 330, ry - 150),
                        (rx + 170, ry + 20)])
        lower = smooth([(rx, ry + 20), (rx + 210, ry + 50), (rx + 250, ry + 200), (rx + 130, ry + 250),
                        (rx + 40, ry + 150)])
        out = [Shape(upper, fill="#cdeaff", stroke="#6aa8e0", width=6, opacity=0.9),
               Shape(lower, fill="#cdeaff", stroke="#6aa8e0", width=6, opacity=0.9)]
        for x, y, r in ((rx + 220, ry - 170, 40), (rx + 140, ry + 130, 30), (rx + 300, ry - 80, 20)):
            out.append(solid(star(x, y, r, r * 0.4, 6), "#ffffff", 3, outline="#6aa8e0"))
        return out
    if i == 8:   # rainbow wings, one band per colour
        out = []
        for k, col in enumerate(["#e8413c", "#ff9a2e", "#ffd93b", "#3fae5a", "#3a62d6", "#8e5ad8"]):
            g = 1.0 - 0.13 * k
            out.append(solid(smooth([(rx, ry + 40 * g), (rx + 60 * g, ry - 230 * g), (rx + 260 * g, ry - 300 * g),
                                     (rx + 340 * g, ry - 120 * g), (rx + 220 * g, ry + 80 * g)]), col, 4))
        return out
    if i == 9:   # rocket jet pack with a flame
        c = "#c8ced8"
        x = rx + 190   # beside the arm, where it shows
        return [line(Path().move((rx, ry - 40)).line((x, ry - 40)), "#6b6478", 24),
                solid(smooth([(x - 30, ry + 150, "c"), (x + 30, ry + 150, "c"), (x + 18, ry + 230), (x, ry + 290),
                              (x - 18, ry + 230)]), "#ff9a2e", 5),
                fill(smooth([(x - 14, ry + 150, "c"), (x + 14, ry + 150, "c"), (x, ry + 230)]), "#ffd93b"),
                solid(rrect(x - 46, ry - 140, 92, 300, 30), c),
                solid(smooth([(x - 46, ry - 120, "c"), (x, ry - 230), (x + 46, ry - 120, "c")]), "#e8413c"),
                solid(smooth([(x + 46, ry + 60, "c"), (x + 96, ry + 140, "c"), (x + 46, ry + 150, "c")]), "#e8413c"),
                solid(circle(x, ry - 50, 22), "#5bb8f5", 5)]
    if i == 10:  # ladybird wing cases
        c = "#e8413c"
        case = smooth([(rx, ry - 60), (rx + 120, ry - 200), (rx + 280, ry - 160), (rx + 320, ry + 10),
                       (rx + 220, ry + 200), (rx + 60, ry + 160)])
        spots = [fill(circle(rx + dx, ry + dy, r), "#2e2a3a")
                 for dx, dy, r in ((120, -100, 30), (230, -60, 26), (110, 60, 28), (220, 90, 22))]
        return [solid(case, c)] + spots
    # 11: heart wings
    c = "#ff7fc0"
    return [solid(transform([Shape(heart(rx + 220, ry - 190, 136), c)], rotate(20, rx + 220, ry - 190))[0].path, c),
            solid(transform([Shape(heart(rx + 150, ry + 40, 66), c)], rotate(30, rx + 150, ry + 40))[0].path,
                  "#ffd6e8", 4),
            fill(circle(rx + 280, ry - 250, 18), "#ffffff")]


WINGS = ["angel", "fairy", "butterfly", "bat", "bee", "golden stars",
         "dragonfly", "snowflake", "rainbow", "jet pack", "ladybird", "hearts"]
# The themes each is worn for (tables.THEMES), by name.
WING_THEMES = {
    "angel": ["fairytale"],
    "fairy": ["fairytale", "garden"],
    "butterfly": ["garden"],
    "bat": ["party"],
    "bee": ["garden"],
    "golden stars": ["space", "popstar"],
    "dragonfly": ["garden"],
    "snowflake": ["snow", "fairytale"],
    "rainbow": ["rain", "party"],
    "jet pack": ["space", "sport"],
    "ladybird": ["garden"],
    "hearts": ["party", "popstar"],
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
    if i >= 6:
        return _more_tails(i, x, y)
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


def _more_tails(i, x, y):
    """The tails after the first six, from the same root."""
    if i == 6:   # mermaid's fish tail with a fin
        c = "#2ec4b6"
        fin = smooth([(x + 230, y - 150), (x + 330, y - 250, "c"), (x + 300, y - 150), (x + 360, y - 90, "c")])
        return [solid(fin, light(c, 0.3))] + _tube([(x, y), (x + 150, y + 20), (x + 250, y - 60), (x + 260, y - 140)],
                                                   44, c) + \
            [fill(circle(x + 120 + 40 * k, y + 10 - 30 * k, 10), light(c, 0.5)) for k in range(3)]
    if i == 7:   # thin mouse tail with a curl
        return _tube([(x, y), (x + 140, y + 40), (x + 230, y - 20), (x + 200, y - 110), (x + 140, y - 80),
                      (x + 170, y - 40)], 12, "#ffb3d1")
    if i == 8:   # lion tail with a tuft
        c = "#e8b04a"
        tuft = smooth([(x + 250, y - 150), (x + 300, y - 240, "c"), (x + 290, y - 170), (x + 340, y - 200, "c"),
                       (x + 300, y - 130)])
        return _tube([(x, y), (x + 170, y + 30), (x + 260, y - 60), (x + 262, y - 150)], 22, c) + \
            [solid(tuft, "#b9733f")]
    if i == 9:   # dragon tail with a spade tip
        c = "#8e5ad8"
        spade = smooth([(x + 250, y - 160), (x + 300, y - 250, "c"), (x + 340, y - 170), (x + 290, y - 150, "c")])
        spikes = [solid(star(sx, sy, 22, 10, 3), "#ffd93b", 4)
                  for sx, sy in ((x + 110, y + 4), (x + 200, y - 2), (x + 266, y - 64))]   # along the top
        return spikes + _tube([(x, y), (x + 170, y + 30), (x + 270, y - 40), (x + 290, y - 150)], 30, c) + \
            [solid(spade, c)]
    if i == 10:  # round fluffy bunny tail: a cluster of puffs, outlined round the outside only
        cx, cy = x + 170, y + 10
        puffs = [(cx, cy, 50)] + [(cx + 46 * math.cos(k * math.pi / 4), cy + 46 * math.sin(k * math.pi / 4), 32)
                                  for k in range(8)]
        return [solid(circle(px, py, r), "#ffffff", 8, outline="#a99bc4") for px, py, r in puffs] + \
            [fill(circle(px, py, r), "#ffffff") for px, py, r in puffs] + \
            [fill(circle(cx + 14, cy - 14, 30), "#f4eefa")]
    # 11: curly monkey tail
    return _tube([(x, y), (x + 160, y + 60), (x + 280, y - 20), (x + 290, y - 160), (x + 200, y - 210),
                  (x + 150, y - 140), (x + 210, y - 100)], 22, "#9b6a3f")


TAILS = ["cat", "fox", "dino", "unicorn", "devil", "squirrel",
         "mermaid", "mouse", "lion", "dragon", "bunny puff", "monkey"]
# The themes each is worn for (tables.THEMES), by name.
TAIL_THEMES = {
    "cat": ["sleepover"],
    "fox": ["garden", "snow"],
    "dino": ["school"],
    "unicorn": ["fairytale"],
    "devil": ["party"],
    "squirrel": ["garden"],
    "mermaid": ["beach", "fairytale"],
    "mouse": ["school", "sleepover"],
    "lion": ["sport"],
    "dragon": ["fairytale", "pirates"],
    "bunny puff": ["garden", "sleepover"],
    "monkey": ["pirates"],
}


def items():
    return {
        "bag": [{"picture": bag(i), "icon": bag_body(i), "name": n} for i, n in enumerate(BAGS)],
        "glasses": [{"picture": glasses(i), "name": n} for i, n in enumerate(GLASSES)],
        "puppet": [{"picture": puppet(i), "name": n} for i, n in enumerate(PUPPETS)],
        "wings": [{"picture": wings(i), "name": n} for i, n in enumerate(WINGS)],
        "tail": [{"picture": tail(i), "name": n} for i, n in enumerate(TAILS)],
    }

