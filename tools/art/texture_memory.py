#!/usr/bin/env python3
"""Texture memory of the item pictures as the gameplay screen draws them.

    python3 tools/art/texture_memory.py [ASSETS_DIR]

Each doll-frame picture is rasterised at its rect size times the doll's
gameplay scale (0.55), 4 bytes a pixel; backgrounds at the full 1080 x 1920
canvas; icons at their own 160 x 160. Prints the figures per group and the
total with every picture loaded at once (the worst case; the game loads a
picture when it is first drawn).
"""

import json
import math
import os
import re
import sys

DOLL_SCALE = 0.55
BYTES = 4


def frame_bytes(pic):
    w, h = pic["rect"][2], pic["rect"][3]
    return math.ceil(w * DOLL_SCALE) * math.ceil(h * DOLL_SCALE) * BYTES


def svg_bytes(root, rel):
    with open(os.path.join(root, rel)) as f:
        head = f.read(400)
    w = float(re.search(r'width="([0-9.]+)"', head).group(1))
    h = float(re.search(r'height="([0-9.]+)"', head).group(1))
    return math.ceil(w) * math.ceil(h) * BYTES


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    with open(os.path.join(root, "tables", "catalogue.json")) as f:
        cat = json.load(f)
    per_category = {}
    icons = 0
    for c in cat["categories"]:
        total = 0
        for item in c["items"]:
            icons += svg_bytes(root, item["icon"])
            pic = item.get("picture")
            if pic is None:
                continue
            if c["name"] == "bg":
                total += 1080 * 1920 * BYTES
                continue
            total += frame_bytes(pic)
            for part in item.get("sleeves", []) + item.get("legs", []):
                if part:
                    total += frame_bytes(part)
        per_category[c["name"]] = total
    body = sum(frame_bytes(p["picture"]) for p in cat["doll"]["bodyParts"])
    mb = 1024.0 * 1024.0
    for name, b in per_category.items():
        print("%-9s %7.2f MB" % (name, b / mb))
    items = sum(per_category.values())
    print("item pictures (backgrounds included): %.1f MB" % (items / mb))
    print("  of which backgrounds: %.1f MB" % (per_category["bg"] / mb))
    print("doll body parts: %.2f MB" % (body / mb))
    print("item icons: %.1f MB" % (icons / mb))
    print("total: %.1f MB" % ((items + body + icons) / mb))


if __name__ == "__main__":
    main()
