"""Interface art: panels, buttons, badges, icons, avatars, flags, the contest
panels, the multiplier, the spin machine, the loading bar and the logo.

Each entry is (name, (width, height), shapes) in the picture's own pixels.
Text is never drawn here: the game's labels write it (the x2..x6 zone marks
and the logo lettering are shapes).
"""

import math

from svgkit import (Path, Shape, circle, compose, dark, ellipse, fill, flower, heart, ink, lettering, light,
                    line, poly, rrect, scale, smooth, solid, star, transform, translate)

PINK = "#ff6fa8"
PURPLE = "#9c6ade"
GREEN = "#4cc38a"
BLUE = "#4fa3ff"
RED = "#ff5a6a"
YELLOW = "#ffd23f"
ORANGE = "#ff9f43"
WHITE = "#ffffff"
INKY = "#3b2347"
GOLD = "#ffc61a"


def place(shapes, box, at, size):
    """Draw shapes made for a box (x, y, w, h) into the rectangle at (x, y) of size s."""
    bx, by, bw, bh = box
    s = min(size[0] / bw, size[1] / bh)
    ox = at[0] + (size[0] - bw * s) / 2
    oy = at[1] + (size[1] - bh * s) / 2
    return transform(shapes, compose(translate(-bx, -by), scale(s), translate(ox, oy)), 1.0)


# ---------------------------------------------------------------- frames

def panel(w, h, face=WHITE, border=PINK, r=60):
    return [fill(rrect(8, 16, w - 16, h - 20, r), dark(border, 0.35)),
            solid(rrect(8, 8, w - 16, h - 20, r), border, 8, outline=ink(border)),
            solid(rrect(30, 30, w - 60, h - 64, r - 20), face, 5, outline=light(border, 0.3))]


def button(w, h, colour, pressed=False):
    """Glossy candy button; pressed sits lower with no drop. The shine is a thin
    band along the top, so the face below it (from 0.24 h to 0.86 h) is free for
    an icon and words."""
    r = h / 2 if w > h else w / 2
    if pressed:
        return [solid(rrect(6, 16, w - 12, h - 22, r - 6), dark(colour, 0.12), 6, outline=ink(colour)),
                fill(rrect(w * 0.2, 24, w * 0.6, h * 0.09, h * 0.045), light(colour, 0.3), 0.7)]
    return [fill(rrect(6, 14, w - 12, h - 20, r - 6), dark(colour, 0.38)),
            solid(rrect(6, 6, w - 12, h - 22, r - 6), colour, 6, outline=ink(colour)),
            fill(rrect(w * 0.18, 14, w * 0.64, h * 0.09, h * 0.045), light(colour, 0.55), 0.85)]


def round_button(colour, glyph, size=160, pressed=False):
    shapes = [fill(circle(size / 2, size / 2 + 7, size / 2 - 6), dark(colour, 0.38))] if not pressed else []
    cy = size / 2 + (5 if pressed else 0)
    shapes += [solid(circle(size / 2, cy, size / 2 - 8), colour if not pressed else dark(colour, 0.12), 6,
                     outline=ink(colour)),
               fill(ellipse(size / 2, cy - size * 0.26, size * 0.26, size * 0.1), light(colour, 0.55), 0.8)]
    return shapes + place(glyph, (0, 0, 100, 100), (size * 0.2, cy - size * 0.3), (size * 0.6, size * 0.6))


# ---------------------------------------------------------------- glyphs (100 x 100 box)

def g_line(pts, w=14, col=WHITE, closed=False):
    p = smooth(pts, closed=closed) if len(pts) > 2 else poly(pts, closed)
    return [line(p, INKY, w + 8), line(p, col, w)]


def g_shape(path, col=WHITE):
    return [solid(path, col, 6, outline=INKY)]


