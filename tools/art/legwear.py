"""Trousers (hip part and leg pictures), socks and shoes."""

import patterns as pt
from body import FOOT_HALF, LEG, leg_t
from svgkit import (Path, Shape, circle, dark, drop, ellipse, fill, flower, heart, ink, light, line,
                    mirror_x, rrect, smooth, solid, star, sym, transform)

HEM_Y = 1806.0       # long trousers end just above the foot
LEG_TOP_Y = 1100.0   # leg pictures start under the hip part


def _both(shapes):
    return shapes + transform(shapes, mirror_x())


# ---------------------------------------------------------------- trousers

def _leg_outer(y, extra):
    t = leg_t(y)
    return LEG.side(t, LEG.width(t) / 2 + extra)


def hip_part(colour, band_colour, extra=12.0, bottom_y=1170.0, patterns=()):
    """Waist and hips of long trousers; the sides run into the legs' outer
    edges and the bottom edge lies over the legs, so it has no outline."""
    hip = [(400, 962), (506, 956, "c"), (516, 1030), _leg_outer(LEG_TOP_Y, extra),
           _leg_outer(bottom_y, extra)]
    half = hip[:-1] + [hip[-1] + ("c",), (470, bottom_y + 10), (412, bottom_y - 14),
                       (400, bottom_y - 22, "c")]
    path = smooth(sym(half))
    side = smooth(hip, closed=False)
    crotch = smooth([(400, bottom_y - 22), (404, bottom_y - 4)], closed=False)
    shapes = [fill(path, colour)]
    for p in patterns:
        shapes += p(path)
    shapes += pt.band(path, band_colour, 950, 992)
    shapes += [line(side, ink(colour)), line(side.map(mirror_x()), ink(colour)),
               line(Path().move((312, 992)).line((488, 992)), ink(colour), 4),
               line(crotch, ink(colour), 5)]
    return shapes


def trouser_leg(colour, extra=12.0, flare=0.0, cuff=None, patterns=(), t1=None):
    """Left leg picture (the right-hand side of the frame), open at the top."""
    t0, t1 = leg_t(LEG_TOP_Y), t1 if t1 is not None else leg_t(HEM_Y)
    widen = (lambda u: flare * max(0.0, u - 0.45) ** 2 / 0.3) if flare else None
    path = LEG.piece(t0, t1, extra, widen=widen, inner_extra=0.0)
    outer, inner = LEG.edges(t0, t1, extra, 9, widen, 0.0)
    shapes = [fill(path, colour)]
    for p in patterns:
        shapes += p(path)
    if cuff:
        shapes += pt.band(path, cuff, outer[-1][1] - 34, outer[-1][1] + 4)
    o = ink(colour)
    shapes += [line(smooth(outer, closed=False), o), line(smooth(inner, closed=False), o),
               line(Path().move(outer[-1]).line(inner[-1]), o)]
    return shapes


def legs_pair(leg):
    return [transform(leg, mirror_x()), leg]


def shorts(colour, band_colour, hem_y=1286.0, patterns=(), cuff=None):
    half = [(400, 962), (506, 956, "c"), (518, 1030), (524, 1110), (532, hem_y, "c"),
            (470, hem_y + 8), (408, hem_y - 4, "c"), (400, 1200, "c")]
    path = smooth(sym(half))
    shapes = [fill(path, colour)]
    for p in patterns:
        shapes += p(path)
    if cuff:
        shapes += pt.band(path, cuff, hem_y - 30, hem_y + 20)
    shapes += pt.band(path, band_colour, 950, 992)
    shapes += [Shape(path, stroke=ink(colour), width=6),
               line(Path().move((312, 992)).line((488, 992)), ink(colour), 4)]
    return shapes


