"""Hair styles and hairbands.

The game draws one hair picture per style, in front of the face and clothes,
so every style frames the face: a cap over the skull with bangs that stop
above the brows, and locks that hang beside the cheeks and over the shoulders.
"""

import math

from body import EAR
from svgkit import (circle, dark, ellipse, fill, flower, heart, light, line, mirror_x, rrect,
                    smooth, solid, star, sym, transform)

HEAD_C = (400.0, 330.0)
HEAD_A, HEAD_B, HEAD_N = 252.0, 272.0, 2.5  # the skull as a superellipse


def skull(deg, e=0.0):
    """Point on the skull outline grown by e; 0 degrees right, -90 top (y down)."""
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    k = 2.0 / HEAD_N
    x = math.copysign(abs(c) ** k, c) * (HEAD_A + e)
    y = math.copysign(abs(s) ** k, s) * (HEAD_B + e)
    return (HEAD_C[0] + x, HEAD_C[1] + y)


def skull_arc(d0, d1, e, n=7):
    return [skull(d0 + (d1 - d0) * i / (n - 1), e) for i in range(n)]


def bangs(y_low, y_high, n, x0=618.0, x1=182.0, wave=0.0):
    """Scalloped fringe from the right temple (x0) to the left one (x1):
    rounded tips at y_low, notches at y_high."""
    pts = []
    for i in range(1, 2 * n):
        u = i / (2 * n)
        x = x0 + (x1 - x0) * u
        # the fringe curves up towards the temples
        rise = (abs(u - 0.5) * 2) ** 2 * 60
        if i % 2:
            pts.append((x, y_low - rise + wave * math.sin(i)))
        else:
            pts.append((x, y_high - rise, "c"))
    return pts


def strands(colour, paths, width=5):
    return [line(smooth(p, closed=False), dark(colour, 0.35), width) for p in paths]


def shine(colour, pts):
    return fill(smooth(pts), light(colour, 0.5), 0.85)


def _hair(outline_pts, colour, extra_back=(), extra_front=(), details=()):
    """Assembled hair: parts behind the cap, the cap, details, parts in front."""
    shapes = list(extra_back)
    shapes.append(solid(smooth(outline_pts), colour))
    shapes += list(details)
    shapes += list(extra_front)
    return shapes


