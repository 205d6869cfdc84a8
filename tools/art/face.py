"""Face items: blush, eyes and mouths, drawn on the doll's face."""

from body import BROW_Y, CHEEK_DX, CHEEK_Y, CX, EYE_DX, EYE_Y, MOUTH_Y
from svgkit import (Path, circle, ellipse, fill, flower, heart, light, line, mirror_x, rotate, rrect,
                    smooth, solid, star, transform)

WHITE = "#ffffff"
PUPIL = "#2c1a2e"


def _pair(right, left=None):
    """Right-hand eye (the doll's left) and the other one, mirrored unless given."""
    return (left if left is not None else transform(right, mirror_x())) + right


# ---------------------------------------------------------------- blush

def blush(kind):
    x, y = CX + CHEEK_DX, CHEEK_Y
    if kind == 0:
        s = [fill(ellipse(x, y, 46, 26), "#ff8fb1", 0.75)]
    elif kind == 1:
        s = [fill(circle(x, y, 34), "#ffa77a", 0.7), fill(circle(x + 12, y - 10, 8), WHITE, 0.8)]
    elif kind == 2:
        s = [solid(heart(x, y, 24), "#ff6f9c", 4, outline="#e0457a")]
    elif kind == 3:
        s = [fill(ellipse(x, y, 44, 24), "#ffb0a0", 0.55)]
        for dx, dy in ((-20, -6), (0, 6), (18, -4), (-8, -14), (10, -16)):
            s.append(fill(circle(x + dx, y + dy, 4.5), "#b8664a"))
    elif kind == 4:
        s = [fill(ellipse(x, y, 44, 24), "#ff7fa8", 0.6)]
        for dx in (-22, 0, 22):
            s.append(line(Path().move((x + dx + 8, y - 12)).line((x + dx - 6, y + 12)), "#e64f86", 5))
        s.append(solid(star(x + 40, y - 30, 13), "#ffe066", 3, outline="#e8a020"))
    elif kind == 5:   # rosy: a deep rose glow
        s = [fill(ellipse(x, y, 52, 32), "#ff6f8e", 0.45), fill(ellipse(x, y, 30, 18), "#ff4f76", 0.45)]
    elif kind == 6:   # star stickers
        s = [solid(star(x - 8, y + 4, 22), "#ffd23f", 3, outline="#e09a10"),
             solid(star(x + 26, y - 22, 12), "#ff7eb6", 3, outline="#d0457f")]
    elif kind == 7:   # a painted flower
        s = [solid(flower(x, y, 30, 5, 18), "#ff8fc8", 3, outline="#d4559a"),
             solid(circle(x, y, 10), "#ffe066", 3, outline="#e0a020")]
    elif kind == 8:   # a painted rainbow
        s = []
        for k, col in enumerate(["#ff5d5d", "#ffb03b", "#ffe066", "#5bc0ff"]):
            r = 34 - k * 8
            s.append(line(smooth([(x - r, y + 12), (x - r * 0.7, y + 12 - r * 0.7), (x, y + 12 - r),
                                  (x + r * 0.7, y + 12 - r * 0.7), (x + r, y + 12)], closed=False), col, 7))
    elif kind == 9:   # glitter over a pink glow
        s = [fill(ellipse(x, y, 46, 26), "#ff9ec4", 0.5)]
        for dx, dy, r in ((-24, -8, 5), (-4, 8, 4), (16, -10, 5), (30, 8, 3.5), (4, -18, 3), (-18, 12, 3)):
            s.append(fill(circle(x + dx, y + dy, r), "#ffffff" if r > 4 else "#ffd86b"))
    elif kind == 10:  # team stripes, as painted for a match
        s = [line(Path().move((x - 34, y - 14)).line((x + 30, y - 22)), "#3a62d6", 11),
             line(Path().move((x - 30, y + 8)).line((x + 34, y)), "#ffffff", 11),
             line(Path().move((x - 30, y + 8)).line((x + 34, y)), "#3a62d6", 3)]
    else:             # 11: a frosty snowflake on a cool blush
        s = [fill(ellipse(x, y, 44, 24), "#ff9fb8", 0.45)]
        for a in (0, 60, 120):
            arm = Path().move((x - 22, y)).line((x + 22, y))
            s.append(line(arm.map(rotate(a, x, y)), "#5ab4f0", 5))
        s.append(fill(circle(x, y, 5), "#ffffff"))
    return _pair(s)


BLUSH = ["pink", "peach", "hearts", "freckles", "sparkle", "rosy", "star stickers", "flower paint",
         "rainbow paint", "glitter", "team stripes", "snowflake"]