GLYPHS = {
    "close": lambda: g_line([(24, 24), (76, 76)]) + g_line([(76, 24), (24, 76)]),
    "back": lambda: g_line([(70, 50), (28, 50)]) + g_line([(48, 28, "c"), (26, 50, "c"), (48, 72, "c")]),
    "done": lambda: g_line([(20, 52, "c"), (42, 74, "c"), (82, 28, "c")], 16),
    "flip": lambda: g_line([(50, 14), (50, 86)], 8) + g_shape(poly([(42, 30), (10, 50), (42, 70)])) +
    g_shape(poly([(58, 30), (90, 50), (58, 70)])),
    "reset": lambda: g_line([(74, 36), (56, 20), (30, 26), (18, 50), (30, 74), (56, 80), (76, 62)], 12) +
    g_shape(poly([(62, 18), (84, 44), (88, 14)])),
    "dice": lambda: g_shape(rrect(14, 14, 72, 72, 16)) + [fill(circle(x, y, 7), INKY) for x, y in
                                                        ((32, 32), (68, 32), (50, 50), (32, 68), (68, 68))],
    "undo": lambda: g_line([(30, 40), (62, 40), (80, 56), (62, 76), (40, 76)], 12) +
    g_shape(poly([(36, 20), (12, 40), (36, 60)])),
    "redo": lambda: g_line([(70, 40), (38, 40), (20, 56), (38, 76), (60, 76)], 12) +
    g_shape(poly([(64, 20), (88, 40), (64, 60)])),
    "why": lambda: g_line([(32, 34), (38, 20), (50, 14), (64, 20), (68, 34), (60, 46), (50, 52), (50, 64)], 12) +
    [solid(circle(50, 82, 8), WHITE, 5, outline=INKY)],
    "archive": lambda: g_shape(rrect(14, 30, 72, 56, 10)) + g_shape(rrect(14, 18, 34, 18, 6)) +
    [solid(heart(50, 58, 13), PINK, 4, outline=INKY)],
    "camera": lambda: g_shape(rrect(10, 28, 80, 58, 14)) + g_shape(rrect(34, 16, 32, 18, 6)) +
    [solid(circle(50, 57, 19), "#7fc8ff", 5, outline=INKY), fill(circle(44, 51, 6), WHITE)],
    "settings": lambda: g_shape(gear(50, 50, 40, 28, 8)) + [solid(circle(50, 50, 12), "#cfc3e8", 5, outline=INKY)],
    "shop": lambda: g_shape(smooth([(18, 40, "c"), (82, 40, "c"), (76, 88, "c"), (24, 88, "c")])) +
    g_line([(34, 42), (36, 22), (50, 14), (64, 22), (66, 42)], 8) + [solid(heart(50, 62, 11), PINK, 4, outline=INKY)],
    "spin": lambda: spin_glyph(),
    "profile": lambda: g_shape(circle(50, 34, 20)) + g_shape(smooth([(16, 90, "c"), (22, 62), (50, 56), (78, 62),
                                                                      (84, 90, "c")])),
    "sound_on": lambda: speaker() + g_line([(66, 36), (74, 50), (66, 64)], 8) + g_line([(78, 24), (92, 50), (78, 76)], 8),
    "sound_off": lambda: speaker() + g_line([(66, 38), (90, 62)], 8) + g_line([(90, 38), (66, 62)], 8),
    "music_on": lambda: note(),
    "music_off": lambda: note() + g_line([(16, 16), (84, 84)], 9, "#ff5a6a"),
    "takeoff": lambda: g_line([(50, 30), (50, 22), (58, 16), (62, 8)], 7) +
    g_line([(12, 70, "c"), (50, 36, "c"), (88, 70, "c"), (12, 70, "c")], 9),
    "home": lambda: g_shape(poly([(50, 12), (90, 48), (78, 48), (78, 88), (22, 88), (22, 48), (10, 48)])) +
    [solid(rrect(40, 60, 20, 28, 6), PINK, 4, outline=INKY)],
    "play": lambda: g_shape(smooth([(30, 16, "c"), (84, 50, "c"), (30, 84, "c")])),
    "daily": lambda: gift(),
    "exit": lambda: g_line([(34, 26), (20, 40), (16, 58), (26, 78), (50, 88), (74, 78), (84, 58), (80, 40), (66, 26)], 10) +
    g_line([(50, 12), (50, 50)], 10),
    "edit": lambda: g_shape(poly([(20, 70), (64, 26), (76, 38), (32, 82), (16, 86)])) +
    [solid(poly([(64, 26), (72, 18), (84, 30), (76, 38)]), PINK, 4, outline=INKY)],
    "delete": lambda: g_shape(poly([(24, 30), (76, 30), (70, 88), (30, 88)])) + g_shape(rrect(16, 18, 68, 14, 6)) +
    g_line([(42, 44), (42, 76)], 5) + g_line([(58, 44), (58, 76)], 5),
    "save": lambda: [solid(heart(50, 54, 38), PINK, 6, outline=INKY)] + g_line([(50, 38), (50, 66)], 8) +
    g_line([(36, 52), (64, 52)], 8),
    "tick": lambda: [solid(circle(50, 50, 42), GREEN, 6, outline=INKY)] + g_line([(28, 52, "c"), (44, 68, "c"), (74, 34, "c")], 12),
    "lock": lambda: g_line([(32, 44), (32, 28), (50, 16), (68, 28), (68, 44)], 10) + g_shape(rrect(20, 42, 60, 46, 12)) +
    [fill(circle(50, 62, 7), INKY)],
    "plus": lambda: g_line([(50, 18), (50, 82)], 16) + g_line([(18, 50), (82, 50)], 16),
    "contest": lambda: trophy_glyph(),
    "design": lambda: [solid(smooth([(14, 50), (30, 18), (70, 14), (90, 44), (76, 62), (58, 56), (50, 80), (24, 82)]),
                             "#ffe7c2", 6, outline=INKY)] +
    [solid(circle(x, y, 8), c, 4, outline=INKY) for x, y, c in ((36, 34, PINK), (58, 28, BLUE), (74, 42, GREEN),
                                                                 (30, 58, YELLOW))],
    "tint": lambda: [solid(smooth([(50, 10), (80, 56), (50, 90), (20, 56)]), "#7fc8ff", 6, outline=INKY),
                     fill(ellipse(40, 58, 7, 12, 20), WHITE, 0.8)],
    "album": lambda: g_shape(rrect(10, 18, 80, 66, 10)) +
    [solid(poly([(18, 76), (40, 44), (56, 64), (66, 52), (82, 76)]), GREEN, 4, outline=INKY),
     solid(circle(68, 34, 8), YELLOW, 4, outline=INKY)],
    "language": lambda: g_shape(smooth([(12, 20, "c"), (88, 20, "c"), (88, 66, "c"), (44, 66), (26, 86, "c"),
                                        (28, 66), (12, 66, "c")])) +
    [fill(circle(x, 43, 7), INKY) for x in (32, 50, 68)],
    "studio": lambda: g_shape(rrect(10, 30, 80, 56, 14)) + g_shape(rrect(32, 18, 28, 16, 6)) +
    [solid(circle(50, 58, 17), "#7fc8ff", 5, outline=INKY), solid(star(78, 20, 14), YELLOW, 4, outline=INKY)],
    "bigger": lambda: [solid(circle(42, 42, 28), "#bfe6ff", 6, outline=INKY)] + g_line([(62, 62), (86, 86)], 12) +
    g_line([(42, 28), (42, 56)], 7) + g_line([(28, 42), (56, 42)], 7),
    "smaller": lambda: [solid(circle(42, 42, 28), "#bfe6ff", 6, outline=INKY)] + g_line([(62, 62), (86, 86)], 12) +
    g_line([(28, 42), (56, 42)], 7),
    "turn": lambda: g_line([(28, 30), (50, 18), (74, 26), (84, 50), (74, 74), (50, 82), (28, 72)], 11) +
    g_shape(poly([(14, 20), (40, 18), (30, 42)])),
    "arrow_up": lambda: g_shape(poly([(50, 12), (86, 50), (64, 50), (64, 88), (36, 88), (36, 50), (14, 50)])),
    "arrow_down": lambda: g_shape(poly([(50, 88), (86, 50), (64, 50), (64, 12), (36, 12), (36, 50), (14, 50)])),
    "arrow_left": lambda: g_shape(poly([(12, 50), (50, 14), (50, 36), (88, 36), (88, 64), (50, 64), (50, 86)])),
    "arrow_right": lambda: g_shape(poly([(88, 50), (50, 14), (50, 36), (12, 36), (12, 64), (50, 64), (50, 86)])),
    "next": lambda: [solid(star(36, 40, 24), YELLOW, 5, outline=INKY), solid(heart(66, 64, 22), PINK, 5, outline=INKY)] +
    g_line([(20, 84), (48, 84)], 7) + g_shape(poly([(46, 74), (60, 84), (46, 94)])),
    "stickers": lambda: [solid(star(38, 40, 30), YELLOW, 5, outline=INKY), solid(heart(66, 66, 24), PINK, 5, outline=INKY)],
    "frames": lambda: [solid(rrect(12, 12, 76, 76, 10), YELLOW, 6, outline=INKY),
                       solid(rrect(28, 28, 44, 44, 6), "#bfe6ff", 5, outline=INKY)],
    "backdrops": lambda: pictogram("bg"),
    "download": lambda: g_shape(poly([(50, 66), (80, 36), (62, 36), (62, 10), (38, 10), (38, 36), (20, 36)])) +
    g_line([(14, 64), (14, 86), (86, 86), (86, 64)], 9),
    "noframe": lambda: [line(rrect(14, 14, 72, 72, 10), "#b0a6c0", 8)] + g_line([(24, 24), (76, 76)], 9, "#ff5a6a"),
    "calendar": lambda: g_shape(rrect(12, 20, 76, 68, 10)) + [solid(rrect(12, 20, 76, 20, 8), PINK, 5, outline=INKY)] +
    g_line([(32, 12), (32, 28)], 6) + g_line([(68, 12), (68, 28)], 6) +
    [solid(star(50, 64, 16), YELLOW, 4, outline=INKY)],
}


def gear(cx, cy, r_out, r_in, teeth):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r = r_out if (i % 4) in (1, 2) else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def speaker():
    return g_shape(poly([(12, 38), (30, 38), (54, 18), (54, 82), (30, 62), (12, 62)]))


def note():
    return g_line([(38, 74), (38, 20), (78, 12), (78, 64)], 9) + g_shape(ellipse(30, 76, 14, 11, -20)) + \
        g_shape(ellipse(70, 66, 14, 11, -20))


def gift():
    return g_shape(rrect(14, 42, 72, 46, 8)) + g_shape(rrect(10, 30, 80, 18, 6)) + \
        [fill(rrect(44, 30, 12, 58, 2), PINK)] + \
        [solid(smooth([(50, 30), (30, 10), (22, 26)]), PINK, 4, outline=INKY),
         solid(smooth([(50, 30), (70, 10), (78, 26)]), PINK, 4, outline=INKY)]