def pant(i):
    if i == 0:   # blue jeans
        c = "#4f7fd1"
        stitch = lambda p: [line(smooth([(470, 1190), (474, 1500), (476, 1780)], closed=False), light(c, 0.4), 3)]
        hip = hip_part(c, dark(c, 0.15)) + [solid(circle(400, 972, 9), "#ffd23f", 3)] + \
            [line(smooth([(452, 1004), (470, 1040), (500, 1036)], closed=False), light(c, 0.4), 3),
             line(smooth([(348, 1004), (330, 1040), (300, 1036)], closed=False), light(c, 0.4), 3)]
        return hip, legs_pair(trouser_leg(c, 12, 10, cuff=dark(c, 0.12), patterns=[stitch]))
    if i == 1:   # pink shorts with a bow
        c = "#ff8fc0"
        pic = shorts(c, dark(c, 0.12), cuff=light(c, 0.35))
        pic += _bow(400, 974, 20, "#ffffff")
        return pic, [None, None]
    if i == 2:   # purple leggings with stars
        c = "#8f63d8"
        st = lambda p: pt.motifs(p, "#ffe066", 70, 11, "star")
        hip = hip_part(c, dark(c, 0.15), 4, patterns=[st])
        return hip, legs_pair(trouser_leg(c, 4, patterns=[st]))
    if i == 3:   # green overall shorts with straps
        c = "#5cc98f"
        pic = shorts(c, c, hem_y=1262, cuff=dark(c, 0.12))
        strap = [solid(rrect(440, 700, 34, 270, 10), c), solid(circle(457, 930, 10), "#ffd23f", 3)]
        pic = strap + transform(strap, mirror_x()) + pic + \
            [solid(rrect(356, 1000, 88, 64, 12), light(c, 0.25), 4),
             solid(heart(400, 1030, 16), "#ff7eb6", 3)]
        return pic, [None, None]
    if i == 4:   # red plaid trousers
        c = "#d9434b"
        pl = lambda p: pt.checks(p, "#5b1a28", 22, 0.4)
        hip = hip_part(c, dark(c, 0.2), patterns=[pl])
        return hip, legs_pair(trouser_leg(c, 12, patterns=[pl]))
    if i == 5:   # white shorts with flowers
        c = "#ffffff"
        fl = lambda p: pt.motifs(p, "#ff9ec7", 56, 12, "heart")
        pic = shorts(c, "#ffd23f", hem_y=1250, patterns=[fl])
        return pic, [None, None]
    if i == 6:   # yellow wide flares
        c = "#ffcf48"
        hip = hip_part(c, dark(c, 0.15), 16) + [solid(flower(440, 1060, 18), "#ff8a65", 3)]
        return hip, legs_pair(trouser_leg(c, 16, 34, cuff="#ff8a65"))
    if i == 7:   # lilac joggers with a side stripe and cuffs
        c = "#b79cf5"
        side = lambda p: [line(smooth([LEG.side(t, LEG.width(t) / 2 + 4) for t in (0.1, 0.4, 0.7, 0.95)],
                                      closed=False), "#ffffff", 10)]
        hip = hip_part(c, dark(c, 0.15), 14) + [line(Path().move((390, 994)).line((384, 1030)), "#ffffff", 5),
                                              line(Path().move((410, 994)).line((416, 1030)), "#ffffff", 5)]
        return hip, legs_pair(trouser_leg(c, 14, cuff=dark(c, 0.15), patterns=[side]))
    if i == 8:   # pirate capris: red and white stripes, ending under the knee
        c = "#ffffff"
        st = lambda p: pt.stripes(p, "#e8413c", 48, 24)
        hip = hip_part(c, "#3b2f3a", 14, patterns=[st])
        return hip, legs_pair(trouser_leg(c, 14, cuff="#3b2f3a", patterns=[st], t1=leg_t(1580)))
    if i == 9:   # grey school trousers with a crease
        c = "#6b7488"
        crease = lambda p: [line(smooth([LEG.side(t, 2) for t in (0.12, 0.5, 0.95)], closed=False), dark(c, 0.25), 4)]
        hip = hip_part(c, dark(c, 0.2), 12) + \
            [line(smooth([(452, 1004), (470, 1040), (500, 1036)], closed=False), dark(c, 0.25), 4),
             line(smooth([(348, 1004), (330, 1040), (300, 1036)], closed=False), dark(c, 0.25), 4)]
        return hip, legs_pair(trouser_leg(c, 12, patterns=[crease]))
    if i == 10:  # blue running shorts with white side stripes
        c = "#3a62d6"
        side = lambda p: pt.region(p, "#ffffff", [(508, 1000), (534, 1000), (544, 1300), (514, 1300)]) + \
            pt.region(p, "#ffffff", [(292, 1000), (266, 1000), (256, 1300), (286, 1300)])
        pic = shorts(c, "#ffffff", hem_y=1230, patterns=[side])
        return pic, [None, None]
    # 11: green dungarees with rolled cuffs and raindrop patches on the knees
    c = "#5cb85c"
    bib = [solid(rrect(440, 700, 34, 270, 10), c), solid(circle(457, 930, 10), "#ffd23f", 3)]
    hip = bib + transform(bib, mirror_x()) + hip_part(c, c, 12) + [solid(rrect(340, 900, 120, 100, 16), c)]
    kx, ky = LEG.centre(leg_t(1420))
    patch = lambda p: [solid(rrect(kx - 28, ky - 26, 56, 52, 12), light(c, 0.3), 4),
                       solid(drop(kx, ky + 4, 14), "#5bb8f5", 3)]
    return hip, legs_pair(trouser_leg(c, 12, cuff=light(c, 0.3), patterns=[patch]))