# ---------------------------------------------------------------- eyes

def _brow(colour, lift=0.0, x=CX + EYE_DX):
    return line(smooth([(x - 44, BROW_Y + 8 - lift), (x - 5, BROW_Y - 6 - lift), (x + 40, BROW_Y + 4 - lift)],
                       closed=False), colour, 10)


def _round_eye(iris, rx=46, ry=54, hl=1, x=CX + EYE_DX, lash=PUPIL, lower=False, flick=True, slit=False):
    y = EYE_Y
    pupil = ellipse(x, y + 6, rx * 0.16, ry * 0.7) if slit else ellipse(x, y + 6, rx * 0.5, ry * 0.56)
    s = [solid(ellipse(x, y + 4, rx, ry), iris, 5, outline=PUPIL),
         fill(ellipse(x, y + 18, rx * 0.78, ry * 0.5), light(iris, 0.35), 0.9),
         fill(pupil, PUPIL)]
    # upper lash line with a little flick at the outer corner
    top = [(x - rx - 8, y - ry * 0.35), (x - rx * 0.5, y - ry - 6), (x + rx * 0.4, y - ry - 7),
           (x + rx + 6, y - ry * 0.45)]
    s.append(line(smooth(top, closed=False), lash, 10))
    if flick:
        s.append(line(smooth([(x + rx + 2, y - ry * 0.4), (x + rx + 18, y - ry * 0.75)], closed=False),
                      lash, 8))
    if lower:
        s.append(line(smooth([(x - rx * 0.6, y + ry + 8), (x, y + ry + 11), (x + rx * 0.6, y + ry + 7)],
                             closed=False), lash, 4))
    s.append(fill(circle(x + rx * 0.32 * hl, y - ry * 0.34, rx * 0.3), WHITE))
    s.append(fill(circle(x - rx * 0.3 * hl, y + ry * 0.3, rx * 0.14), WHITE))
    return s


def _closed_eye(x=CX + EYE_DX, colour=PUPIL, happy=True):
    y = EYE_Y + 10
    if happy:
        pts = [(x - 40, y + 10), (x, y - 26), (x + 40, y + 10)]
    else:
        pts = [(x - 40, y - 8), (x, y + 14), (x + 40, y - 8)]
    s = [line(smooth(pts, closed=False), colour, 11)]
    if not happy:
        s.append(line(smooth([(x + 36, y - 6), (x + 52, y - 20)], closed=False), colour, 8))
    return s


