"""Content decisions behind the JSON tables: lock kinds and prices, shop
packs, daily tiles, prize balls, and the doll's drawing order.

tools/art/generate.py writes them into assets/tables/ (catalogue.json,
shop.json, daily.json, ...); the test GeneratedAssets.AreTheCommittedOnes
fails when the committed tables are not its output."""

CATEGORIES = ["skin", "blushon", "eyes", "mouth", "hair", "frock", "shirt", "pant", "coat", "socks",
              "shoes", "bag", "glasses", "hairband", "puppet", "wings", "tail", "bg"]

# Drawing order of the doll's slots, back to front. "bodyParts" stands for the
# skin-coloured parts in their own listed order.
LAYERS = ["bg", "wings", "tail", "bodyParts", "socks", "pantRightLeg", "pantLeftLeg", "pant", "shoes",
          "shirt", "shirtSleeve0", "shirtSleeve1", "shirtSleeve2", "shirtSleeve3",
          "frock", "frockSleeve0", "frockSleeve1", "frockSleeve2", "frockSleeve3",
          "coat", "blushon", "eyes", "mouth", "glasses", "hair", "hairband", "bag", "puppet"]

# The layers of each arm, and the drawing order of a posed doll: the coat's
# sleeves apart from its body, and an arm drawn in front of the clothes (after
# the coat) or of the hair too (after the hairband) with its sleeves; bags and
# toys stay on top.
ARM_LAYERS = {
    "right": ["rightUpperArm", "rightLowerArm", "rightHand", "shirtSleeve0", "shirtSleeve2",
              "frockSleeve0", "frockSleeve2", "coatSleeve0"],
    "left": ["leftUpperArm", "leftLowerArm", "leftHand", "shirtSleeve1", "shirtSleeve3",
             "frockSleeve1", "frockSleeve3", "coatSleeve1"],
}
ARM_IN_FRONT_OF = {"clothes": "coat", "hair": "hairband"}


def pose_layers(front):
    """The layers of a doll whose arms are drawn where `front` says, by side
    (None, "clothes" or "hair")."""
    moved = [layer for side, place in front.items() if place for layer in ARM_LAYERS[side]]
    layers = [layer for layer in LAYERS if layer not in moved]
    at = layers.index("coat") + 1
    layers[at:at] = [s for side, place in front.items() if not place for s in ARM_LAYERS[side][-1:]]
    for place in ("clothes", "hair"):
        at = layers.index(ARM_IN_FRONT_OF[place]) + 1
        layers[at:at] = [layer for side, p in front.items() if p == place for layer in ARM_LAYERS[side]]
    return layers


# The themes a look is dressed for. Every garment, accessory and room carries
# one or more, written beside its name in its art module; face items carry
# none and go with every theme.
THEMES = ["beach", "party", "snow", "school", "fairytale", "space", "sport", "rain", "garden", "sleepover",
          "pirates", "popstar"]
FACE_CATEGORIES = ["skin", "blushon", "eyes", "mouth"]


def theme_coverage(categories):
    """Per theme, the categories with an item of that theme (face categories
    count for every theme) and whether a room has it; `categories` is the
    catalogue's list of {"name", "items"}."""
    out = {}
    for theme in THEMES:
        covered = [c["name"] for c in categories
                   if c["name"] in FACE_CATEGORIES or any(theme in i.get("themes", []) for i in c["items"])]
        out[theme] = (covered, "bg" in covered)
    return out


def theme_shortfalls(categories, wanted=8):
    """Themes with fewer than `wanted` categories or no room: {theme: what is missing}."""
    out = {}
    for theme, (covered, room) in theme_coverage(categories).items():
        missing = []
        if len(covered) < wanted:
            missing.append("%d of %d categories" % (len(covered), wanted))
        if not room:
            missing.append("no room")
        if missing:
            out[theme] = ", ".join(missing)
    return out


SKIN_TONES = ["#ffe9dc", "#fcd7bd", "#f0c19b", "#d9a47a", "#b27652", "#7d4c33",
              "#c68e64", "#98613f", "#4f2e20", "#d4f2dc", "#e3d8ff", "#cfe6ff"]

# The seven daily tiles, day 1 to day 7: (category, item index). Each item is
# locked "daily" in LOCKS.
DAILY_CATEGORIES = ["eyes", "mouth", "hair", "frock", "glasses", "hairband", "wings"]
DAILY_TILES = [("eyes", 6), ("mouth", 5), ("hair", 9), ("frock", 4), ("glasses", 5), ("hairband", 4),
               ("wings", 5)]