def spin_glyph():
    out = []
    cols = [PINK, YELLOW, BLUE, GREEN, ORANGE, PURPLE]
    for k in range(6):
        a0, a1 = k * 60, (k + 1) * 60
        pts = [(50, 50)] + [(50 + 38 * math.cos(math.radians(a0 + (a1 - a0) * t / 6)),
                             50 + 38 * math.sin(math.radians(a0 + (a1 - a0) * t / 6))) for t in range(7)]
        out.append(fill(poly(pts), cols[k]))
    return out + [line(circle(50, 50, 38), INKY, 6), solid(circle(50, 50, 10), WHITE, 4, outline=INKY),
                  solid(poly([(42, 4), (58, 4), (50, 20)]), WHITE, 4, outline=INKY)]


def trophy_glyph():
    return g_shape(smooth([(26, 14, "c"), (74, 14, "c"), (70, 42), (50, 58), (30, 42)]), GOLD) + \
        g_line([(26, 20), (12, 24), (16, 40), (30, 44)], 6, GOLD) + g_line([(74, 20), (88, 24), (84, 40), (70, 44)], 6, GOLD) + \
        g_shape(rrect(44, 56, 12, 18, 3), GOLD) + g_shape(rrect(28, 72, 44, 16, 6), GOLD) + \
        [solid(star(50, 32, 10), WHITE, 3, outline=INKY)]


# ---------------------------------------------------------------- category pictograms (100 x 100)

def pictogram(name):
    S = solid
    if name == "skin":
        return [S(circle(32, 34, 20), "#fcd7bd", 5), S(circle(68, 34, 20), "#d9a47a", 5),
                S(circle(32, 70, 20), "#b27652", 5), S(circle(68, 70, 20), "#7d4c33", 5)]
    if name == "blushon":
        return [S(circle(50, 54, 36), "#ffe0ec", 5), fill(ellipse(34, 62, 12, 8), "#ff7fa8"),
                fill(ellipse(66, 62, 12, 8), "#ff7fa8"), line(smooth([(40, 44), (50, 48), (60, 44)], closed=False), INKY, 4)]
    if name == "eyes":
        return [S(ellipse(50, 52, 40, 26), WHITE, 5), S(circle(50, 52, 18), "#8a5433", 4), fill(circle(50, 53, 9), INKY),
                fill(circle(56, 46, 5), WHITE), line(smooth([(12, 40), (50, 18), (88, 40)], closed=False), INKY, 6)]
    if name == "mouth":
        return [S(smooth([(12, 50, "c"), (32, 32), (50, 40, "c"), (68, 32), (88, 50, "c"), (50, 78)]), "#ff4f8b", 5),
                line(Path().move((18, 50)).line((82, 50)), "#b02a62", 4)]
    if name == "hair":
        return [S(smooth([(18, 88, "c"), (12, 40), (50, 10), (88, 40), (82, 88, "c"), (70, 60), (66, 40), (34, 40),
                          (30, 60)]), "#8d5a3b", 5)]
    if name == "frock":
        return [S(smooth([(38, 12, "c"), (62, 12, "c"), (64, 38), (86, 88, "c"), (14, 88, "c"), (36, 38)]), PINK, 5),
                fill(rrect(34, 36, 32, 8, 3), YELLOW)]
    if name == "shirt":
        return [S(poly([(36, 14), (64, 14), (88, 32), (78, 46), (70, 40), (70, 88), (30, 88), (30, 40), (22, 46), (12, 32)]),
                  BLUE, 5), S(heart(50, 56, 10), WHITE, 3)]
    if name == "pant":
        return [S(poly([(26, 12), (74, 12), (82, 88), (58, 88), (50, 40), (42, 88), (18, 88)]), "#4f7fd1", 5)]
    if name == "coat":
        return [S(poly([(34, 12), (66, 12), (90, 34), (84, 70), (74, 64), (74, 90), (26, 90), (26, 64), (16, 70), (10, 34)]),
                  YELLOW, 5), line(Path().move((50, 14)).line((50, 90)), INKY, 4),
                S(circle(58, 40, 4), BLUE, 2), S(circle(58, 60, 4), BLUE, 2)]
    if name == "socks":
        return [S(smooth([(36, 10, "c"), (62, 10, "c"), (62, 60), (84, 72), (80, 90), (46, 88), (36, 68)]), "#ff9ec7", 5),
                fill(rrect(36, 10, 26, 14, 3), WHITE)]
    if name == "shoes":
        return [S(smooth([(10, 70, "c"), (14, 44), (40, 48), (60, 64), (90, 70), (90, 84, "c"), (10, 84, "c")]), "#e8394a", 5),
                line(Path().move((24, 50)).line((46, 56)), "#b01f32", 5)]
    if name == "bag":
        return [line(smooth([(30, 44), (50, 14), (70, 44)], closed=False), INKY, 8),
                S(rrect(14, 40, 72, 50, 12), PURPLE, 5), S(heart(50, 64, 12), WHITE, 3)]
    if name == "glasses":
        return [line(circle(28, 54, 18), "#ff4f5e", 8), line(circle(72, 54, 18), "#ff4f5e", 8),
                line(smooth([(44, 50), (50, 44), (56, 50)], closed=False), "#ff4f5e", 6)]
    if name == "hairband":
        return [S(smooth([(50, 50), (12, 24), (10, 76)]), "#ff4f6d", 5), S(smooth([(50, 50), (88, 24), (90, 76)]), "#ff4f6d", 5),
                S(circle(50, 50, 12), "#ff8fa3", 4)]
    if name == "puppet":
        c = "#c98a4b"
        return [S(circle(26, 26, 14), c, 4), S(circle(74, 26, 14), c, 4), S(circle(50, 56, 36), c, 5),
                fill(circle(38, 50, 5), INKY), fill(circle(62, 50, 5), INKY), fill(ellipse(50, 66, 12, 9), light(c, 0.4)),
                fill(circle(50, 63, 4), INKY)]
    if name == "wings":
        return [S(smooth([(50, 60), (20, 14), (6, 40), (14, 70)]), "#9fe3ff", 5),
                S(smooth([(50, 60), (80, 14), (94, 40), (86, 70)]), "#9fe3ff", 5),
                S(smooth([(50, 60), (24, 90), (36, 70)]), "#c6b3ff", 4), S(smooth([(50, 60), (76, 90), (64, 70)]), "#c6b3ff", 4)]
    if name == "tail":
        p = smooth([(14, 86), (44, 76), (70, 56), (78, 30), (62, 18), (54, 34)], closed=False)
        return [line(p, INKY, 22), line(p, "#ff8c3a", 14)]
    # bg
    return [S(rrect(8, 16, 84, 70, 10), "#9ed8ff", 5), S(circle(70, 36, 10), YELLOW, 4),
            fill(smooth([(12, 82, "c"), (30, 52), (50, 66), (70, 48), (88, 82, "c")]), GREEN),
            line(rrect(8, 16, 84, 70, 10), INKY, 5)]


CATEGORY_COLOURS = {"skin": "#ffb38a", "blushon": "#ff8fb1", "eyes": "#7fc8ff", "mouth": "#ff6f91",
                    "hair": "#c9a27a", "frock": "#ff9ec7", "shirt": "#7cc7ff", "pant": "#8fa8ff",
                    "coat": "#ffd23f", "socks": "#ffb3d9", "shoes": "#ff7b7b", "bag": "#b18cff",
                    "glasses": "#ffa94d", "hairband": "#ff7eb6", "puppet": "#d9a05b", "wings": "#8fdcff",
                    "tail": "#ffb35c", "bg": "#7bd389"}