def eyes(kind):
    rx = CX + EYE_DX
    lx = CX - EYE_DX
    if kind == 0:   # default: warm brown
        r = [_brow("#6b3d2a")] + _round_eye("#8a5433")
        return _pair(r)
    if kind == 1:   # big blue sparkly
        r = [_brow("#6b3d2a", 4)] + _round_eye("#3d8bff", 50, 58, lower=True) + \
            [solid(star(rx + 22, EYE_Y - 26, 11), WHITE, 2, outline="#cfe4ff")]
        return _pair(r)
    if kind == 2:   # green with winged liner
        r = [_brow("#4a3328", 2)] + _round_eye("#2fb56a", 46, 48) + \
            [line(smooth([(rx + 40, EYE_Y - 16), (rx + 62, EYE_Y - 40)], closed=False), PUPIL, 9)]
        return _pair(r)
    if kind == 3:   # happy closed eyes with lashes
        r = [_brow("#6b3d2a", 6)] + _closed_eye()
        for dx in (-24, 0, 24):
            r.append(line(Path().move((rx + dx, EYE_Y - 12 - (8 if dx == 0 else 0)))
                          .line((rx + dx * 1.3, EYE_Y - 30 - (8 if dx == 0 else 0))), PUPIL, 6))
        return _pair(r)
    if kind == 4:   # purple with star sparkles
        r = [_brow("#5a3a6a")] + _round_eye("#9b59f0", 48, 56)
        r.append(solid(star(rx, EYE_Y + 8, 20, 9), "#ffe36b", 3, outline="#f0b020"))
        return _pair(r)
    if kind == 5:   # wink: the doll's right eye open, the left one closed
        left = [_brow("#6b3d2a", x=lx)] + _round_eye("#8a5433", x=lx, hl=-1)
        right = [_brow("#6b3d2a", 6)] + _closed_eye(happy=False)
        return left + right
    if kind == 6:   # heart eyes
        r = [_brow("#7a3a4a", 6)]
        r.append(solid(heart(rx, EYE_Y + 6, 42), "#ff4f8b", 6, outline="#b0245a"))
        r.append(fill(ellipse(rx + 14, EYE_Y - 14, 12, 9, -30), WHITE))
        r.append(line(smooth([(rx - 48, EYE_Y - 38), (rx, EYE_Y - 56), (rx + 46, EYE_Y - 42)], closed=False),
                      PUPIL, 8))
        return _pair(r)
    if kind == 8:   # sleepy: grey-blue, the lids half down
        y = EYE_Y + 12
        iris = smooth([(rx - 44, y - 6, "c"), (rx + 44, y - 6, "c"), (rx + 38, y + 24), (rx, y + 42),
                       (rx - 38, y + 24)])
        r = [_brow("#6b3d2a", -4), solid(iris, "#6f8fb8", 5, outline=PUPIL),
             fill(ellipse(rx, y + 14, 22, 20), PUPIL), fill(circle(rx + 14, y + 4, 8), WHITE),
             line(Path().move((rx - 52, y - 8)).line((rx + 50, y - 8)), PUPIL, 11),
             line(smooth([(rx + 46, y - 8), (rx + 60, y - 22)], closed=False), PUPIL, 8)]
        return _pair(r)
    if kind == 9:   # golden cat eyes with slit pupils
        r = [_brow("#5a3a2a", 2)] + _round_eye("#e0a526", 48, 50, slit=True) + \
            [line(smooth([(rx + 44, EYE_Y - 14), (rx + 66, EYE_Y - 36)], closed=False), PUPIL, 9)]
        return _pair(r)
    if kind == 10:  # big teal doe eyes with lower lashes
        r = [_brow("#6b3d2a", 6)] + _round_eye("#1fb5a6", 52, 60, lower=True)
        for dx in (-20, 0, 20):
            r.append(line(Path().move((rx + dx, EYE_Y + 70)).line((rx + dx * 1.2, EYE_Y + 82)), PUPIL, 4))
        r.append(fill(circle(rx - 20, EYE_Y - 4, 6), WHITE))
        return _pair(r)
    if kind == 11:  # blue with sky eyeshadow and a star shine
        r = [_brow("#6b3d2a", 8),
             fill(smooth([(rx - 52, EYE_Y - 14), (rx - 30, EYE_Y - 66), (rx + 24, EYE_Y - 72),
                          (rx + 58, EYE_Y - 30), (rx + 20, EYE_Y - 46), (rx - 30, EYE_Y - 40)]), "#8fd0ff", 0.8)]
        r += _round_eye("#4a7be0", 46, 52)
        r.append(solid(star(rx + 16, EYE_Y - 18, 12), WHITE, 2, outline="#cfe4ff"))
        return _pair(r)
    # 7: hazel with pink eyeshadow and long lashes
    r = [_brow("#6b3d2a", 8),
         fill(smooth([(rx - 52, EYE_Y - 14), (rx - 30, EYE_Y - 66), (rx + 24, EYE_Y - 72),
                      (rx + 58, EYE_Y - 30), (rx + 20, EYE_Y - 46), (rx - 30, EYE_Y - 40)]), "#ff9ccf", 0.8)]
    r += _round_eye("#b47a34", 46, 52, lower=True)
    for dx, dy in ((20, -4), (34, 6)):
        r.append(line(smooth([(rx + dx, EYE_Y - 44 + dy), (rx + dx + 16, EYE_Y - 64 + dy)], closed=False), PUPIL, 6))
    return _pair(r)


EYES = ["brown", "blue sparkle", "green liner", "happy", "star", "wink", "hearts", "hazel shadow", "sleepy",
        "cat eyes", "teal doe", "sky shadow"]


# ---------------------------------------------------------------- mouths

