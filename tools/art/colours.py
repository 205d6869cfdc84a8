"""Colour roles of an item's art and their ready replacements.

Every builder draws an item from a main colour whose outline, shadow and
shine are mixes of it (svgkit.ink, dark, light). The roles are found in the
drawn shapes: the main role is the colour that with the shades mixed from
it covers most of the picture; the accent, where there is one, the colour
that with its shades covers most of the rest, among those drawn with a shade
of their own (a belt, a bobble, a bow). Recolouring an item with palette
colour p replaces each value of the role by the same mix made from p, so the
art keeps its shading. Fixed details (dots, trims) stay as drawn, but where
one would vanish on a palette colour it is replaced, for that colour only, by
a tone that stands out from it.
"""

from collections import Counter
from functools import lru_cache

import math

from svgkit import INK, Path, Shape, _rgb, bbox, circle, fill, ink, mix, rrect, smooth, solid, star

TARGETS = (INK, "#ffffff")  # what the shades of a colour are mixed towards
MIN_DISTANCE = 60.0  # a fixed detail closer than this to a palette colour vanishes on it


def distance(a, b):
    return sum((x - y) ** 2 for x, y in zip(_rgb(a), _rgb(b))) ** 0.5


@lru_cache(maxsize=None)
def derivation(base, value):
    """(target, t) when value is mix(base, target, t) with t in hundredths;
    (None, 0) for the base itself; None otherwise."""
    if value == base:
        return (None, 0.0)
    for target in TARGETS:
        for k in range(1, 100):
            if mix(base, target, k / 100) == value:
                return (target, k / 100)
    return None


def uses(shapes):
    found = Counter()
    for s in shapes:
        for c in (s.fill, s.stroke):
            if c:
                found[c.lower()] += 1
    return found


def _role(base, values):
    """The base first, then its shades among the values."""
    derived = {v: derivation(base, v) for v in values}
    return [base] + [v for v in sorted(values) if v != base and derived[v] is not None], derived


def areas(shapes):
    """How much of the picture each fill colour covers (its shapes' boxes)."""
    found = Counter()
    for s in shapes:
        if s.fill:
            x0, y0, x1, y1 = bbox([s])
            found[s.fill.lower()] += (x1 - x0) * (y1 - y0)
    return found


def _best(candidates, covered):
    """The colour that with its shades covers most of the picture."""
    def score(c):
        family = [v for v in candidates if derivation(c, v) is not None]
        return (sum(covered[v] for v in family), len(family), c)
    return max(candidates, key=score) if candidates else None


def replace_in(values, derived, colour):
    out = []
    for v in values:
        target, t = derived[v]
        out.append(colour if target is None else mix(colour, target, t))
    return out


def visible(detail, colour):
    """The detail as drawn, or, where it would vanish on colour, a tone of it
    that stands out: darkened on light colours, lightened on dark ones."""
    if distance(detail, colour) >= MIN_DISTANCE:
        return detail
    towards = INK if sum(_rgb(colour)) > 3 * 128 else "#ffffff"
    for k in range(1, 101):
        tone = mix(detail, towards, k / 100)
        if distance(tone, colour) >= MIN_DISTANCE:
            return tone
    return mix(detail, towards, 1.0)


def roles(shapes, palette):
    """The colour roles of one item's shapes: {"main": role, "accent": role}
    (accent only where the art has one), each role {"values": [...],
    "palette": [[replacement per value] per palette colour]}."""
    values = set(uses(shapes))
    covered = areas(shapes)
    main = _best(values, covered)
    main_values, main_derived = _role(main, values)
    rest = values - set(main_values)
    accent = _best([c for c in rest if any(derivation(c, v) not in (None, (None, 0.0)) for v in rest)],
                   covered)
    out = {}
    accent_values = []
    if accent is not None:
        accent_values, accent_derived = _role(accent, rest)
        out["accent"] = {"values": accent_values,
                         "palette": [replace_in(accent_values, accent_derived, c) for _, c in palette]}
    fixed = sorted(rest - set(accent_values))
    rows = []
    for _, c in palette:
        row = replace_in(main_values, main_derived, c)
        rows.append(row + [visible(d, c) for d in fixed])
    kept = [d for k, d in enumerate(fixed) if any(r[len(main_values) + k] != d for r in rows)]
    keep = [i for i, v in enumerate(main_values + fixed) if i < len(main_values) or v in kept]
    out["main"] = {"values": [(main_values + fixed)[i] for i in keep],
                   "palette": [[r[i] for i in keep] for r in rows]}
    return out