def style(kind):
    if kind == 0:   # default brown bob with a rounded fringe
        c = "#8d5a3b"
        half = [skull(-90, 30)] + skull_arc(-72, -5, 30, 5) + [
            (690, 440), (688, 540), (664, 604), (628, 612), (616, 560), (622, 440), (618, 330),
            (612, 250, "c")] + bangs(285, 222, 3, x0=612, x1=400)[:3] + [(400, 228, "c")]
        pts = sym(half)
        det = strands(c, [[(470, 90), (520, 170), (540, 260)], [(330, 90), (290, 170), (272, 250)],
                          [(660, 400), (668, 520)], [(140, 400), (132, 520)]])
        det.append(shine(c, [(300, 82), (420, 60), (520, 80), (430, 92)]))
        return _hair(pts, c, details=det)

    if kind == 1:   # long wavy blonde
        c = "#f5c94e"
        half = [skull(-90, 32)] + skull_arc(-72, -8, 32, 5) + [
            (694, 430), (712, 560), (690, 680), (718, 800), (700, 930), (660, 1000), (612, 990),
            (630, 880), (604, 760), (626, 640), (610, 520), (626, 400), (620, 300), (610, 240, "c")]
        half += [(560, 270), (505, 206, "c"), (455, 262), (410, 205, "c")]
        pts = sym(half + [(400, 208, "c")])
        det = strands(c, [[(690, 560), (660, 700), (680, 860)], [(110, 560), (140, 700), (120, 860)],
                          [(650, 460), (640, 600)], [(150, 460), (160, 600)]])
        det.append(shine(c, [(280, 100), (400, 64), (530, 96), (400, 96)]))
        return _hair(pts, c, details=det)

    if kind == 2:   # black pigtails with pink bobbles
        c = "#3d2c44"
        half = [skull(-90, 26)] + skull_arc(-72, 0, 26, 5) + [
            (676, 420), (652, 470), (620, 420), (618, 330), (612, 250, "c")] + \
            bangs(282, 230, 2, x0=612, x1=400)[:2] + [(400, 236, "c")]
        tail = [(690, 300), (760, 360), (776, 480), (752, 600), (770, 700), (730, 790), (700, 720),
                (714, 610), (690, 500), (676, 390)]
        tails = [solid(smooth(tail), c)]
        tails = tails + transform(tails, mirror_x())
        bob = [solid(circle(684, 320, 26), "#ff6fae"), fill(circle(676, 312, 8), "#ffd0e6")]
        bob = bob + transform(bob, mirror_x())
        det = strands(c, [[(740, 420), (730, 560), (744, 680)], [(60, 420), (70, 560), (56, 680)]])
        det.append(shine(c, [(300, 86), (420, 62), (520, 84), (430, 96)]))
        return _hair(sym(half), c, extra_back=tails, details=det, extra_front=bob)

    if kind == 3:   # red high ponytail swinging to one side
        c = "#d8553a"
        half = [skull(-90, 28)] + skull_arc(-72, 0, 28, 5) + [
            (672, 430), (646, 480), (620, 430), (618, 330), (610, 240, "c")]
        half += [(570, 268), (520, 215, "c"), (470, 262), (420, 210, "c")]
        cap = sym(half + [(400, 212, "c")])
        tail = [(560, 60), (650, 20), (740, 80), (770, 200), (750, 340), (776, 470), (740, 600),
                (690, 680), (700, 560), (690, 440), (700, 320), (660, 200), (600, 140)]
        tie = [solid(ellipse(590, 92, 30, 22, -30), "#ffd23f")]
        det = strands(c, [[(700, 120), (730, 260), (720, 420), (740, 560)], [(470, 90), (530, 160)]])
        det.append(shine(c, [(300, 90), (400, 66), (500, 80), (420, 98)]))
        return _hair(cap, c, extra_back=[solid(smooth(tail), c)], details=det, extra_front=tie)

    if kind == 4:   # curly puff
        c = "#5e3b2c"
        cloud = [(400.0, skull(-90, 52)[1])]
        for i in range(1, 9):
            deg = -90 + i * 11.5
            cloud.append(skull(deg, 36) + ("c",) if i % 2 else skull(deg, 56 + i * 1.5))
        half = cloud + [(712, 400), (700, 470), (660, 520), (624, 460), (620, 330), (606, 240, "c")] + \
            bangs(282, 226, 3, x0=606, x1=400)[:3] + [(400, 232, "c")]
        det = []
        for deg in (-150, -120, -90, -60, -30):
            x, y = skull(deg, 22)
            det.append(line(smooth([(x - 22, y + 6), (x, y - 12), (x + 22, y + 6)], closed=False),
                            dark(c, 0.4), 5))
        det.append(shine(c, [(320, 46), (420, 28), (500, 46), (420, 60)]))
        return _hair(sym(half), c, details=det)

    if kind == 5:   # long straight pink with a straight fringe
        c = "#ff8cc6"
        half = [skull(-90, 30)] + skull_arc(-72, -5, 30, 5) + [
            (688, 440), (700, 700), (706, 980), (690, 1090), (620, 1096), (612, 900), (606, 640),
            (616, 420), (618, 320), (614, 262, "c"), (560, 276), (480, 268), (400, 270)]
        det = strands(c, [[(664, 500), (670, 800), (664, 1040)], [(136, 500), (130, 800), (136, 1040)],
                          [(520, 100), (560, 200)], [(280, 100), (240, 200)]])
        det.append(shine(c, [(290, 90), (400, 62), (520, 88), (410, 100)]))
        return _hair(sym(half), c, details=det)

    if kind == 6:   # lavender space buns
        c = "#a57ae0"
        half = [skull(-90, 26)] + skull_arc(-72, 0, 26, 5) + [
            (678, 440), (660, 520), (626, 470), (620, 330), (610, 250, "c")] + \
            bangs(280, 226, 2, x0=610, x1=400)[:2] + [(400, 234, "c")]
        bun = [solid(circle(590, 84, 70), c),
               line(smooth([(544, 58), (590, 40), (636, 64)], closed=False), dark(c, 0.35), 5),
               line(smooth([(550, 106), (600, 118), (640, 98)], closed=False), dark(c, 0.35), 5)]
        bun = bun + transform(bun, mirror_x())
        ribbon = [solid(heart(520, 130, 20), "#ffe066")]
        ribbon = ribbon + transform(ribbon, mirror_x())
        det = [shine(c, [(310, 96), (400, 74), (490, 94), (400, 108)])]
        return _hair(sym(half), c, extra_back=bun, details=det, extra_front=ribbon)

    if kind == 7:   # short pixie, fringe swept to one side
        c = "#6a4331"
        right = [skull(-90, 28)] + skull_arc(-72, -10, 28, 4) + [
            (676, 360), (662, 430), (636, 400), (622, 300), (600, 236, "c"), (540, 250), (470, 220),
            (400, 200)]
        left = [(330, 230), (250, 280), (196, 330, "c"), (176, 400), (150, 420), (124, 340)] + \
            [skull(d, 28) for d in (-170, -150, -130, -110)]
        pts = right + left
        det = strands(c, [[(600, 120), (560, 200), (470, 218)], [(380, 110), (330, 200), (250, 270)]])
        det.append(shine(c, [(300, 90), (400, 68), (500, 86), (410, 100)]))
        return _hair(pts, c, details=det)

    if kind == 8:   # two braids over the shoulders
        c = "#c47a3c"
        half = [skull(-90, 28)] + skull_arc(-72, 0, 28, 5) + [
            (676, 440), (650, 520), (624, 460), (618, 330), (612, 250, "c")]
        half += [(560, 272), (500, 228, "c"), (444, 270), (400, 232, "c")]
        braid = []
        for i in range(7):
            y = 520 + i * 72
            braid.append(solid(ellipse(640 + 6 * math.sin(i), y, 40 - i * 1.5, 46), c))
        braid.append(solid(rrect(612, 1000, 54, 30, 12), "#5ec8ff"))
        braid.append(solid(smooth([(618, 1030), (666, 1030), (680, 1090), (640, 1110), (602, 1090)]), c))
        braid = braid + transform(braid, mirror_x())
        det = [shine(c, [(300, 88), (400, 64), (500, 86), (410, 100)])]
        det += strands(c, [[(470, 92), (520, 170)], [(330, 92), (280, 170)]])
        return _hair(sym(half), c, details=det, extra_front=braid)

    if kind == 10:  # one long side braid over the shoulder, with a ribbon
        c = "#c9a063"
        half = [skull(-90, 28)] + skull_arc(-72, 0, 28, 5) + [
            (676, 440), (650, 520), (624, 460), (618, 330), (612, 250, "c")]
        half += [(570, 280), (520, 236, "c"), (470, 276), (430, 232, "c"), (400, 240)]
        cap = sym(half)
        braid = []
        for k in range(8):
            y = 520 + k * 66
            braid.append(solid(ellipse(630 - k * 6 + 5 * math.sin(k), y, 42 - k * 1.5, 44), c))
        braid.append(solid(smooth([(556, 1036), (604, 1036), (614, 1096), (580, 1120), (548, 1094)]), c))
        ribbon = bow(582, 1024, 30, "#5bb8f5")
        det = [shine(c, [(300, 88), (400, 64), (500, 86), (410, 100)])]
        det += strands(c, [[(470, 92), (530, 170), (600, 240)], [(330, 92), (280, 170)]])
        return _hair(cap, c, details=det, extra_front=braid + ribbon)

    if kind == 11:  # wild dark curls to the shoulders
        c = "#3a2a2e"
        cloud = [(400.0, skull(-90, 48)[1])]
        for k in range(1, 9):
            deg = -90 + k * 11.5
            cloud.append(skull(deg, 34) + ("c",) if k % 2 else skull(deg, 52 + k * 1.5))
        side = [(730, 430), (706, 500, "c"), (740, 570), (712, 640, "c"), (740, 710), (700, 780, "c"),
                (716, 840), (660, 870, "c"), (630, 800), (622, 640), (620, 470), (618, 330), (608, 240, "c")]
        half = cloud + side + bangs(284, 228, 3, x0=608, x1=400)[:3] + [(400, 234, "c")]
        det = []
        for deg in (-150, -115, -80, -45, -15):
            x, y = skull(deg, 24)
            det.append(line(smooth([(x - 22, y + 6), (x, y - 12), (x + 22, y + 6)], closed=False), dark(c, 0.4), 5))
        for y in (560, 700):
            det += [line(smooth([(690, y), (712, y + 26), (690, y + 50)], closed=False), light(c, 0.25), 5),
                    line(smooth([(110, y), (88, y + 26), (110, y + 50)], closed=False), light(c, 0.25), 5)]
        det.append(shine(c, [(320, 46), (420, 28), (500, 46), (420, 60)]))
        return _hair(sym(half), c, details=det)

    # 9: mint twin tails, long
    c = "#4fd1bb"
    half = [skull(-90, 28)] + skull_arc(-72, 0, 28, 5) + [
        (676, 430), (656, 500), (622, 450), (618, 330), (612, 250, "c")] + \
        bangs(284, 226, 3, x0=612, x1=400)[:3] + [(400, 232, "c")]
    tail = [(650, 130), (730, 150), (778, 280), (770, 480), (790, 700), (770, 920), (790, 1120),
            (740, 1210), (720, 1080), (740, 880), (716, 680), (720, 480), (690, 300)]
    tails = [solid(smooth(tail), c)] + strands(c, [[(745, 300), (740, 600), (755, 900), (750, 1100)]])
    tails = tails + transform(tails, mirror_x())
    ties = [solid(star(668, 170, 34, 16), "#ff7eb6")]
    ties = ties + transform(ties, mirror_x())
    det = [shine(c, [(300, 88), (400, 64), (500, 86), (410, 100)])]
    return _hair(sym(half), c, extra_back=tails, details=det, extra_front=ties)