def mouth(kind):
    x, y = CX, MOUTH_Y
    if kind == 0:   # sweet open smile
        p = smooth([(x - 30, y - 6, "c"), (x, y - 2), (x + 30, y - 6, "c"), (x + 18, y + 16), (x, y + 22),
                    (x - 18, y + 16)])
        return [solid(p, "#e8667a", 5, outline="#9c3046"),
                fill(ellipse(x, y + 13, 12, 6), "#ffa3b1")]
    if kind == 1:   # big laugh
        p = smooth([(x - 44, y - 10, "c"), (x, y - 4), (x + 44, y - 10, "c"), (x + 28, y + 26), (x, y + 36),
                    (x - 28, y + 26)])
        return [solid(p, "#d94f66", 5, outline="#8c2a40"),
                fill(smooth([(x - 26, y + 8), (x + 26, y + 8), (x + 16, y + 28), (x - 16, y + 28)]), "#ff8ea0"),
                fill(smooth([(x - 34, y - 7, "c"), (x + 34, y - 7, "c"), (x + 28, y + 2), (x - 28, y + 2)]),
                     WHITE)]
    if kind == 2:   # pink lipstick
        top = smooth([(x - 34, y + 4, "c"), (x - 16, y - 12), (x, y - 5, "c"), (x + 16, y - 12),
                      (x + 34, y + 4, "c"), (x, y + 8)])
        bottom = smooth([(x - 34, y + 4, "c"), (x, y + 8), (x + 34, y + 4, "c"), (x + 16, y + 24),
                         (x - 16, y + 24)])
        return [solid(bottom, "#ff5c9a", 5, outline="#b02a62"), solid(top, "#f03f86", 5, outline="#b02a62"),
                fill(ellipse(x + 10, y + 16, 8, 4), "#ffb3d2")]
    if kind == 3:   # cat mouth
        p = smooth([(x - 34, y - 6), (x - 16, y + 12), (x, y - 2, "c"), (x + 16, y + 12), (x + 34, y - 6)],
                   closed=False)
        return [line(p, "#8c3a4a", 8)]
    if kind == 4:   # tongue out
        p = smooth([(x - 32, y - 2), (x, y + 10), (x + 32, y - 2)], closed=False)
        tongue = smooth([(x - 2, y + 6, "c"), (x + 26, y + 3, "c"), (x + 26, y + 24), (x + 12, y + 34),
                         (x - 2, y + 24)])
        return [solid(tongue, "#ff7f96", 5, outline="#b03a52"),
                line(Path().move((x + 12, y + 10)).line((x + 12, y + 22)), "#d65570", 4),
                line(p, "#8c3a4a", 8)]
    if kind == 5:   # surprised little "o"
        return [solid(ellipse(x, y + 8, 16, 20), "#d9546a", 5, outline="#8c2a40"),
                fill(ellipse(x, y + 16, 9, 7), "#ff9aab")]
    if kind == 6:   # toothy grin
        p = smooth([(x - 40, y - 8, "c"), (x, y - 2), (x + 40, y - 8, "c"), (x + 24, y + 20), (x, y + 26),
                    (x - 24, y + 20)])
        teeth = smooth([(x - 34, y - 6, "c"), (x + 34, y - 6, "c"), (x + 26, y + 8), (x, y + 11), (x - 26, y + 8)])
        return [solid(p, "#d94f66", 5, outline="#8c2a40"), solid(teeth, WHITE, 3, outline="#c9a3ae"),
                line(Path().move((x, y - 4)).line((x, y + 9)), "#c9a3ae", 3)]
    if kind == 7:   # heart lips
        return [solid(heart(x, y + 8, 22), "#e8334f", 5, outline="#9c1f38"),
                line(smooth([(x - 18, y + 6), (x, y + 12), (x + 18, y + 6)], closed=False), "#9c1f38", 4),
                fill(ellipse(x + 8, y + 18, 6, 3), "#ff9aab")]
    if kind == 8:   # smirk, lifted on one side
        return [line(smooth([(x - 28, y + 6), (x + 4, y + 10), (x + 30, y - 6)], closed=False), "#8c3a4a", 8),
                line(smooth([(x + 30, y - 14), (x + 36, y - 2)], closed=False), "#8c3a4a", 5)]
    if kind == 9:   # a kiss, with a little heart
        return [solid(ellipse(x, y + 2, 14, 10), "#f04a72", 4, outline="#a82548"),
                solid(ellipse(x, y + 16, 12, 9), "#ff6a8e", 4, outline="#a82548"),
                solid(heart(x + 54, y - 22, 11), "#ff6a8e", 3, outline="#a82548")]
    if kind == 10:  # bunny teeth
        return [solid(rrect(x - 12, y + 4, 11, 16, 3), WHITE, 3, outline="#b88a96"),
                solid(rrect(x + 1, y + 4, 11, 16, 3), WHITE, 3, outline="#b88a96"),
                line(smooth([(x - 32, y - 2), (x - 12, y + 6), (x, y + 2, "c"), (x + 12, y + 6), (x + 32, y - 2)],
                            closed=False), "#8c3a4a", 7)]
    # 11: peach gloss
    top = smooth([(x - 32, y + 4, "c"), (x - 14, y - 10), (x, y - 4, "c"), (x + 14, y - 10),
                  (x + 32, y + 4, "c"), (x, y + 8)])
    bottom = smooth([(x - 32, y + 4, "c"), (x, y + 8), (x + 32, y + 4, "c"), (x + 15, y + 22), (x - 15, y + 22)])
    return [solid(bottom, "#ff9e7a", 5, outline="#c0603c"), solid(top, "#f5855e", 5, outline="#c0603c"),
            fill(ellipse(x - 8, y + 15, 12, 4), WHITE, 0.85)]