def category_button(name, selected):
    size = 150
    c = CATEGORY_COLOURS[name]
    if selected:
        base = [fill(rrect(4, 12, size - 8, size - 14, 36), dark(PINK, 0.35)),
                solid(rrect(4, 4, size - 8, size - 14, 36), PINK, 6, outline=ink(PINK)),
                solid(rrect(16, 16, size - 32, size - 38, 26), WHITE, 4, outline=light(PINK, 0.3))]
    else:
        base = [fill(rrect(4, 12, size - 8, size - 14, 36), dark(c, 0.3)),
                solid(rrect(4, 4, size - 8, size - 14, 36), light(c, 0.55), 6, outline=ink(c, 0.4))]
    return base + place(pictogram(name), (0, 0, 100, 100), (26, 22), (98, 92))


# ---------------------------------------------------------------- badges and money

def coin(cx, cy, r):
    return [solid(circle(cx, cy, r), GOLD, max(3, r * 0.12), outline="#b87a0a"),
            line(circle(cx, cy, r * 0.72), "#f0a500", max(2, r * 0.08)),
            solid(star(cx, cy, r * 0.45), "#fff3b0", max(2, r * 0.06), outline="#d08a00"),
            fill(ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.22, r * 0.12, -30), WHITE, 0.8)]


def gem(cx, cy, r):
    top = poly([(cx - r, cy - r * 0.25), (cx - r * 0.55, cy - r * 0.75), (cx + r * 0.55, cy - r * 0.75), (cx + r, cy - r * 0.25)])
    body = poly([(cx - r, cy - r * 0.25), (cx + r, cy - r * 0.25), (cx, cy + r * 0.9)])
    w = max(3, r * 0.1)
    return [solid(body, "#3fd0ff", w, outline="#1c6fa8"), solid(top, "#9be8ff", w, outline="#1c6fa8"),
            line(poly([(cx - r * 0.4, cy - r * 0.25), (cx, cy + r * 0.85), (cx + r * 0.4, cy - r * 0.25)], closed=False),
                 "#1c6fa8", w * 0.6),
            fill(ellipse(cx - r * 0.4, cy - r * 0.48, r * 0.18, r * 0.08, -20), WHITE, 0.9)]


def badge(kind):
    s = 72
    if kind == "video":
        return [solid(circle(36, 36, 32), "#ff5a6a", 5), solid(smooth([(28, 20, "c"), (52, 36, "c"), (28, 52, "c")]), WHITE, 4,
                                                               outline=INKY)]
    if kind == "coins":
        return coin(36, 36, 32)
    if kind == "gems":
        return [solid(circle(36, 36, 32), "#e6f8ff", 5, outline="#1c6fa8")] + gem(36, 38, 22)
    if kind == "daily":
        return [solid(circle(36, 36, 32), "#ffe7f2", 5, outline=ink(PINK))] + place(gift(), (0, 0, 100, 100), (10, 10), (52, 52))
    # selected
    return [solid(circle(36, 36, 32), GREEN, 5)] + place(g_line([(20, 52, "c"), (42, 74, "c"), (82, 28, "c")], 16),
                                                         (0, 0, 100, 100), (8, 8), (s - 16, s - 16))


def sparkle():
    return [solid(star(60, 60, 56, 14, 4), "#fff6b0", 4, outline=GOLD), fill(circle(60, 60, 10), WHITE)]


# ---------------------------------------------------------------- avatars and flags

SKINS = ["#fcd7bd", "#f0c19b", "#d9a47a", "#b27652", "#ffe9dc", "#7d4c33"]


def avatar(i):
    size = 200
    bgc = ["#ffd6e8", "#d6f0ff", "#e6d6ff", "#d9f5c4", "#fff3b0", "#ffe0cc", "#cdeaff", "#ffd6f5"][i]
    out = [solid(circle(100, 100, 94), bgc, 8, outline=ink(PINK, 0.3))]
    if i in (6, 7):   # a kitty and a bunny
        c = "#ffb35c" if i == 6 else "#ffffff"
        o = ink(c) if i == 6 else "#a08aa8"
        if i == 6:
            out += [solid(poly([(44, 80), (60, 30), (92, 64)]), c, 6, outline=o),
                    solid(poly([(156, 80), (140, 30), (108, 64)]), c, 6, outline=o)]
        else:
            out += [solid(ellipse(72, 50, 18, 46, -10), c, 6, outline=o), solid(ellipse(128, 50, 18, 46, 10), c, 6, outline=o),
                    fill(ellipse(72, 52, 8, 32, -10), "#ffb3d1"), fill(ellipse(128, 52, 8, 32, 10), "#ffb3d1")]
        out += [solid(ellipse(100, 116, 66, 58), c, 6, outline=o)]
        out += face_small(100, 116, 1.0)
        return out
    skin = SKINS[i]
    hair_c = ["#8d5a3b", "#f5c94e", "#3d2c44", "#d8553a", "#ff8cc6", "#5e3b2c"][i]
    out += [solid(smooth([(34, 170, "c"), (30, 70), (100, 28), (170, 70), (166, 170, "c")]), hair_c, 6)]
    out += [solid(ellipse(100, 112, 58, 60), skin, 6, outline=ink(skin, 0.45))]
    out += [solid(smooth([(40, 100), (48, 50), (100, 34), (152, 50), (160, 100), (130, 74), (100, 80), (70, 74)]), hair_c, 6)]
    if i in (1, 4):
        out += [solid(heart(148, 64, 16), PINK, 4)]
    out += face_small(100, 118, 1.0)
    return out


def avatar_empty():
    """The profile editor's picture before one is chosen: an empty frame with
    a pale question mark."""
    mark = light(PINK, 0.3)
    glyph = [Shape(sh.path, sh.fill and mark, sh.stroke and mark, sh.width, sh.opacity, sh.evenodd, sh.cap)
             for sh in place(GLYPHS["why"](), (0, 0, 100, 100), (40, 40), (120, 120))]
    return (200, 200), [solid(circle(100, 100, 94), "#fff5fb", 8, outline=ink(PINK, 0.3))] + glyph


def face_small(x, y, s):
    return [fill(ellipse(x - 22 * s, y, 9 * s, 12 * s), INKY), fill(ellipse(x + 22 * s, y, 9 * s, 12 * s), INKY),
            fill(circle(x - 19 * s, y - 5 * s, 3.5 * s), WHITE), fill(circle(x + 25 * s, y - 5 * s, 3.5 * s), WHITE),
            fill(ellipse(x - 38 * s, y + 16 * s, 10 * s, 6 * s), "#ff8fb1", 0.8),
            fill(ellipse(x + 38 * s, y + 16 * s, 10 * s, 6 * s), "#ff8fb1", 0.8),
            line(smooth([(x - 10 * s, y + 20 * s), (x, y + 27 * s), (x + 10 * s, y + 20 * s)], closed=False), "#b0505a", 5 * s)]


def _bands(colours, vertical):
    out = []
    n = len(colours)
    for k, c in enumerate(colours):
        if vertical:
            out.append(fill(poly([(k * 240 / n, 0), ((k + 1) * 240 / n, 0), ((k + 1) * 240 / n, 160), (k * 240 / n, 160)]), c))
        else:
            out.append(fill(poly([(0, k * 160 / n), (240, k * 160 / n), (240, (k + 1) * 160 / n), (0, (k + 1) * 160 / n)]), c))
    return out