STYLES = ["brown bob", "long blonde waves", "black pigtails", "red ponytail", "curly puff",
          "long pink", "lavender buns", "pixie", "auburn braids", "mint twin tails", "side braid", "wild curls"]
# The themes each is worn for (tables.THEMES), by name.
STYLE_THEMES = {
    "brown bob": ["school", "sport"],
    "long blonde waves": ["beach", "popstar"],
    "black pigtails": ["school", "garden"],
    "red ponytail": ["sport", "pirates"],
    "curly puff": ["party", "sleepover"],
    "long pink": ["popstar", "fairytale"],
    "lavender buns": ["fairytale", "sleepover"],
    "pixie": ["space", "sport"],
    "auburn braids": ["fairytale", "garden"],
    "mint twin tails": ["popstar", "party"],
    "side braid": ["school", "rain", "garden"],
    "wild curls": ["pirates", "party", "beach"],
}


# ---------------------------------------------------------------- hairbands

def band(colour, e0=10.0, e1=36.0, d0=-168.0, d1=-12.0):
    outer = skull_arc(d0, d1, e1, 11)
    inner = skull_arc(d1, d0, e0, 11)
    return solid(smooth([outer[0] + ("c",)] + outer[1:-1] + [outer[-1] + ("c",), inner[0] + ("c",)]
                        + inner[1:-1] + [inner[-1] + ("c",)]), colour)