PANTS = ["jeans", "pink shorts", "star leggings", "overall shorts", "plaid trousers",
         "flower shorts", "yellow flares", "lilac joggers", "pirate capris", "school trousers", "running shorts",
         "dungarees"]
# The themes each is worn for (tables.THEMES), by name.
PANT_THEMES = {
    "jeans": ["school", "garden"],
    "pink shorts": ["beach", "sport"],
    "star leggings": ["space", "popstar"],
    "overall shorts": ["garden"],
    "plaid trousers": ["school", "snow"],
    "flower shorts": ["garden", "beach"],
    "yellow flares": ["popstar", "party"],
    "lilac joggers": ["sport", "sleepover"],
    "pirate capris": ["pirates", "beach"],
    "school trousers": ["school"],
    "running shorts": ["sport", "beach"],
    "dungarees": ["rain", "garden"],
}


def _bow(x, y, s, colour):
    l_ = smooth([(x, y), (x - 1.1 * s, y - 0.7 * s), (x - 1.1 * s, y + 0.7 * s)])
    r_ = smooth([(x, y), (x + 1.1 * s, y - 0.7 * s), (x + 1.1 * s, y + 0.7 * s)])
    return [solid(l_, colour, 4), solid(r_, colour, 4), solid(circle(x, y, 0.35 * s), colour, 4)]


# ---------------------------------------------------------------- socks

FOOT_C = (450.0, 1876.0)


def foot_shape(grow=1.0, dy=0.0):
    return smooth(FOOT_HALF).map(lambda p: (FOOT_C[0] + (p[0] - FOOT_C[0]) * grow,
                                            FOOT_C[1] + (p[1] - FOOT_C[1]) * grow + dy))


def sock(colour, top_y, cuff, patterns=(), frill=False):
    t0 = leg_t(top_y)
    path = LEG.piece(t0, 1.0, 4)
    shapes = [fill(path, colour)]
    for p in patterns:
        shapes += p(path)
    shapes.append(Shape(path, stroke=ink(colour), width=6))
    foot = foot_shape(1.05)
    shapes += [solid(foot, colour)]
    top = LEG.piece(t0 - 0.005, t0 + 0.04, 8)
    shapes.append(solid(top, cuff, 5))
    if frill:
        for k in range(5):
            x, y = LEG.side(t0, -40 + k * 20)
            shapes.append(solid(circle(x, y - 2, 12), cuff, 4))
    return _both(shapes)


def socks(i):
    if i == 0:   # white frilly ankle socks
        return sock("#ffffff", 1730, "#ffffff", frill=True)
    if i == 1:   # pink knee socks with hearts
        return sock("#ff9ec7", 1440, "#ff6fa8", [lambda p: pt.motifs(p, "#ffffff", 44, 10, "heart")])
    if i == 2:   # rainbow stripes over the knee
        cols = ["#ff6f6f", "#ffa94d", "#ffe066", "#7bd389", "#5aa9ff", "#b18cff"]
        pats = [lambda p, c=c, k=k: pt.stripes(p, c, 6 * 34, 34, offset=34 * k) for k, c in enumerate(cols)]
        return sock("#ffffff", 1330, "#b18cff", pats)
    if i == 3:   # yellow ankle socks with dots
        return sock("#ffd447", 1700, "#ff8a65", [lambda p: pt.motifs(p, "#ffffff", 30, 6)])
    if i == 4:   # mint knee socks with stripes at the top
        return sock("#7fe3cf", 1460, "#ffffff",
                    [lambda p: pt.band(p, "#ffffff", 1500, 1520) + pt.band(p, "#ffffff", 1540, 1560)])
    if i == 5:   # lavender thigh-highs with stars
        return sock("#c7b0ff", 1250, "#9c6ade", [lambda p: pt.motifs(p, "#ffffff", 60, 10, "star")])
    if i == 6:   # white sport socks with two stripes
        return sock("#ffffff", 1640, "#ffffff",
                    [lambda p: pt.band(p, "#3a62d6", 1670, 1686) + pt.band(p, "#e8413c", 1698, 1714)])
    if i == 7:   # navy school knee socks
        return sock("#2e3f7a", 1440, dark("#2e3f7a", 0.2))
    if i == 8:   # pirate stripes to the knee
        return sock("#ffffff", 1420, "#3b2f3a", [lambda p: pt.stripes(p, "#e8413c", 44, 22)])
    if i == 9:   # chunky grey welly socks with a red cuff
        return sock("#a7b0c4", 1500, "#e8413c", [lambda p: pt.motifs(p, "#ffffff", 38, 5)])
    if i == 10:  # white lace ankle socks with a pink frill
        return sock("#ffffff", 1720, "#ffc2dc", [lambda p: pt.motifs(p, "#ffc2dc", 30, 5)], frill=True)
    # 11: red polka knee-highs
    return sock("#e8413c", 1400, "#ffffff", [lambda p: pt.motifs(p, "#ffffff", 40, 8)])


