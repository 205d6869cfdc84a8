"""Checks of the arm poses: in every pose each sleeve, coat sleeve and hand
lies along its own arm, held bags and toys are at the hand that holds them,
a raised arm is drawn in front of the hair, and a one-arm wave is not a
mirrored picture."""

import math
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import body  # noqa: E402
import generate  # noqa: E402
import tables  # noqa: E402
from svgkit import bbox, mirror_x, svg_text, transform  # noqa: E402

SLACK = 40.0   # the widest sleeve (a puffed one, or a coat's with its cuff) past the arm's edge
HAND_REACH = 50.0  # from the middle of a hand to its fingertips


def items_in(pose):
    with body.posed(pose):
        return generate.all_items()


def in_right_frame(side, point):
    return mirror_x()(point) if side == "right" else point


def off_arm(shapes, limb, side):
    """How far the shapes reach past the arm's edge (0 when they hug it)."""
    ts = [-0.12 + 1.2 * k / 240 for k in range(241)]
    centres = [(limb.centre(t), limb.width(t) / 2) for t in ts]
    worst = 0.0
    for s in shapes:
        for p in s.path.points():
            x, y = in_right_frame(side, p)
            gap = min(math.hypot(x - c[0], y - c[1]) - half for c, half in centres)
            worst = max(worst, gap - s.width / 2)
    return worst


def holds(shapes, point, margin=30.0):
    x0, y0, x1, y1 = bbox(shapes)
    return x0 - margin <= point[0] <= x1 + margin and y0 - margin <= point[1] <= y1 + margin


def held_in(shapes, hand):
    """Whether a bag or toy is held in the hand: it is around the hand and does
    not hang from the shoulder (a cross-body bag's strap does)."""
    return holds(shapes, hand, HAND_REACH) and bbox(shapes)[1] > body.ARM_S[1]


def drawn(shapes):
    return svg_text(shapes, [0, 0, 800, 2000])


class ClothesFollowTheArms(unittest.TestCase):
    def test_sleeves_and_coat_sleeves_lie_along_their_arm(self):
        for pose in body.POSES:
            items = items_in(pose)
            for category in ("frock", "shirt"):
                for i, item in enumerate(items[category]):
                    for k, sleeve in enumerate(item["sleeves"]):
                        if not sleeve:
                            continue
                        side = body.SIDES[k % 2]
                        with self.subTest(pose=pose.name, item="%s %d sleeve %d" % (category, i, k)):
                            self.assertLess(off_arm(sleeve, pose.arm(side), side), SLACK)
            for i, item in enumerate(items["coat"]):
                for side, sleeve in zip(body.SIDES, item["coatSleeves"]):
                    if sleeve:
                        with self.subTest(pose=pose.name, item="coat %d %s" % (i, side)):
                            self.assertLess(off_arm(sleeve, pose.arm(side), side), SLACK)

    def test_a_sleeve_off_its_arm_is_found(self):
        wave = body.POSES[1]
        raised = items_in(wave)["shirt"][1]["sleeves"][0]   # the doll's right upper sleeve, waving
        self.assertGreater(off_arm(raised, body.REST.arm("right"), "right"), SLACK)

    def test_hands_are_at_the_wrists(self):
        for pose in body.POSES:
            with body.posed(pose):
                parts = dict(body.body_parts())
                for side in body.SIDES:
                    with self.subTest(pose=pose.name, side=side):
                        hand = parts[side + "Hand"]
                        self.assertTrue(holds(hand, body.hand_centre(side), 0.0))
                        self.assertLess(off_arm(parts[side + "LowerArm"], pose.arm(side), side), 8.0)

    def test_held_bags_and_toys_move_with_the_hand(self):
        rest = items_in(body.REST)
        for pose in body.POSES[1:]:
            items = items_in(pose)
            with body.posed(pose):
                hands = {"bag": body.hand_centre("right"), "puppet": body.hand_centre("left")}
            rest_hands = {"bag": body.hand_centre("right"), "puppet": body.hand_centre("left")}
            for category, hand in hands.items():
                for i, item in enumerate(items[category]):
                    moved = drawn(item["picture"]) != drawn(rest[category][i]["picture"])
                    held = held_in(rest[category][i]["picture"], rest_hands[category])
                    with self.subTest(pose=pose.name, item="%s %d" % (category, i)):
                        if held and hand != rest_hands[category]:
                            self.assertTrue(moved, "a held item stays where the hand was")
                            self.assertTrue(holds(item["picture"], hand, HAND_REACH), "the item left the hand")
                        if not held:
                            self.assertFalse(moved, "an item worn on the body moved with the arm")

    def test_every_posed_picture_stays_in_the_doll_frame(self):
        for pose in body.POSES:
            items = items_in(pose)
            for category in ("frock", "shirt", "coat", "bag", "puppet"):
                for i, item in enumerate(items[category]):
                    x0, y0, x1, y1 = bbox(item["picture"] + [s for part in item.get("sleeves", []) if part
                                                             for s in part])
                    with self.subTest(pose=pose.name, item="%s %d" % (category, i)):
                        self.assertTrue(0 <= x0 and x1 <= body.FRAME[0] and 0 <= y0 and y1 <= body.FRAME[1])


class Layers(unittest.TestCase):
    def test_a_raised_arm_is_drawn_in_front_of_the_hair(self):
        for pose in body.POSES:
            layers = tables.pose_layers(pose.front)
            self.assertEqual(sorted(layers), sorted(set(layers)), "a layer drawn twice")
            for side, place in pose.front.items():
                for layer in tables.ARM_LAYERS[side]:
                    if not place and layer in dict(body.body_parts()):
                        continue   # drawn with the body, as the rest of it
                    with self.subTest(pose=pose.name, layer=layer):
                        self.assertIn(layer, layers)
                        if place == "hair":
                            self.assertGreater(layers.index(layer), layers.index("hair"))
                        elif place == "clothes":
                            self.assertGreater(layers.index(layer), layers.index("coat"))
                            self.assertLess(layers.index(layer), layers.index("hair"))
                        elif layer.startswith("coatSleeve"):
                            self.assertIn(layers.index(layer) - layers.index("coat"), (1, 2))
            self.assertEqual(layers[-2:], ["bag", "puppet"])

    def test_a_one_arm_wave_has_its_own_sleeves(self):
        wave = next(p for p in body.POSES if p.name == "wave")
        self.assertNotEqual(wave.front["right"], wave.front["left"])
        sleeves = items_in(wave)["frock"][9]["sleeves"]
        self.assertNotEqual(drawn(sleeves[0]), drawn(transform(sleeves[1], mirror_x())))
        rest = items_in(body.REST)["frock"][9]["sleeves"]
        self.assertEqual(drawn(sleeves[1]), drawn(rest[1]), "the resting arm's sleeve changed")


if __name__ == "__main__":
    unittest.main()
