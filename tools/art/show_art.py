"""Fashion show art: the three judges (each with a face for every mood), the
ribbons, the runway, the podium and the show's buttons.

Each entry is (name, (width, height), shapes) in the picture's own pixels, as
in ui.py; the game's labels write every word.
"""

from svgkit import circle, ellipse, fill, heart, ink, light, line, poly, rrect, smooth, solid, star
from ui import GLYPHS, INKY, PINK, PURPLE, BLUE, GOLD, WHITE, YELLOW, g_line, g_shape, round_button

# The judges: skin, hair, the colour of what they wear, and what marks each out.
JUDGES = [
    {"skin": "#f6cfae", "hair": "#e0733a", "top": "#4fa3ff", "mark": "glasses"},   # the fit judge
    {"skin": "#9a6244", "hair": "#2d2233", "top": "#ff6fa8", "mark": "bow"},       # the colours judge
    {"skin": "#fde2cf", "hair": "#9c6ade", "top": "#4cc38a", "mark": "star"},      # the finish judge
]
MOODS = ("happy", "pleased", "thinking")

RIBBONS = {"gold": ("#ffc61a", "#d08a00"), "silver": ("#d9dde6", "#8e96a8"),
           "bronze": ("#e0955a", "#9a5a2c")}


def judge(k, mood):
    """A judge from the shoulders up, 260 x 260."""
    j = JUDGES[k]
    out = [solid(circle(130, 130, 124), "#fff5fb", 6, outline=light(PINK, 0.2))]
    out += [solid(smooth([(40, 262, "c"), (52, 200), (130, 182), (208, 200), (220, 262, "c")]), j["top"], 6)]
    if k == 0:    # a bun on top
        out += [solid(circle(130, 40, 30), j["hair"], 6)]
    if k == 2:    # long hair behind
        out += [solid(smooth([(62, 210, "c"), (50, 110), (130, 50), (210, 110), (198, 210, "c")]), j["hair"], 6)]
    out += [solid(ellipse(130, 124, 62, 68), j["skin"], 6, outline=ink(j["skin"], 0.45))]
    out += [solid(smooth([(66, 112), (74, 64), (130, 50), (186, 64), (194, 112), (160, 84), (130, 90), (100, 84)]),
                  j["hair"], 6)]
    # Eyes and cheeks.
    eye_y = 128
    for x in (106, 154):
        if mood == "happy":
            out += [line(smooth([(x - 12, eye_y + 2), (x, eye_y - 10), (x + 12, eye_y + 2)], closed=False), INKY, 7)]
        else:
            out += [fill(ellipse(x, eye_y, 9, 12), INKY), fill(circle(x + 3, eye_y - 5, 3.5), WHITE)]
    if mood == "thinking":   # one brow raised
        out += [line(smooth([(142, 100), (156, 94), (170, 100)], closed=False), ink(j["hair"]), 6)]
    out += [fill(ellipse(88, 150, 12, 7), "#ff8fb1", 0.8), fill(ellipse(172, 150, 12, 7), "#ff8fb1", 0.8)]
    # The mouth says the mood.
    if mood == "happy":
        out += [solid(smooth([(108, 160, "c"), (152, 160, "c"), (130, 186)]), "#b0505a", 4)]
    elif mood == "pleased":
        out += [line(smooth([(114, 164), (130, 174), (146, 164)], closed=False), "#b0505a", 6)]
    else:
        out += [line(poly([(118, 170), (142, 166)], closed=False), "#b0505a", 6)]
    # What marks the judge out.
    if j["mark"] == "glasses":
        out += [line(circle(106, eye_y, 20), INKY, 6), line(circle(154, eye_y, 20), INKY, 6),
                line(poly([(126, eye_y), (134, eye_y)], closed=False), INKY, 6)]
    elif j["mark"] == "bow":
        out += [solid(poly([(130, 206), (100, 190), (100, 222)]), YELLOW, 5),
                solid(poly([(130, 206), (160, 190), (160, 222)]), YELLOW, 5), solid(circle(130, 206, 8), YELLOW, 4)]
    else:
        out += [solid(star(184, 70, 22), YELLOW, 5, outline=ink(YELLOW))]
    return (260, 260), out