def check(name, shapes, item_roles, palette):
    """Faults of an item's roles: a value claimed by both roles, a value of
    the art that no role or detail accounts for, and a fixed detail that
    would vanish on a palette colour."""
    faults = []
    main = item_roles["main"]
    accent = item_roles.get("accent", {"values": []})
    both = set(main["values"]) & set(accent["values"])
    if both:
        faults.append("%s: %s is both in the main colour and the accent" % (name, ", ".join(sorted(both))))
    for role in [main] + ([item_roles["accent"]] if "accent" in item_roles else []):
        if len(set(role["values"])) != len(role["values"]):
            faults.append("%s: a role lists a value twice" % name)
        if len(role["palette"]) != len(palette) or any(len(r) != len(role["values"]) for r in role["palette"]):
            faults.append("%s: a role has no replacement for every value and palette colour" % name)
    fixed = set(uses(shapes)) - set(accent["values"])
    for k, (colour_name, colour) in enumerate(palette):
        shown = dict(zip(main["values"], main["palette"][k]))
        for d in sorted(fixed):
            if d in shown and derivation(main["values"][0], d) is not None:
                continue  # a shade of the main colour
            tone = shown.get(d, d)
            if distance(tone, colour) < MIN_DISTANCE:
                faults.append("%s: the detail %s vanishes on %s" % (name, d, colour_name))
    return faults


def swatch(colour):
    """A swatch button's picture, 160 x 160: the colour in a ring."""
    return [fill(circle(80, 80, 76), "#ffffff"), solid(circle(80, 80, 62), colour, 8, ink(colour, 0.45))]


def palette_icon(palette):
    """The colour button's picture, 160 x 160: a round of the palette's colours."""
    shapes = [fill(circle(80, 80, 78), "#ffffff")]
    n = len(palette)
    for k, (_, colour) in enumerate(palette):
        a0, a1 = 2 * math.pi * k / n - math.pi / 2, 2 * math.pi * (k + 1) / n - math.pi / 2
        p = Path().move((80, 80))
        for j in range(5):
            a = a0 + (a1 - a0) * j / 4
            p.line((80 + 66 * math.cos(a), 80 + 66 * math.sin(a)))
        shapes.append(fill(p.close(), colour))
    shapes.append(solid(circle(80, 80, 20), "#ffffff", 6, INK))
    shapes.append(Shape(circle(80, 80, 66), stroke=INK, width=6))
    return shapes


ROLE_SHOWN = "#ff5fa2"  # the part a row of swatches recolours
ROLE_KEPT = "#ece6f1"   # the part it leaves alone


def role_icon(accent):
    """The picture beside a row of swatches, 160 x 160: a frock whose body
    (the main colour's row) or whose belt and bow (the accent's) is in colour,
    the rest pale."""
    body, trim = (ROLE_KEPT, ROLE_SHOWN) if accent else (ROLE_SHOWN, ROLE_KEPT)
    frock = smooth([(58, 22), (102, 22), (108, 48), (100, 72), (138, 142), (80, 150),
                    (22, 142), (60, 72), (52, 48)])
    shapes = [fill(circle(80, 80, 78), "#ffffff"), solid(frock, body, 5, INK),
              solid(rrect(56, 64, 48, 14, 6), trim, 4, INK)]
    for side in (-1, 1):  # the bow's loops
        shapes.append(solid(Path().move((80, 71)).line((80 + 24 * side, 58)).line((80 + 24 * side, 84))
                            .close(), trim, 4, INK))
    shapes.append(solid(circle(80, 71, 7), trim, 4, INK))
    if accent:  # a sparkle by the bow says the small part is the one
        shapes.append(solid(star(124, 40, 16, 7), "#ffd23f", 3, INK))
    return shapes