# Every item's lock and price, in index order: "free", "video", "daily",
# "coins N" or "gems N". Players keep their unlocks by index, so these are
# frozen: an item, once shipped, keeps its lock and price for ever, and a new
# item is appended to its category with a lock of its own here.
LOCKS = {
    "skin": ["free", "free", "gems 5", "coins 150", "video", "gems 50",
             "free", "video", "free", "coins 150", "free", "gems 10"],
    "blushon": ["free", "free", "coins 50", "video", "gems 50",
                "free", "video", "free", "coins 100", "free", "video", "gems 10"],
    "eyes": ["free", "free", "free", "gems 5", "coins 100", "video", "daily", "coins 500",
             "free", "video", "free", "coins 200"],
    "mouth": ["free", "free", "gems 5", "coins 150", "video", "daily",
              "free", "video", "free", "coins 150", "free", "video"],
    "hair": ["free", "free", "free", "video", "gems 10", "coins 150", "video", "gems 30", "coins 400", "daily",
             "free", "free"],
    "frock": ["free", "free", "free", "gems 5", "daily", "video", "gems 25", "coins 250", "video", "gems 50",
              "free", "free"],
    "shirt": ["free", "free", "free", "coins 50", "video", "gems 25", "coins 300", "video",
              "free", "video", "free", "coins 200"],
    "pant": ["free", "free", "free", "video", "gems 15", "coins 200", "video", "gems 50",
             "free", "video", "free", "gems 15"],
    "coat": ["free", "free", "video", "gems 15", "coins 250", "video",
             "free", "video", "free", "coins 250", "free", "video"],
    "socks": ["free", "free", "gems 5", "coins 150", "video", "gems 50",
              "free", "video", "free", "coins 100", "free", "video"],
    "shoes": ["free", "free", "free", "video", "gems 15", "coins 200", "video", "gems 50",
              "free", "video", "free", "gems 15"],
    "bag": ["free", "free", "video", "gems 15", "coins 250", "video",
            "free", "free", "free", "coins 100", "video", "gems 20"],
    "glasses": ["free", "free", "gems 5", "coins 150", "video", "daily",
                "free", "free", "free", "video", "coins 100", "gems 15"],
    "hairband": ["free", "free", "coins 50", "video", "daily", "coins 500",
                 "free", "free", "free", "gems 10", "video", "coins 150"],
    "puppet": ["free", "free", "video", "gems 15", "coins 250", "video",
               "free", "free", "free", "coins 100", "video", "gems 25"],
    "wings": ["free", "free", "gems 5", "coins 150", "video", "daily",
              "free", "free", "free", "video", "gems 20", "coins 150"],
    "tail": ["free", "free", "coins 50", "video", "gems 30", "coins 500",
             "free", "free", "free", "video", "coins 100", "gems 15"],
    "bg": ["free", "free", "free", "gems 5", "coins 100", "video", "gems 30", "coins 500",
           "free", "free", "video", "coins 200"],
}


def lock_for(category, index):
    """Lock state of one item: (locked, kinds, coins, gems)."""
    locks = LOCKS[category]
    if index >= len(locks):
        raise ValueError("%s %d has no lock: append one to LOCKS[%r]" % (category, index, category))
    kind, _, price = locks[index].partition(" ")
    kinds = {"video": False, "coins": False, "gems": False, "daily": False}
    if kind == "free":
        return False, kinds, 0, 0
    if kind not in kinds:
        raise ValueError("%s %d: unknown lock %r" % (category, index, locks[index]))
    if (kind == "daily") != ((category, index) in DAILY_TILES):
        raise ValueError("%s %d: the daily locks must be the daily tiles' items" % (category, index))
    kinds[kind] = True
    price = int(price) if kind in ("coins", "gems") else 0
    return True, kinds, price if kind == "coins" else 0, price if kind == "gems" else 0


# Shop: coin packs bought with gems, gem packs with a displayed price.
COIN_PACKS = [(500, 10), (1200, 20), (3000, 45)]   # (coins given, gems asked)
GEM_PACKS = [(50, 2), (150, 5), (400, 10)]         # (gems given, price shown)

# The palette a child recolours hair, garments and accessories from: a name
# (for the contact sheets and the tables) and its colour. Swatch k of the
# gameplay screen shows colour k.
PALETTE = [("cherry", "#e8413c"), ("tangerine", "#ff9a2e"), ("sunshine", "#ffd93b"),
           ("lime", "#9bd84a"), ("leaf", "#3fae5a"), ("mint", "#5fd6c0"), ("sky", "#5bb8f5"),
           ("ocean", "#3a62d6"), ("violet", "#8e5ad8"), ("bubblegum", "#ff7fc0"),
           ("snow", "#f7f4f0"), ("midnight", "#2e2a3a")]

# Categories whose items take palette colours. Skin keeps its tones, the room
# keeps its tints, and the face items (eyes, mouth, blush) keep their art.
COLOURED_CATEGORIES = ["hair", "frock", "shirt", "pant", "coat", "socks", "shoes", "bag", "glasses",
                       "hairband", "puppet", "wings", "tail"]

# The pale round backdrop behind every item icon and book sticker: a sticker
# not yet got keeps it and shows the rest as a silhouette.
ICON_BACKDROP = "#f6eeff"