MOUTHS = ["smile", "laugh", "lipstick", "cat", "tongue", "surprised", "toothy grin", "heart lips", "smirk",
          "kiss", "bunny teeth", "peach gloss"]


def items():
    return {
        "blushon": [{"picture": blush(i), "name": n} for i, n in enumerate(BLUSH)],
        "eyes": [{"picture": eyes(i), "name": n} for i, n in enumerate(EYES)],
        "mouth": [{"picture": mouth(i), "name": n} for i, n in enumerate(MOUTHS)],
    }



# ---------------------------------------------------------------- expression parts
# The faces the doll pulls are no items: they are drawn over the worn eyes,
# mouth and blush for a moment (a blink, a smile) or while a photo is posed.

BROW = "#6b3d2a"
LIP = "#8c3a4a"


def _sleepy_eye(x=CX + EYE_DX):
    y = EYE_Y + 6
    pupil = smooth([(x - 34, y, "c"), (x + 34, y, "c"), (x + 26, y + 24), (x, y + 32), (x - 26, y + 24)])
    return [fill(pupil, PUPIL), fill(circle(x + 12, y + 10, 7), WHITE),
            line(smooth([(x - 50, y + 2), (x, y - 6), (x + 50, y + 2)], closed=False), PUPIL, 11),
            line(smooth([(x - 30, y + 40), (x, y + 44), (x + 30, y + 40)], closed=False), PUPIL, 4)]


def _shy_eye(x=CX + EYE_DX):
    y = EYE_Y + 16
    s = [line(smooth([(x - 42, y - 6), (x, y + 12), (x + 42, y - 6)], closed=False), PUPIL, 10)]
    for dx in (-22, 0, 22):  # lashes, looking down
        s.append(line(Path().move((x + dx, y + 10 - abs(dx) * 0.3)).line((x + dx * 1.25, y + 26 - abs(dx) * 0.3)),
                      PUPIL, 5))
    return s


def expression_parts():
    """Name -> shapes of every face part the expressions draw."""
    x, y = CX, MOUTH_Y
    cheek = [fill(ellipse(CX + CHEEK_DX, CHEEK_Y, 50, 28), "#ff7fa8", 0.55)]
    for dx in (-18, 0, 18):
        cheek.append(line(Path().move((CX + CHEEK_DX + dx + 7, CHEEK_Y - 12))
                          .line((CX + CHEEK_DX + dx - 5, CHEEK_Y + 10)), "#e64f86", 4))
    grin = smooth([(x - 46, y - 10, "c"), (x, y - 2), (x + 46, y - 10, "c"), (x + 28, y + 22), (x, y + 30),
                   (x - 28, y + 22)])
    return {
        # both eyes shut, for a blink
        "eyesClosed": _pair([_brow(BROW)] + _closed_eye(happy=False)),
        # the doll's left eye shut in a smile; her right one is the worn eye
        "eyeWink": [_brow(BROW, 6)] + _closed_eye(happy=True),
        "eyesSleepy": _pair([_brow(BROW, -6)] + _sleepy_eye()),
        "eyesShy": _pair([_brow(BROW, 10)] + _shy_eye()),
        "mouthSmile": [solid(grin, "#e8667a", 5, outline="#9c3046"), fill(ellipse(x, y + 16, 14, 7), "#ffa3b1")],
        "mouthShy": [line(smooth([(x - 22, y + 4), (x - 8, y + 11), (x + 6, y + 7), (x + 20, y + 13)], closed=False),
                          LIP, 7)],
        "mouthBrave": [line(smooth([(x - 30, y + 2), (x - 12, y + 12), (x + 12, y + 12), (x + 30, y + 2)],
                                   closed=False), LIP, 7),
                       line(Path().move((x + 30, y + 2)).line((x + 36, y - 6)), LIP, 5)],
        "cheeksShy": _pair(cheek),
    }


# Catalogue items that serve as expressions as they are, by name.
EXPRESSION_ITEMS = {"eyesHappy": ("eyes", "happy"), "mouthLaugh": ("mouth", "laugh"),
                    "mouthSurprised": ("mouth", "surprised")}
# Worn mouths a smile keeps (they smile already, and more than the smile part).
KEPT_BY_SMILE = [("mouth", "laugh"), ("mouth", "tongue"), ("mouth", "cat"), ("mouth", "toothy grin")]