SOCKS = ["frilly white", "heart knee socks", "rainbow stripes", "yellow dots", "mint sporty",
         "star thigh-highs", "sport socks", "school knee socks", "pirate stripes", "welly socks", "lace ankle socks",
         "polka knee-highs"]
# The themes each is worn for (tables.THEMES), by name.
SOCK_THEMES = {
    "frilly white": ["party", "school"],
    "heart knee socks": ["sleepover", "school"],
    "rainbow stripes": ["rain", "popstar"],
    "yellow dots": ["garden"],
    "mint sporty": ["sport"],
    "star thigh-highs": ["space", "popstar"],
    "sport socks": ["sport"],
    "school knee socks": ["school"],
    "pirate stripes": ["pirates"],
    "welly socks": ["rain", "snow"],
    "lace ankle socks": ["party", "fairytale"],
    "polka knee-highs": ["party", "garden"],
}


# ---------------------------------------------------------------- shoes

def shoe_base(colour, top_y=1842.0, grow=1.12, sole=None):
    """Shoe over the foot, cut flat at top_y, with a sole."""
    foot = foot_shape(grow, 2)
    body = pt.cut(foot, [(330, top_y), (570, top_y), (570, 2000), (330, 2000)])
    shapes = [fill(body, colour)]
    shapes += pt.region(body, sole or dark(colour, 0.3), [(330, 1914), (570, 1914), (570, 2000), (330, 2000)])
    shapes.append(Shape(body, stroke=ink(colour), width=6))
    return shapes


def boot(colour, top_y, cuff=None, flare=8.0):
    t0 = leg_t(top_y)
    widen = lambda u: flare * (1 - u)
    path = LEG.piece(t0, 1.0, 8, widen=widen)
    shapes = [solid(path, colour)]
    if cuff:
        shapes.append(solid(LEG.piece(t0, t0 + 0.05, 12, widen=widen), cuff, 5))
    return shapes + shoe_base(colour, 1820)