def _cross(bg, c, x=84, w=30):
    return [fill(rrect(0, 0, 240, 160, 0), bg), fill(poly([(x, 0), (x + w, 0), (x + w, 160), (x, 160)]), c),
            fill(poly([(0, 65), (240, 65), (240, 95), (0, 95)]), c)]


FLAGS = [
    ("India", lambda: _bands(["#ff9933", "#ffffff", "#138808"], False) +
     [line(circle(120, 80, 20), "#000080", 4)] +
     [line(Path().move((120, 80)).line((120 + 20 * math.cos(a * math.pi / 12), 80 + 20 * math.sin(a * math.pi / 12))),
           "#000080", 1.5) for a in range(24)]),
    ("France", lambda: _bands(["#0055a4", "#ffffff", "#ef4135"], True)),
    ("Italy", lambda: _bands(["#009246", "#ffffff", "#ce2b37"], True)),
    ("Germany", lambda: _bands(["#000000", "#dd0000", "#ffce00"], False)),
    ("Japan", lambda: [fill(rrect(0, 0, 240, 160, 0), "#ffffff"), fill(circle(120, 80, 48), "#bc002d")]),
    ("Bangladesh", lambda: [fill(rrect(0, 0, 240, 160, 0), "#006a4e"), fill(circle(108, 80, 48), "#f42a41")]),
    ("Sweden", lambda: _cross("#006aa7", "#fecc00")),
    ("Nigeria", lambda: _bands(["#008751", "#ffffff", "#008751"], True)),
    ("Ukraine", lambda: _bands(["#0057b7", "#ffd700"], False)),
    ("Indonesia", lambda: _bands(["#ce1126", "#ffffff"], False)),
    ("Brazil", lambda: [fill(rrect(0, 0, 240, 160, 0), "#009c3b"), fill(poly([(120, 14), (226, 80), (120, 146), (14, 80)]), "#ffdf00"),
                        fill(circle(120, 80, 36), "#002776"),
                        line(smooth([(86, 72), (120, 66), (154, 84)], closed=False), "#ffffff", 6)]),
    ("Canada", lambda: [fill(rrect(0, 0, 240, 160, 0), "#ffffff"), fill(poly([(0, 0), (60, 0), (60, 160), (0, 160)]), "#d52b1e"),
                        fill(poly([(180, 0), (240, 0), (240, 160), (180, 160)]), "#d52b1e"),
                        fill(poly(maple_leaf(120, 82, 42)), "#d52b1e")]),
    ("Greece", lambda: [fill(poly([(0, 0), (240, 0), (240, 160), (0, 160)]), "#0d5eaf")] +
     [fill(poly([(0, 160 * k / 9), (240, 160 * k / 9), (240, 160 * (k + 1) / 9), (0, 160 * (k + 1) / 9)]), "#ffffff")
      for k in range(1, 9, 2)] + [fill(poly([(0, 0), (90, 0), (90, 89), (0, 89)]), "#0d5eaf"),
                                  fill(poly([(36, 0), (54, 0), (54, 89), (36, 89)]), "#ffffff"),
                                  fill(poly([(0, 36), (90, 36), (90, 53), (0, 53)]), "#ffffff")]),
    ("Finland", lambda: _cross("#ffffff", "#002f6c")),
    # The countries of the game's languages that the list lacked (indices 14-17).
    ("Spain", lambda: [fill(rrect(0, 0, 240, 160, 0), "#c60b1e"), fill(rrect(0, 40, 240, 80, 0), "#ffc400"),
                       solid(rrect(58, 60, 34, 40, 8), "#c60b1e", 3, outline="#ad1519")]),
    ("United Kingdom", lambda: [fill(rrect(0, 0, 240, 160, 0), "#012169"),
                                line(poly([(0, 0), (240, 160)]), "#ffffff", 32), line(poly([(240, 0), (0, 160)]), "#ffffff", 32),
                                line(poly([(0, 0), (240, 160)]), "#c8102e", 10), line(poly([(240, 0), (0, 160)]), "#c8102e", 10),
                                fill(rrect(100, 0, 40, 160, 0), "#ffffff"), fill(rrect(0, 60, 240, 40, 0), "#ffffff"),
                                fill(rrect(108, 0, 24, 160, 0), "#c8102e"), fill(rrect(0, 68, 240, 24, 0), "#c8102e")]),
    ("United States", lambda: [fill(rrect(0, 0, 240, 160, 0), "#ffffff")] +
     [fill(rrect(0, k * 160 / 13, 240, 160 / 13, 0), "#b22234") for k in range(0, 13, 2)] +
     [fill(rrect(0, 0, 100, 160 * 7 / 13, 0), "#3c3b6e")] +
     [fill(circle(12 + 19 * c, 10 + 16 * r, 3.5), "#ffffff") for r in range(5) for c in range(5)]),
    ("Mexico", lambda: _bands(["#006847", "#ffffff", "#ce1126"], True) +
     [solid(circle(120, 80, 22), "#8c5a2b", 3, outline="#5a3a1a"), fill(ellipse(120, 96, 26, 8, 0), "#006847")]),
]


def maple_leaf(cx, cy, r):
    pts = [(0, -1), (0.18, -0.62), (0.34, -0.7), (0.3, -0.3), (0.7, -0.52), (0.6, -0.3), (0.92, -0.16), (0.78, -0.02),
           (0.84, 0.14), (0.44, 0.1), (0.5, 0.34), (0.06, 0.3), (0.06, 0.72), (-0.06, 0.72), (-0.06, 0.3), (-0.5, 0.34),
           (-0.44, 0.1), (-0.84, 0.14), (-0.78, -0.02), (-0.92, -0.16), (-0.6, -0.3), (-0.7, -0.52), (-0.3, -0.3),
           (-0.34, -0.7), (-0.18, -0.62)]
    return [(cx + x * r, cy + y * r) for x, y in pts]


def flag(i):
    shapes = FLAGS[i][1]()
    # a wavy white border frames each flag
    return transform(shapes, translate(10, 10)) + [line(rrect(10, 10, 240, 160, 14), "#ffffff", 10),
                                                   line(rrect(4, 4, 252, 172, 18), ink(PINK, 0.3), 5)]


# ---------------------------------------------------------------- contest panels

def versus_panel():
    w, h = 1000, 640
    out = panel(w, h, "#fff5fb", PURPLE)
    out += [solid(rrect(60, 70, 380, 500, 40), "#ffd6e8", 6, outline=ink(PINK, 0.3)),
            solid(rrect(560, 70, 380, 500, 40), "#d6f0ff", 6, outline=ink(BLUE, 0.3)),
            solid(circle(250, 250, 130), WHITE, 8, outline=PINK), solid(circle(750, 250, 130), WHITE, 8, outline=BLUE)]
    return (w, h), out


def versus_badge():
    bolt = poly([(110, 10), (60, 110), (100, 110), (80, 190), (150, 80), (108, 80), (130, 10)])
    return (200, 200), [solid(circle(100, 100, 92), "#ff5a6a", 8), solid(circle(100, 100, 74), YELLOW, 6),
                        solid(bolt, WHITE, 6, outline=INKY)]


