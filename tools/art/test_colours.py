"""Checks of the colour roles: shades follow the main colour, an outlined
detail becomes the accent, a flat detail that would vanish is toned, and the
check finds the faults it is there for."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import colours  # noqa: E402
import tables  # noqa: E402
from svgkit import circle, dark, fill, ink, light, rrect, solid  # noqa: E402

DRESS = "#ff5d9e"
PALETTE = tables.PALETTE
SUNSHINE = [n for n, _ in PALETTE].index("sunshine")


def dress(belt):
    body = rrect(300, 700, 200, 400, 30)
    return [solid(body, DRESS), fill(rrect(320, 760, 160, 40, 8), dark(DRESS, 0.15)),
            fill(circle(400, 720, 10), light(DRESS, 0.4)), fill(rrect(300, 900, 200, 30, 4), belt)]


class Roles(unittest.TestCase):
    def test_shades_follow_the_main_colour(self):
        roles = colours.roles(dress("#3a62d6"), PALETTE)
        main = roles["main"]
        self.assertEqual(main["values"][0], DRESS)
        self.assertEqual(set(main["values"][:4]), {DRESS, ink(DRESS), dark(DRESS, 0.15), light(DRESS, 0.4)})
        for k, (_, c) in enumerate(PALETTE):
            swap = dict(zip(main["values"], main["palette"][k]))
            self.assertEqual(swap[DRESS], c)
            self.assertEqual(swap[ink(DRESS)], ink(c))
            self.assertEqual(swap[light(DRESS, 0.4)], light(c, 0.4))
        self.assertNotIn("accent", roles)

    def test_an_outlined_detail_is_the_accent(self):
        shapes = dress("#3a62d6") + [solid(circle(400, 950, 30), "#ffd23f")]
        roles = colours.roles(shapes, PALETTE)
        self.assertEqual(roles["accent"]["values"], ["#ffd23f", ink("#ffd23f")])
        self.assertNotIn("#ffd23f", roles["main"]["values"])
        self.assertEqual(colours.check("bowed dress", shapes, roles, PALETTE), [])

    def test_a_yellow_belt_stays_visible_on_a_yellow_dress(self):
        belt = "#ffd93b"
        shapes = dress(belt)
        roles = colours.roles(shapes, PALETTE)
        main = roles["main"]
        self.assertIn(belt, main["values"])
        toned = dict(zip(main["values"], main["palette"][SUNSHINE]))[belt]
        self.assertGreaterEqual(colours.distance(toned, PALETTE[SUNSHINE][1]), colours.MIN_DISTANCE)
        blue = dict(zip(main["values"], main["palette"][PALETTE.index(("ocean", "#3a62d6"))]))[belt]
        self.assertEqual(blue, belt)  # kept as drawn where it shows
        self.assertEqual(colours.check("belted dress", shapes, roles, PALETTE), [])

    def test_the_check_finds_a_vanishing_detail_and_a_shared_value(self):
        belt = "#ffd93b"
        shapes = dress(belt)
        roles = colours.roles(shapes, PALETTE)
        i = roles["main"]["values"].index(belt)
        for row in roles["main"]["palette"]:
            row[i] = belt  # as if the belt were left as drawn
        self.assertIn("belted dress: the detail #ffd93b vanishes on sunshine",
                      colours.check("belted dress", shapes, roles, PALETTE))
        roles = colours.roles(shapes, PALETTE)
        roles["accent"] = {"values": [DRESS], "palette": [[c] for _, c in PALETTE]}
        self.assertTrue(any("both in the main colour and the accent" in f
                            for f in colours.check("dress", shapes, roles, PALETTE)))


if __name__ == "__main__":
    unittest.main()