def shoes(i):
    if i == 0:   # red Mary Janes
        s = shoe_base("#e8394a", 1848) + [line(smooth([(404, 1852), (450, 1842), (498, 1852)], closed=False),
                                                 "#b01f32", 10),
                                          solid(circle(478, 1850, 7), "#ffd23f", 3),
                                          fill(ellipse(430, 1880, 16, 8, -15), "#ffffff", 0.5)]
    elif i == 1:   # white trainers with pink laces
        s = shoe_base("#ffffff", 1826, sole="#ff8fc0") + \
            [line(Path().move((428, 1846 + k * 16)).line((472, 1846 + k * 16)), "#ff6fa8", 5) for k in range(3)]
    elif i == 2:   # pink ballet flats with bows
        s = shoe_base("#ffb3d9", 1868, sole="#e07aae") + _bow(450, 1872, 16, "#ff6fa8")
    elif i == 3:   # yellow rain boots
        s = boot("#ffd23f", 1500, "#ff8a65") + [fill(ellipse(430, 1600, 10, 40), "#ffffff", 0.45)]
    elif i == 4:   # sandals: the foot shows between the straps
        s = [solid(rrect(396, 1912, 110, 20, 8), "#a86b3c")]
        s += [solid(smooth([(402, 1878), (450, 1866), (500, 1878), (500, 1892), (450, 1880), (402, 1892)]),
                    "#c98a4b", 4),
              solid(smooth([(410, 1838), (450, 1830), (492, 1838), (492, 1850), (450, 1842), (410, 1850)]),
                    "#c98a4b", 4),
              solid(flower(450, 1870, 14), "#ffd23f", 3)]
    elif i == 5:   # purple party shoes with sparkles
        s = shoe_base("#9c5ce0", 1852) + [solid(star(450, 1870, 16), "#ffe066", 3),
                                          fill(circle(420, 1890, 4), "#ffffff"), fill(circle(482, 1884, 4), "#ffffff")]
    elif i == 6:   # brown knee boots
        s = boot("#8b5a3c", 1460, "#d9a26b", flare=4) + \
            [solid(circle(456, 1500, 7), "#ffd23f", 3), solid(circle(456, 1560, 7), "#ffd23f", 3)]
    elif i == 7:   # bunny slippers
        s = shoe_base("#ffffff", 1826, 1.2, sole="#ffc2dc")
        s += [solid(ellipse(428, 1800, 12, 30, -12), "#ffffff", 4), fill(ellipse(428, 1802, 5, 20, -12), "#ffb3d1"),
              solid(ellipse(472, 1800, 12, 30, 12), "#ffffff", 4), fill(ellipse(472, 1802, 5, 20, 12), "#ffb3d1"),
              fill(circle(434, 1862, 5), "#3b2347"), fill(circle(466, 1862, 5), "#3b2347"),
              fill(circle(450, 1876, 6), "#ff7eb6")]
    elif i == 8:   # blue running shoes with white stripes
        s = shoe_base("#3a62d6", 1830, sole="#ffffff") + \
            [line(Path().move((414 + k * 18, 1900)).line((440 + k * 18, 1848)), "#ffffff", 6) for k in range(3)] + \
            [line(Path().move((432, 1846)).line((470, 1846)), "#ffd23f", 5)]
    elif i == 9:   # black school shoes with a silver buckle
        s = shoe_base("#3b3040", 1850) + [line(smooth([(404, 1856), (450, 1846), (498, 1856)], closed=False),
                                                 "#3b3040", 12),
                                          solid(rrect(466, 1842, 20, 18, 4), "#d8dde6", 3),
                                          fill(ellipse(430, 1884, 16, 7, -15), "#ffffff", 0.35)]
    elif i == 10:  # pirate boots with a wide cuff and a gold buckle
        s = boot("#3b2f3a", 1420, "#6b5560", flare=14) + \
            [solid(LEG.piece(leg_t(1420), leg_t(1480), 16, widen=lambda u: 10.0), "#6b5560", 5),
             solid(rrect(430, 1600, 44, 30, 6), "#ffd23f", 4), fill(rrect(442, 1608, 20, 14, 3), "#3b2f3a")]
    else:   # 11: frog wellies
        s = boot("#4caf50", 1560, "#2e7d32") + \
            [solid(circle(432, 1826, 15), "#ffffff", 3), solid(circle(468, 1826, 15), "#ffffff", 3),
             fill(circle(434, 1830, 7), "#3b2347"), fill(circle(466, 1830, 7), "#3b2347"),
             line(smooth([(428, 1876), (450, 1890), (472, 1876)], closed=False), "#2e7d32", 5)]
    return _both(s)


SHOES = ["red Mary Janes", "trainers", "ballet flats", "rain boots", "sandals", "party shoes",
         "knee boots", "bunny slippers", "running shoes", "school shoes", "pirate boots", "frog wellies"]
# The themes each is worn for (tables.THEMES), by name.
SHOE_THEMES = {
    "red Mary Janes": ["school", "party"],
    "trainers": ["sport"],
    "ballet flats": ["fairytale", "party"],
    "rain boots": ["rain", "garden"],
    "sandals": ["beach"],
    "party shoes": ["party", "popstar"],
    "knee boots": ["snow", "pirates"],
    "bunny slippers": ["sleepover"],
    "running shoes": ["sport"],
    "school shoes": ["school"],
    "pirate boots": ["pirates"],
    "frog wellies": ["rain", "garden"],
}


def items():
    out = {"pant": [], "socks": [], "shoes": []}
    for i, name in enumerate(PANTS):
        hip, legs = pant(i)
        out["pant"].append({"picture": hip, "legs": legs, "name": name})
    out["socks"] = [{"picture": socks(i), "name": n} for i, n in enumerate(SOCKS)]
    out["shoes"] = [{"picture": shoes(i), "name": n} for i, n in enumerate(SHOES)]
    return out