def bow(x, y, s, colour):
    left = smooth([(x, y), (x - 1.1 * s, y - 0.7 * s), (x - 1.2 * s, y + 0.6 * s)])
    right = smooth([(x, y), (x + 1.1 * s, y - 0.7 * s), (x + 1.2 * s, y + 0.6 * s)])
    return [solid(left, colour), solid(right, colour),
            line(smooth([(x - 0.8 * s, y - 0.2 * s), (x - 0.4 * s, y)], closed=False), dark(colour, 0.4), 4),
            line(smooth([(x + 0.8 * s, y - 0.2 * s), (x + 0.4 * s, y)], closed=False), dark(colour, 0.4), 4),
            solid(circle(x, y, 0.32 * s), light(colour, 0.2))]


def hairband(kind):
    if kind == 0:   # red band with a big bow
        return [band("#ff4f6d")] + bow(*skull(-52, 30), 62, "#ff4f6d") + \
            [fill(circle(*skull(-52, 30), 6), "#ffffff", 0.8)]
    if kind == 1:   # golden tiara
        x, y = skull(-90, 14)
        y += 36
        crown = smooth([(x - 120, y + 10, "c"), (x - 110, y - 40, "c"), (x - 60, y - 14, "c"), (x, y - 64, "c"),
                        (x + 60, y - 14, "c"), (x + 110, y - 40, "c"), (x + 120, y + 10, "c"),
                        (x, y + 26, "c")])
        return [band("#ffcf3f", 8, 26, -150, -30), solid(crown, "#ffd23f"),
                solid(heart(x, y - 20, 20), "#ff5fa0", 4),
                solid(circle(x - 110, y - 40, 12), "#6fd6ff", 4), solid(circle(x + 110, y - 40, 12), "#6fd6ff", 4),
                fill(circle(x, y - 64, 10), "#ffffff", 0.9)]
    if kind == 2:   # flower crown
        out = [band("#7cc96b", 14, 30)]
        cols = ["#ff7eb6", "#ffd23f", "#b18cff", "#ff9f5a", "#ff7eb6", "#6fd6ff", "#ffd23f"]
        for i, deg in enumerate(range(-165, -10, 25)):
            x, y = skull(deg, 20)
            out += [solid(flower(x, y, 28, 5, deg), cols[i % len(cols)], 4),
                    solid(circle(x, y, 11), "#fff2a8", 3)]
        return out
    if kind == 3:   # cat ears
        def ear(deg):
            x, y = skull(deg, 20)
            outer = smooth([(x - 56, y + 26, "c"), (x - 10, y - 54), (x + 56, y + 12, "c")])
            inner = smooth([(x - 30, y + 12, "c"), (x - 6, y - 30), (x + 30, y + 4, "c")])
            return [solid(outer, "#3d3140"), fill(inner, "#ff9cc8")]
        return [band("#3d3140", 10, 28)] + ear(-118) + ear(-62)
    if kind == 4:   # floppy bunny ears
        def ear(side):
            x, y = skull(-90 + side * 38, 24)
            cx, cy = x + side * 70, y + 40
            outer = ellipse(cx, cy, 44, 120, -side * 62)
            inner = ellipse(cx, cy, 20, 88, -side * 62)
            return [solid(outer, "#ffffff", outline="#a08aa8"), fill(inner, "#ffb3d1")]
        return ear(-1) + ear(1) + [band("#ffffff", 10, 28)] + bow(*skull(-90, 24), 32, "#ff7eb6")
    if kind >= 6:
        return _more_hairbands(kind)
    # 5: star clips
    out = []
    for deg, r in ((-40, 40), (-22, 30), (-58, 26)):
        x, y = skull(deg, 8)
        out += [solid(star(x, y, r), "#ffd23f", 5, outline="#d48a16"),
                fill(circle(x - r * 0.2, y - r * 0.25, r * 0.16), "#ffffff", 0.9)]
    return out