def scoring_panel():
    w, h = 940, 560
    out = panel(w, h, "#fffaf0", ORANGE)
    # The names on one band, under it a box for each total, tall enough for its digits.
    out += [solid(rrect(70, 110, 800, 110, 40), "#ffe0ec", 5, outline=light(ORANGE, 0.2))]
    for x, colour in ((70, "#e6d6ff"), (480, "#d6f0ff")):
        out += [solid(rrect(x, 250, 390, 250, 40), colour, 5, outline=light(ORANGE, 0.2))]
    return (w, h), out


def group_icon(kind):
    if kind == "dressing":
        return (120, 120), [solid(circle(60, 60, 56), "#ffd6e8", 5, outline=ink(PINK, 0.3))] + \
            place(pictogram("frock"), (0, 0, 100, 100), (18, 16), (84, 84))
    if kind == "makeup":
        return (120, 120), [solid(circle(60, 60, 56), "#e6d6ff", 5, outline=ink(PURPLE, 0.3))] + \
            place(pictogram("mouth"), (0, 0, 100, 100), (18, 18), (84, 84))
    return (120, 120), [solid(circle(60, 60, 56), "#d6f0ff", 5, outline=ink(BLUE, 0.3))] + \
        place(pictogram("bag"), (0, 0, 100, 100), (18, 16), (84, 84))


def level_complete_panel():
    w, h = 960, 1240
    out = panel(w, h, "#fff5fb", PINK)
    out += [solid(rrect(90, 760, 780, 150, 60), "#fff3b0", 6, outline=light(ORANGE, 0.1))]
    return (w, h), out


def congratulations():
    w, h = 640, 520
    out = []
    cols = [PINK, YELLOW, BLUE, GREEN, PURPLE, ORANGE]
    for k in range(22):
        x = 40 + (k * 137) % 560
        y = 30 + (k * 89) % 260
        if k % 2:
            out.append(fill(rrect(x, y, 22, 12, 4), cols[k % 6]))
        else:
            out.append(fill(circle(x, y, 9), cols[(k + 2) % 6]))
    ribbon = smooth([(60, 380, "c"), (580, 380, "c"), (620, 430, "c"), (580, 480, "c"), (60, 480, "c"), (20, 430, "c")])
    out += [solid(ribbon, PINK, 8)]
    cup = smooth([(200, 90, "c"), (440, 90, "c"), (420, 220), (320, 300), (220, 220)])
    out += [line(smooth([(210, 120), (140, 130), (150, 210), (230, 220)], closed=False), ink(GOLD), 30),
            line(smooth([(210, 120), (140, 130), (150, 210), (230, 220)], closed=False), GOLD, 18),
            line(smooth([(430, 120), (500, 130), (490, 210), (410, 220)], closed=False), ink(GOLD), 30),
            line(smooth([(430, 120), (500, 130), (490, 210), (410, 220)], closed=False), GOLD, 18),
            solid(cup, GOLD, 8), solid(rrect(295, 290, 50, 50, 8), GOLD, 8), solid(rrect(240, 330, 160, 50, 14), "#d08a00", 8),
            solid(star(320, 170, 52), WHITE, 6, outline="#d08a00"),
            fill(ellipse(250, 140, 16, 34, 20), WHITE, 0.6)]
    out += [solid(star(90, 200, 34), YELLOW, 5), solid(star(560, 170, 40), YELLOW, 5), solid(heart(120, 90, 26), PINK, 5),
            solid(heart(540, 70, 22), PURPLE, 5)]
    return (w, h), out


def tint_swatch():
    """A white dot the game tints with a preset colour; drawn again untinted as its ring."""
    return (120, 120), [solid(circle(60, 60, 54), WHITE, 6, outline="#e8dced"),
                        fill(ellipse(60, 34, 26, 10), WHITE, 0.7)]


def multiplier_arrow():
    return (90, 130), [solid(smooth([(45, 124, "c"), (84, 50, "c"), (60, 50, "c"), (60, 6, "c"), (30, 6, "c"),
                                     (30, 50, "c"), (6, 50, "c")]), "#ff5a6a", 7)]


ZONE_COLOURS = ["#7bd389", "#5aa9ff", "#b18cff", "#ff9f43", "#ff5a6a"]


def zone(k):
    w, h = 170, 130
    c = ZONE_COLOURS[k]
    out = [solid(rrect(5, 5, w - 10, h - 10, 28), c, 7)]
    text, width = lettering("x%d" % (k + 2), 0, 0, 70, WHITE, ink(c), 11)
    return (w, h), out + transform(text, translate((w - width) / 2 + 4, 28))


# ---------------------------------------------------------------- spin machine

BALL_COLOURS = ["#ff5a6a", "#ff9f43", "#ffd23f", "#7bd389", "#3fc1a5", "#5aa9ff", "#6b7cff", "#b18cff",
                "#ff7eb6", "#c98a4b"]


def prize_ball(i):
    c = BALL_COLOURS[i]
    out = [solid(circle(60, 60, 54), c, 6), fill(smooth([(8, 62, "c"), (112, 62, "c"), (100, 94), (60, 112), (20, 94)]),
                                                 light(c, 0.5)),
           line(Path().move((8, 62)).line((112, 62)), ink(c), 5), line(circle(60, 60, 54), ink(c), 6),
           fill(ellipse(40, 32, 16, 9, -30), WHITE, 0.85)]
    # more dots for a bigger prize
    for k in range(i + 1):
        a = math.radians(-90 + 360 * k / (i + 1))
        r = 0 if i == 0 else 20
        out.append(solid(star(60 + r * math.cos(a) * 1.4, 84 + r * math.sin(a) * 0.5, 7, 3.5), WHITE, 2, outline=ink(c)))
    return (120, 120), out


def spin_machine():
    w, h = 640, 900
    out = [solid(smooth([(150, 560, "c"), (490, 560, "c"), (560, 860, "c"), (80, 860, "c")]), "#ff6fa8", 8),
           solid(rrect(60, 840, 520, 50, 20), "#d94a86", 7),
           solid(rrect(250, 700, 140, 110, 20), "#3b2347", 6, outline="#1e1024"),
           fill(rrect(270, 760, 100, 40, 10), "#6a4a7a"),
           solid(rrect(120, 520, 400, 60, 24), "#ffd23f", 7),
           solid(circle(320, 300, 270), "#e9f7ff", 8, outline="#7fb8e0")]
    for k in range(14):
        x = 120 + (k * 83) % 400
        y = 230 + (k * 47) % 250
        out.append(solid(circle(x, y + 80, 34), BALL_COLOURS[k % 10], 5))
    out += [fill(ellipse(200, 170, 60, 100, 30), WHITE, 0.55), solid(rrect(290, 12, 60, 40, 12), "#ffd23f", 6)]
    return (w, h), out


def spin_wheel():
    """The machine's turning dial: coloured segments round a star hub."""
    s = 300
    out = []
    for k in range(10):
        a0, a1 = k * 36, (k + 1) * 36
        pts = [(150, 150)] + [(150 + 140 * math.cos(math.radians(a0 + 6 * t)), 150 + 140 * math.sin(math.radians(a0 + 6 * t)))
                              for t in range(7)]
        out.append(fill(poly(pts), BALL_COLOURS[k]))
    out += [line(circle(150, 150, 140), INKY, 8), solid(circle(150, 150, 44), WHITE, 6, outline=INKY),
            solid(star(150, 150, 30), YELLOW, 4, outline="#d08a00")]
    for k in range(10):
        a = math.radians(k * 36)
        out.append(fill(circle(150 + 122 * math.cos(a), 150 + 122 * math.sin(a), 6), WHITE))
    return (s, s), out


