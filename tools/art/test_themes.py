"""Checks of the theme tags: every garment, accessory and room of the
committed catalogue has known themes and face items none, the generator
refuses an item without themes or themes without an item, and the coverage
report finds the themes short of categories or of a room. The committed
catalogue must dress every theme in at least 8 categories and give it a room;
the coverage per theme is printed."""

import json
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import generate  # noqa: E402
import tables  # noqa: E402

CATALOGUE = os.path.join(HERE, "..", "..", "assets", "tables", "catalogue.json")


def category(name, *themes):
    return {"name": name, "items": [{"name": "%s %d" % (name, i), "themes": list(t)} for i, t in enumerate(themes)]}


class CommittedCatalogue(unittest.TestCase):
    def test_themed_items_and_every_theme_has_eight_categories_and_a_room(self):
        with open(CATALOGUE) as f:
            categories = json.load(f)["categories"]
        for c in categories:
            for item in c["items"]:
                themes = item.get("themes", [])
                where = "%s %s" % (c["name"], item["name"])
                if c["name"] in tables.FACE_CATEGORIES:
                    self.assertEqual(themes, [], where)
                else:
                    self.assertTrue(themes, where)
                    self.assertTrue(set(themes) <= set(tables.THEMES), where)
        print("\ntheme coverage (categories, with face items counting for every theme):")
        for theme, (covered, room) in tables.theme_coverage(categories).items():
            print("  %-10s %2d categories, %s" % (theme, len(covered), "a room" if room else "no room"))
        self.assertEqual(tables.theme_shortfalls(categories), {})


class Coverage(unittest.TestCase):
    def test_a_theme_needs_eight_categories_and_a_room(self):
        face = [category(name) for name in tables.FACE_CATEGORIES]  # 4, counting for every theme
        full = face + [category("hair", ["snow"]), category("coat", ["beach"], ["snow"]),
                       category("shoes", ["snow", "rain"]), category("bag", ["snow"]), category("bg", ["snow"])]
        short = tables.theme_shortfalls(full)
        self.assertNotIn("snow", short)
        self.assertEqual(short["beach"], "5 of 8 categories, no room")
        self.assertEqual(short["rain"], "5 of 8 categories, no room")
        no_room = [c for c in full if c["name"] != "bg"] + [category("tail", ["snow"])]
        self.assertEqual(tables.theme_shortfalls(no_room)["snow"], "no room")


class Generator(unittest.TestCase):
    def items(self):
        items = generate.all_items()
        return {c: [dict(i) for i in items[c]] for c in items}

    def test_the_art_modules_themes_fit_their_items(self):
        generate.check_themes(self.items())

    def test_an_item_without_themes_or_themes_without_an_item_are_refused(self):
        appended = self.items()
        appended["bag"].append({"name": "pirate pouch"})
        with self.assertRaisesRegex(SystemExit, "bag 'pirate pouch' has no theme"):
            generate.check_themes(appended)
        renamed = self.items()
        renamed["coat"][0]["name"] = "rain cape"
        with self.assertRaisesRegex(SystemExit, "coat 'rain cape' has no theme"):
            generate.check_themes(renamed)
        removed = self.items()
        removed["tail"].pop()
        with self.assertRaisesRegex(SystemExit, r"tail: themes written for no item: \['monkey'\]"):
            generate.check_themes(removed)


if __name__ == "__main__":
    unittest.main(verbosity=2)