def _forehead_band(colour, top, bottom):
    """A band across the forehead from temple to temple, its middle `top` to `bottom` high."""
    l, r = skull(-168, 26), skull(-12, 26)
    return solid(smooth([(l[0], l[1] - 30, "c"), (400, top), (r[0], r[1] - 30, "c"),
                         (r[0], r[1] + 22, "c"), (400, bottom), (l[0], l[1] + 22, "c")]), colour)


def _over_ears(colour, cup):
    """A thin band over the head down to both ears, where cup(x, y) draws each side."""
    out = [band(colour, 8, 26, -178, -2)]
    for side in (-1, 1):
        x, y = (400 + side * (EAR[0] - 400 + 6), EAR[1] - 40)
        out.append(line(smooth([skull(-90 + side * 90, 16), (x, y)], closed=False), colour, 18))
        out += cup(x, y)
    return out


def _more_hairbands(kind):
    """The hairbands after the first six."""
    if kind == 6:    # sweatband with two stripes
        out = [_forehead_band("#ffffff", 150, 214)]
        for dy, c in ((174, "#e8394a"), (192, "#3a62d6")):
            out.append(line(smooth([(150, dy + 38), (400, dy), (650, dy + 38)], closed=False), c, 7))
        return out
    if kind == 7:    # pirate's bandana with a knot and two tails
        c = "#e8394a"
        cap = skull_arc(-176, -4, 36, 13)
        out = [solid(smooth([cap[0] + ("c",)] + cap[1:-1] + [cap[-1] + ("c",), (520, 196), (400, 180),
                            (280, 196)]), c)]
        for x, y in ((300, 90), (400, 60), (500, 90), (240, 160), (560, 160), (400, 130)):
            out.append(fill(circle(x, y, 12), "#ffffff"))
        kx, ky = skull(-8, 34)
        out += [solid(smooth([(kx, ky), (kx + 60, ky + 70), (kx + 30, ky + 120, "c"), (kx - 6, ky + 40)]), c),
                solid(smooth([(kx, ky), (kx + 90, ky + 30), (kx + 90, ky + 80, "c"), (kx + 10, ky + 30)]), c),
                solid(circle(kx, ky, 22), dark(c, 0.15))]
        return out
    if kind == 8:    # earmuffs
        return _over_ears("#9fd8ff", lambda x, y: [solid(flower(x, y, 70, 10), "#ffffff", outline="#9ec4e0"),
                                                   fill(circle(x, y, 34), "#ffd6e8")])
    if kind == 9:    # raindrop clips
        out = []
        for deg, r in ((-40, 34), (-22, 26), (-58, 24)):
            x, y = skull(deg, 8)
            drop = smooth([(x, y - 1.4 * r, "c"), (x + r, y), (x + 0.8 * r, y + 0.7 * r), (x, y + r),
                           (x - 0.8 * r, y + 0.7 * r), (x - r, y)])
            out += [solid(drop, "#4fb6f0"), fill(circle(x - r * 0.3, y, r * 0.18), "#ffffff", 0.9)]
        return out
    if kind == 10:   # space antennae with star tips, leaning out to stay in the frame
        out = [band("#8e5ad8", 8, 26, -160, -20)]
        for deg, side in ((-140, -1), (-40, 1)):
            x, y = skull(deg, 16)
            tip = (x + side * 80, y - 90)
            out += [line(smooth([(x, y), (x + side * 20, y - 60), tip], closed=False), "#8e5ad8", 10),
                    solid(star(tip[0], tip[1], 30), "#9bd84a", 5)]
        return out
    # 11: headphones with star cups
    return _over_ears("#2e2a3a", lambda x, y: [solid(rrect(x - 40, y - 60, 80, 120, 30), "#ff7fc0"),
                                               solid(star(x, y, 22), "#ffffff", 3)])


BANDS = ["red bow", "tiara", "flower crown", "cat ears", "bunny ears", "star clips",
         "sweatband", "bandana", "earmuffs", "raindrop clips", "antennae", "headphones"]
# The themes each is worn for (tables.THEMES), by name.
BAND_THEMES = {
    "red bow": ["school", "party"],
    "tiara": ["fairytale"],
    "flower crown": ["garden", "fairytale"],
    "cat ears": ["sleepover", "party"],
    "bunny ears": ["sleepover", "garden"],
    "star clips": ["space", "popstar"],
    "sweatband": ["sport"],
    "bandana": ["pirates"],
    "earmuffs": ["snow"],
    "raindrop clips": ["rain"],
    "antennae": ["space", "party"],
    "headphones": ["popstar", "sleepover"],
}


def items():
    return {
        "hair": [{"picture": style(i), "name": n} for i, n in enumerate(STYLES)],
        "hairband": [{"picture": hairband(i), "name": n} for i, n in enumerate(BANDS)],
    }