def spin_handle():
    """A crank that turns about its centre: a bar with a knob at each end."""
    return (240, 240), [solid(rrect(20, 100, 200, 40, 20), "#b0b8c8", 6, outline="#5a6070"),
                        solid(circle(120, 120, 34), "#d0d6e2", 6, outline="#5a6070"),
                        solid(circle(36, 120, 30), "#ff5a6a", 6), solid(circle(204, 120, 30), "#ff5a6a", 6),
                        fill(circle(28, 110, 8), WHITE, 0.8), fill(circle(196, 110, 8), WHITE, 0.8)]


# ---------------------------------------------------------------- loading, logo, misc

def loading_back():
    return (820, 80), [solid(rrect(6, 6, 808, 68, 34), "#ffe0ec", 6, outline=ink(PINK, 0.4))]


def loading_fill():
    out = [solid(rrect(4, 4, 792, 52, 26), PINK, 4, outline=ink(PINK, 0.2)),
           fill(rrect(24, 12, 752, 14, 7), light(PINK, 0.5), 0.8)]
    for k in range(12):
        out.append(fill(circle(40 + k * 66, 38, 6), WHITE, 0.7))
    return (800, 60), out


def logo():
    w, h = 960, 460
    out = [fill(ellipse(480, 250, 450, 190), "#ffe0f2"), line(ellipse(480, 250, 450, 190), light(PINK, 0.2), 10)]
    text, width = lettering("DRESS", 0, 0, 150, PINK, INKY, 30, spacing=0.12, tilt=-4)
    out += transform(text, translate((w - width) / 2 + 20, 70))
    text2, width2 = lettering("UP", 0, 0, 130, PURPLE, INKY, 28, spacing=0.14)
    out += transform(text2, translate((w - width2) / 2 + 20, 260))
    out += [solid(star(130, 90, 44), YELLOW, 6), solid(star(860, 120, 34), YELLOW, 6), solid(heart(830, 360, 36), PINK, 6),
            solid(star(110, 360, 26), BLUE, 5), solid(flower(250, 380, 32), "#ffb3d9", 5), solid(circle(250, 380, 10), YELLOW, 3)]
    return (w, h), out


def soft_cloud(x, y, s):
    return solid(smooth([(x - 90 * s, y + 24 * s), (x - 72 * s, y - 18 * s), (x - 30 * s, y - 40 * s),
                         (x + 12 * s, y - 62 * s), (x + 62 * s, y - 40 * s), (x + 96 * s, y - 8 * s),
                         (x + 90 * s, y + 26 * s)]), WHITE, 6, outline="#e6c8e0")


def splash_back():
    """The start and loading screens' backdrop (1080 x 1920): a rainbow over
    a pink sky with clouds, confetti of hearts and stars, and a lilac floor."""
    w, h = 1080, 1920
    out = [fill(poly([(0, 0), (w, 0), (w, h), (0, h)]), "#ffe6f3")]
    for k in range(0, w, 135):  # soft wallpaper stripes
        out.append(fill(poly([(k, 0), (k + 60, 0), (k + 60, 1420), (k, 1420)]), "#fff0f8"))
    bands = ["#ff9ec7", "#ffc48a", "#ffe88a", "#a8e6b8", "#9fd0ff", "#c8b0ff"]
    for k, colour in enumerate(bands):
        r = 470 - k * 44
        arc = smooth([(540 + r * math.cos(math.pi * t / 12), 760 - r * math.sin(math.pi * t / 12)) for t in range(13)],
                     closed=False)
        out.append(line(arc, colour, 46, cap="butt"))
    out += [soft_cloud(120, 760, 1.1), soft_cloud(960, 770, 1.0), soft_cloud(820, 1120, 0.6), soft_cloud(230, 1180, 0.5)]
    confetti = [(90, 170, "star", YELLOW), (300, 90, "heart", PINK), (780, 120, "star", BLUE), (980, 260, "heart", PURPLE),
                (150, 420, "heart", ORANGE), (940, 470, "star", PINK), (80, 980, "star", PURPLE), (1000, 950, "heart", PINK),
                (420, 1300, "star", YELLOW), (680, 1290, "heart", BLUE), (140, 1320, "heart", GREEN),
                (960, 1330, "star", ORANGE)]
    for x, y, kind, colour in confetti:
        shape = star(x, y, 30) if kind == "star" else heart(x, y, 30)
        out.append(solid(shape, colour, 5, outline=ink(colour, 0.3)))
    out.append(fill(poly([(0, 1420), (w, 1420), (w, h), (0, h)]), "#e8d6ff"))
    for k in range(6):
        y = 1480 + k * 80
        out.append(line(Path().move((0, y)).line((w, y)), "#d6c0f5", 6))
    return (w, h), out


def splash_stage():
    """A round stage for the doll of the start screen, with little lights."""
    w, h = 760, 220
    out = [fill(ellipse(380, 130, 370, 86), "#b48ae8"),
           solid(ellipse(380, 104, 370, 86), PINK, 7, outline=ink(PINK, 0.35)),
           fill(ellipse(380, 96, 300, 56), "#ffb3d4")]
    for k in range(9):
        a = math.pi * (0.1 + 0.8 * k / 8)
        out.append(solid(circle(380 - 330 * math.cos(a), 104 + 74 * math.sin(a), 11), YELLOW, 3, outline="#d08a00"))
    return (w, h), out


def pointer():
    hand = smooth([(40, 110, "c"), (30, 60), (34, 50), (46, 54), (50, 70, "c"), (50, 14), (58, 6), (68, 12), (70, 60, "c"),
                   (82, 56), (92, 64), (104, 66), (112, 78), (110, 110, "c")])
    return (130, 130), [solid(hand, WHITE, 7, outline=INKY)]


def tile(current):
    c = PINK if current else "#c9b8e8"
    return (220, 280), [fill(rrect(6, 16, 208, 258, 34), dark(c, 0.35)),
                        solid(rrect(6, 6, 208, 258, 34), c, 6, outline=ink(c)),
                        solid(rrect(22, 60, 176, 176, 24), WHITE if current else "#f4efff", 5, outline=light(c, 0.2))]


def input_field():
    return (720, 120), [solid(rrect(6, 6, 708, 108, 50), WHITE, 6, outline=ink(PINK, 0.35)),
                        fill(rrect(30, 18, 660, 18, 9), "#ffe0ec", 0.7)]


def pill(colour):
    return (320, 96), [solid(rrect(6, 6, 308, 84, 42), WHITE, 6, outline=ink(colour, 0.35))]


def white_square():
    return (16, 16), [fill(poly([(0, 0), (16, 0), (16, 16), (0, 16)]), WHITE)]


def slider(kind):
    if kind == "track":
        return (600, 50), [solid(rrect(6, 12, 588, 26, 13), "#efe6ff", 5, outline=ink(PURPLE, 0.35))]
    return (80, 80), [solid(circle(40, 40, 32), WHITE, 6, outline=ink(PURPLE, 0.4)), fill(circle(40, 40, 14), PURPLE)]


def archive_frame():
    return (300, 420), [solid(rrect(6, 6, 288, 408, 30), "#fff5fb", 7, outline=ink(PINK, 0.35)),
                        solid(rrect(24, 24, 252, 320, 20), "#d6f0ff", 5, outline=light(BLUE, 0.2))]