def ribbon(kind):
    """A rosette with two tails, 200 x 260; "none" is its faint outline."""
    if kind == "none":
        face, edge = "#f3eef6", "#cbbfd3"
    else:
        face, edge = RIBBONS[kind]
    out = [solid(poly([(70, 150), (40, 250), (76, 228), (96, 256), (108, 160)]), edge, 6),
           solid(poly([(130, 150), (160, 250), (124, 228), (104, 256), (92, 160)]), edge, 6)]
    petals = [(100 + 78 * c, 100 + 78 * s) for c, s in
              ((1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1), (0.7, -0.7))]
    out += [solid(circle(x, y, 26), face, 5, outline=edge) for x, y in petals]
    out += [solid(circle(100, 100, 70), face, 6, outline=edge),
            solid(circle(100, 100, 46), light(face, 0.35), 5, outline=edge)]
    if kind != "none":
        out += [solid(star(100, 100, 30), WHITE, 4, outline=edge)]
    return (200, 260), out


def runway():
    """The show's floor across the canvas, 1080 x 900: a dark stage, a pink
    carpet coming to the front and spotlights on it."""
    w, h = 1080, 900
    out = [fill(rrect(0, 0, w, h, 0), "#3b2347"), fill(rrect(0, 0, w, 26, 0), "#ffd23f")]
    out += [solid(poly([(390, 26), (690, 26), (1000, h), (80, h)]), "#ff6fa8", 6, outline="#c2417a")]
    for k in range(1, 6):
        y = 26 + k * (h - 26) / 6
        out += [line(poly([(390 - (390 - 80) * y / h, y), (690 + (1000 - 690) * y / h, y)], closed=False),
                     light(PINK, 0.25), 4)]
    for x in (140, 540, 940):
        out += [fill(ellipse(x, 300, 150, 60), WHITE, 0.18)]
    for k in range(14):   # lights along the edge
        out += [fill(circle(40 + k * 77, 13, 7), WHITE)]
    return (w, h), out


def podium():
    """Three steps, 1080 x 420: first in the middle, second left, third right."""
    w, h = 1080, 420
    out = []
    for left, top, kind in ((30, 70, "silver"), (710, 120, "bronze"), (370, 10, "gold")):
        face, edge = RIBBONS[kind]
        out += [solid(rrect(left, top, 340, h - top - 6, 18), face, 8, outline=edge)]
    return (w, h), out


def glyph_walk():
    """Two footprints going up."""
    out = []
    for x, y in ((34, 62), (66, 30)):
        out += g_shape(ellipse(x, y, 13, 20)) + g_shape(circle(x, y + 30, 9))
    return out


def glyph_show():
    """A star over a little runway."""
    return g_shape(poly([(38, 60), (62, 60), (84, 92), (16, 92)])) + g_shape(star(50, 30, 26, 12))


def glyph_card():
    """A card with a star on it."""
    return (g_shape(rrect(18, 10, 64, 80, 10)) +
            [solid(star(50, 44, 20, 9), YELLOW, 4, outline=INKY)] + g_line([(32, 74), (68, 74)], 8))


SHOW_GLYPHS = {"walk": (glyph_walk, "#4cc38a"), "show": (glyph_show, PINK), "card": (glyph_card, BLUE)}


def pictures():
    """Every show picture: (name, (w, h), shapes)."""
    out = []
    for k in range(len(JUDGES)):
        for mood in MOODS:
            size, shapes = judge(k, mood)
            out.append(("judge_%d_%s" % (k, mood), size, shapes))
    for kind in ("gold", "silver", "bronze", "none"):
        size, shapes = ribbon(kind)
        out.append(("ribbon_" + kind, size, shapes))
    for name, fn in (("runway", runway), ("podium", podium)):
        size, shapes = fn()
        out.append((name, size, shapes))
    for name, (glyph, colour) in SHOW_GLYPHS.items():
        out += [("icon_" + name, (160, 160), round_button(colour, glyph())),
                ("icon_" + name + "_pressed", (160, 160), round_button(colour, glyph(), pressed=True)),
                ("glyph_" + name, (100, 100), glyph())]
    return out
