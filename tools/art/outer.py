"""Coats: one picture each, sleeves included (they cover any garment sleeve)."""

import patterns as pt
from body import ELBOW_T, both_arms
from svgkit import (Path, Shape, circle, dark, fill, heart, ink, light, line, mirror_x, rrect,
                    smooth, solid, star, sym, transform)


def coat_sleeves(colour, cuff, extra=17.0, t1=1.0, pattern=None, details=None):
    """Both coat sleeves (doll's right, doll's left), each along its own arm;
    details(limb) adds shapes drawn along the arm."""
    def sleeve(limb):
        path = limb.piece(-0.05, t1, extra, cap0=True)
        shapes = [fill(path, colour)]
        if pattern:
            shapes += pattern(path)
        shapes.append(Shape(path, stroke=ink(colour), width=6))
        if cuff:
            shapes.append(solid(limb.piece(t1 - 0.1, t1, extra + 3), cuff, 5))
        # a soft crease at the elbow, on sleeves that reach it
        if t1 > ELBOW_T + 0.04:
            a, b = limb.side(ELBOW_T, 6), limb.side(ELBOW_T + 0.04, -14)
            shapes.append(line(Path().move(a).line(b), dark(colour, 0.3), 4))
        if details:
            shapes += details(limb)
        return shapes
    return both_arms(sleeve)


BODY_HALF = [(452, 660, "c"), (502, 674), (546, 700), (560, 760), (546, 860), (534, 935)]


def closed_coat(colour, hem_y, hem_x, pattern=None, details=()):
    half = [(400, 706)] + BODY_HALF + [(hem_x, hem_y, "c"), (400, hem_y + 8)]
    path = smooth(sym(half))
    shapes = [fill(path, colour)]
    if pattern:
        shapes += pattern(path)
    shapes.append(Shape(path, stroke=ink(colour), width=6))
    return shapes + list(details)


def open_panel(colour, hem_y, hem_x, gap=24.0, lapel=None, pattern=None):
    """The right-hand front panel of an open coat (mirrored for the other)."""
    pts = BODY_HALF + [(hem_x, hem_y, "c"), (400 + gap, hem_y + 6, "c"), (400 + gap + 2, 900),
                       (400 + gap + 16, 760), (446, 700)]
    path = smooth(pts)
    shapes = [fill(path, colour)]
    if pattern:
        shapes += pattern(path)
    shapes.append(Shape(path, stroke=ink(colour), width=6))
    if lapel:
        shapes.append(solid(smooth([(448, 666, "c"), (470, 690), (480, 760), (440 + gap, 830, "c"),
                                    (400 + gap + 12, 760), (446, 702)]), lapel, 5))
    return shapes