def pack(kind, level):
    """Shop pack art: a heap that grows with the pack."""
    out = [solid(circle(100, 100, 92), "#fff6e0" if kind == "coins" else "#e6f8ff", 6,
                 outline=ink(GOLD if kind == "coins" else BLUE, 0.35))]
    spots = [[(100, 104)], [(76, 112), (124, 112), (100, 80)], [(64, 124), (100, 124), (136, 124), (82, 90), (118, 90), (100, 58)]]
    for x, y in spots[level]:
        out += coin(x, y, 30) if kind == "coins" else gem(x, y, 30)
    return (200, 200), out


def emoji(kind):
    if kind == "heart":
        return (100, 100), [solid(heart(50, 52, 42), "#ff5a8a", 6), fill(ellipse(34, 36, 10, 6, -30), WHITE, 0.8)]
    return (100, 100), [solid(star(50, 52, 46), YELLOW, 6, outline="#d08a00"),
                        fill(circle(38, 50, 5), INKY), fill(circle(62, 50, 5), INKY),
                        line(smooth([(40, 62), (50, 68), (60, 62)], closed=False), INKY, 4)]


CATEGORY_NAMES = ["skin", "blushon", "eyes", "mouth", "hair", "frock", "shirt", "pant", "coat", "socks",
                  "shoes", "bag", "glasses", "hairband", "puppet", "wings", "tail", "bg"]

ICON_COLOURS = {"close": "#ff5a6a", "back": BLUE, "done": GREEN, "flip": PURPLE, "reset": ORANGE, "archive": PURPLE,
                "camera": BLUE, "settings": PURPLE, "shop": GREEN, "spin": ORANGE, "profile": BLUE, "sound_on": PINK,
                "sound_off": "#b0a6c0", "music_on": PINK, "music_off": "#b0a6c0", "takeoff": ORANGE, "home": BLUE,
                "play": GREEN, "daily": PINK, "exit": "#ff5a6a", "edit": BLUE, "delete": "#ff5a6a", "save": GREEN,
                "tick": GREEN, "lock": "#b0a6c0", "plus": GREEN, "contest": PINK, "design": PURPLE, "tint": BLUE, "dice": PINK,
                "undo": BLUE, "redo": BLUE, "why": PURPLE, "studio": PINK, "bigger": BLUE, "smaller": BLUE,
                "turn": PURPLE, "arrow_up": GREEN, "arrow_down": GREEN, "arrow_left": GREEN, "arrow_right": GREEN,
                "next": ORANGE, "stickers": ORANGE, "frames": ORANGE, "backdrops": ORANGE, "noframe": WHITE}


GLYPH_PICTURES = ("album", "back", "calendar", "camera", "contest", "daily", "delete", "design", "edit", "home",
                  "language", "lock", "play", "plus", "save", "tick", "tint", "reset", "exit", "studio", "stickers",
                  "noframe", "download")


def pictures():
    """Every interface picture: (name, (w, h), shapes)."""
    out = [("panel", (960, 1300), panel(960, 1300)), ("popup", (820, 640), panel(820, 640, border=PURPLE)),
           ("notice", (700, 220), panel(700, 220, border=ORANGE, r=50)),
           ("title_ribbon", (720, 150), [solid(smooth([(20, 30, "c"), (700, 30, "c"), (660, 80), (700, 130, "c"),
                                                       (20, 130, "c"), (60, 80)]), PINK, 7),
                                         fill(rrect(70, 40, 580, 20, 10), light(PINK, 0.4), 0.8)])]
    for name, (w, h), colour in (("button_wide", (400, 160), PINK), ("button_wide_green", (400, 160), GREEN),
                                 ("button_wide_blue", (400, 160), BLUE), ("button_wide_red", (400, 160), RED)):
        out += [(name, (w, h), button(w, h, colour)), (name + "_pressed", (w, h), button(w, h, colour, True))]
    out += [("button_round", (160, 160), round_button(PINK, [])),
            ("button_round_pressed", (160, 160), round_button(PINK, [], pressed=True))]
    for name in CATEGORY_NAMES:
        out += [("category_" + name, (150, 150), category_button(name, False)),
                ("category_" + name + "_selected", (150, 150), category_button(name, True))]
    out += [("item_button", (180, 180), [solid(rrect(6, 6, 168, 168, 34), WHITE, 6, outline=ink(PINK, 0.3))]),
            ("item_button_selected", (180, 180), [solid(rrect(6, 6, 168, 168, 34), "#fff0f7", 10, outline=PINK),
                                                  line(rrect(16, 16, 148, 148, 26), light(PINK, 0.4), 4)])]
    for kind in ("video", "coins", "gems", "daily", "selected"):
        out.append(("badge_" + kind, (72, 72), badge(kind)))
    out += [("coin", (100, 100), coin(50, 50, 44)), ("gem", (100, 100), gem(50, 50, 44)),
            ("coin_flying", (64, 64), coin(32, 32, 28)), ("sparkle", (120, 120), sparkle())]
    for name in GLYPHS:
        if name in ICON_COLOURS:
            out.append(("icon_" + name, (160, 160), round_button(ICON_COLOURS[name], GLYPHS[name]())))
            out.append(("icon_" + name + "_pressed", (160, 160),
                        round_button(ICON_COLOURS[name], GLYPHS[name](), pressed=True)))
    # Glyphs alone: the pictures before buttons' words and on popups.
    for name in GLYPH_PICTURES:
        out.append(("glyph_" + name, (100, 100), GLYPHS[name]()))
    for i in range(8):
        out.append(("avatar_%d" % i, (200, 200), avatar(i)))
    out.append(("avatar_empty",) + avatar_empty())
    for i in range(len(FLAGS)):
        out.append(("flag_%d" % i, (260, 180), flag(i)))
    for name, fn in (("versus_panel", versus_panel), ("versus_badge", versus_badge), ("scoring_panel", scoring_panel),
                     ("level_complete_panel", level_complete_panel), ("congratulations", congratulations),
                     ("multiplier_arrow", multiplier_arrow), ("tint_swatch", tint_swatch), ("spin_machine", spin_machine), ("spin_wheel", spin_wheel),
                     ("spin_handle", spin_handle), ("loading_bar_back", loading_back), ("loading_bar_fill", loading_fill),
                     ("logo", logo), ("splash_back", splash_back), ("splash_stage", splash_stage), ("pointer", pointer), ("input_field", input_field), ("white", white_square),
                     ("archive_frame", archive_frame)):
        size, shapes = fn()
        out.append((name, size, shapes))
    for kind in ("dressing", "makeup", "accessories"):
        size, shapes = group_icon(kind)
        out.append(("group_" + kind, size, shapes))
    for k in range(5):
        size, shapes = zone(k)
        out.append(("zone_x%d" % (k + 2), size, shapes))
    for i in range(10):
        size, shapes = prize_ball(i)
        out.append(("ball_%d" % i, size, shapes))
    for current in (False, True):
        size, shapes = tile(current)
        out.append(("daily_tile_current" if current else "daily_tile", size, shapes))
    for kind in ("coins", "gems"):
        for level in range(3):
            size, shapes = pack(kind, level)
            out.append(("pack_%s_%d" % (kind, level), size, shapes))
    for kind in ("heart", "star"):
        size, shapes = emoji(kind)
        out.append(("emoji_" + kind, size, shapes))
    for kind in ("track", "knob"):
        size, shapes = slider(kind)
        out.append(("slider_" + kind, size, shapes))
    size, shapes = pill(GOLD)
    out.append(("balance_bar", size, shapes))
    return out