def coat(i):
    if i == 0:   # yellow raincoat with buttons
        c = "#ffd23f"
        body = closed_coat(c, 1236, 574, details=[solid(circle(400, 780 + k * 110, 12), "#3d8bff", 4) for k in range(4)]
                           + [line(Path().move((400, 706)).line((400, 1240)), dark(c, 0.35), 4),
                              solid(rrect(444, 1060, 76, 60, 12), light(c, 0.2), 4),
                              solid(rrect(280, 1060, 76, 60, 12), light(c, 0.2), 4)])
        sl = coat_sleeves(c, "#3d8bff")
    elif i == 1:   # denim jacket, open, with a mustard collar, pocket flaps and cuffs (its accent)
        c, trim = "#5b8fd9", "#f0b429"
        stitches = lambda p: [line(Path().move((430, 960)).line((540, 960)), light(c, 0.4), 3)]
        panel = open_panel(c, 1070, 540, 30, lapel=trim, pattern=stitches)
        panel += [solid(rrect(450, 820, 64, 50, 8), trim, 4), solid(circle(482, 830, 6), dark(trim, 0.3), 2)]
        body = panel + transform(panel, mirror_x())
        sl = coat_sleeves(c, trim)
    elif i == 2:   # pink puffer, quilted
        c = "#ff8fc0"
        quilt = lambda p: pt.stripes(p, dark(c, 0.2), 70, 5, offset=20)
        body = closed_coat(c, 1130, 560, quilt,
                           [line(Path().move((400, 706)).line((400, 1136)), dark(c, 0.3), 5),
                            solid(rrect(360, 690, 80, 40, 18), "#ffffff", 5)])
        sl = coat_sleeves(c, "#ffffff", 20, pattern=lambda p: pt.stripes(p, dark(c, 0.2), 60, 5))
    elif i == 3:   # red capelet with a bow
        c = "#e8394a"
        half = [(400, 706), (452, 660, "c"), (524, 684), (596, 760), (642, 880), (662, 1006, "c"),
                (560, 1034), (480, 1044), (400, 1048)]
        path = smooth(sym(half))
        body = [fill(path, c)] + pt.band(path, "#ffffff", 1010, 1060) + \
            [Shape(path, stroke=ink(c), width=6)]
        body += [solid(smooth([(400, 720), (350, 690), (340, 750)]), "#ffffff", 5),
                 solid(smooth([(400, 720), (450, 690), (460, 750)]), "#ffffff", 5),
                 solid(circle(400, 720, 14), "#ffe066", 4)]
        return body, ([], [])
    elif i == 4:   # lilac cardigan, open, with pockets; its buttons and pockets are its accent
        c = "#b89bf0"
        panel = open_panel(c, 1160, 548, 26, pattern=lambda p: pt.motifs(p, light(c, 0.35), 40, 5))
        panel += [solid(circle(438, 800 + k * 90, 9), "#ffffff", 3) for k in range(4)]
        panel += [solid(rrect(462, 1030, 70, 64, 14), "#ffffff", 4), solid(heart(497, 1062, 14), "#ff7eb6", 3)]
        body = panel + transform(panel, mirror_x())
        sl = coat_sleeves(c, dark(c, 0.12))
    elif i == 5:   # teal wool coat with a fluffy collar and cuffs
        c = "#1fa39a"
        body = closed_coat(c, 1300, 590, details=[solid(circle(430, 800 + k * 120, 11), "#ffd23f", 4) for k in range(4)]
                           + [solid(circle(370, 800 + k * 120, 11), "#ffd23f", 4) for k in range(4)]
                           + [solid(star(400, 1210, 24), "#ffffff", 4)])
        fur = smooth([(400, 740), (330, 720), (300, 680), (340, 650), (400, 668), (460, 650), (500, 680),
                      (470, 720)])
        body.append(solid(fur, "#fff7ee", outline="#c9b8a8"))
        sl = coat_sleeves(c, "#fff7ee")
    elif i == 6:   # long red pirate coat, open, with gold lapels and buttons
        c = "#b0283a"
        panel = open_panel(c, 1390, 604, 40, lapel="#ffd23f")
        panel += [solid(circle(470, 880 + k * 80, 10), "#ffd23f", 3) for k in range(4)]
        panel += [solid(rrect(476, 1140, 84, 40, 10), dark(c, 0.15), 4)]
        body = panel + transform(panel, mirror_x())
        sl = coat_sleeves(c, "#ffd23f")
    elif i == 7:   # navy school blazer with a badge, its lapels and cuffs trimmed to match (its accent)
        c = "#2e3f7a"
        panel = open_panel(c, 1120, 550, 28, lapel="#ffd23f")
        panel += [solid(rrect(462, 1036, 70, 14, 4), dark(c, 0.2), 3), solid(circle(438, 960, 9), "#ffd23f", 3)]
        badge = smooth([(320, 828, "c"), (356, 828, "c"), (356, 856), (338, 874), (320, 856)])
        body = panel + transform(panel, mirror_x()) + [solid(badge, "#ffd23f", 4), solid(star(338, 848, 9), "#e8413c", 2)]
        sl = coat_sleeves(c, "#ffd23f")
    elif i == 8:   # green track jacket with a zip and striped sleeves
        c = "#3fae5a"
        body = closed_coat(c, 1110, 548, details=[line(Path().move((400, 706)).line((400, 1116)), "#ffffff", 6),
                                                  solid(rrect(390, 740, 20, 30, 6), "#d8dde6", 3),
                                                  solid(rrect(360, 690, 80, 34, 16), dark(c, 0.15), 5)])
        stripe = lambda limb: [line(smooth([limb.side(t, limb.width(t) / 2 + 8) for t in (0.02, 0.35, 0.65, 0.9)],
                                           closed=False), "#ffffff", 8)]
        sl = coat_sleeves(c, dark(c, 0.15), details=stripe)
    elif i == 9:   # sky-blue rain poncho with raindrops, over the arms
        c = "#5bb8f5"
        half = [(400, 706), (452, 660, "c"), (540, 688), (630, 790), (690, 950), (712, 1110, "c"),
                (560, 1140), (480, 1148), (400, 1150)]
        path = smooth(sym(half))
        body = [fill(path, c)] + pt.motifs(path, "#ffffff", 64, 12, "drop", margin=8) + \
            pt.band(path, "#ffd23f", 1100, 1160) + [Shape(path, stroke=ink(c), width=6)]
        body += [solid(rrect(370, 688, 60, 40, 18), "#ffd23f", 5)]
        return body, ([], [])
    elif i == 10:  # red snow parka, quilted, with a fluffy hood trim
        c = "#e8413c"
        quilt = lambda p: pt.stripes(p, dark(c, 0.2), 80, 5, offset=30)
        body = closed_coat(c, 1240, 578, quilt, [line(Path().move((400, 706)).line((400, 1246)), dark(c, 0.3), 5)]
                           + [solid(rrect(384, 820 + k * 110, 32, 14, 6), "#fff7ee", 3) for k in range(3)])
        fur = smooth([(400, 744), (330, 730), (290, 690), (320, 646), (400, 664), (480, 646), (510, 690),
                      (470, 730)])
        body.append(solid(fur, "#fff7ee", outline="#c9b8a8"))
        sl = coat_sleeves(c, "#fff7ee", 19, pattern=lambda p: pt.stripes(p, dark(c, 0.2), 70, 5))
    else:   # 11: sparkly magenta bolero, short sleeves
        c = "#d44fc4"
        panel = open_panel(c, 990, 540, 44, pattern=lambda p: pt.motifs(p, "#ffe066", 46, 8, "star", margin=3))
        body = panel + transform(panel, mirror_x())
        sl = coat_sleeves(c, "#ffe066", 15, t1=0.42)
    return body, sl


COATS = ["raincoat", "denim jacket", "puffer", "capelet", "cardigan", "wool coat", "pirate coat", "school blazer",
         "track jacket", "rain poncho", "snow parka", "bolero"]
# The themes each is worn for (tables.THEMES), by name.
COAT_THEMES = {
    "raincoat": ["rain"],
    "denim jacket": ["school", "popstar"],
    "puffer": ["snow"],
    "capelet": ["fairytale"],
    "cardigan": ["school", "sleepover"],
    "wool coat": ["snow", "pirates"],
    "pirate coat": ["pirates"],
    "school blazer": ["school"],
    "track jacket": ["sport", "rain"],
    "rain poncho": ["rain"],
    "snow parka": ["snow"],
    "bolero": ["popstar", "party"],
}


def items():
    """A coat is one picture, sleeves included; its body and sleeves (right,
    left) are also given apart, for a doll whose arms are drawn in front of
    her clothes or hair."""
    out = []
    for i, name in enumerate(COATS):
        body, (right, left) = coat(i)
        out.append({"picture": body + left + right, "body": body, "coatSleeves": [right, left], "name": name})
    return {"coat": out}
