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

SKIN_TONES = ["#ffe9dc", "#fcd7bd", "#f0c19b", "#d9a47a", "#b27652", "#7d4c33"]

# The seven daily tiles, day 1 to day 7: (category, item index). Each item is
# reserved for the daily reward in the catalogue.
DAILY_CATEGORIES = ["eyes", "mouth", "hair", "frock", "glasses", "hairband", "wings"]
DAILY_TILES = [("eyes", 6), ("mouth", 5), ("hair", 9), ("frock", 4), ("glasses", 5), ("hairband", 4),
               ("wings", 5)]

COIN_PRICES = [50, 80, 100, 150, 200, 250, 300, 400, 500]
GEM_PRICES = [5, 10, 15, 20, 25, 30, 40, 50]


def free_count(n):
    return 3 if n >= 8 else 2


def lock_for(category, index, n):
    """Authored lock state of one item: (locked, kinds, coins, gems)."""
    none = {"video": False, "coins": False, "gems": False, "daily": False}
    if index < free_count(n):
        return False, none, 0, 0
    if (category, index) in DAILY_TILES:
        return True, dict(none, daily=True), 0, 0
    # the rest cycle coins, video, gems, shifted per category so every
    # category gets a mix; prices rise along the list
    k = (index + CATEGORIES.index(category)) % 3
    step = (index - free_count(n)) / max(1, n - free_count(n) - 1)
    if k == 0:
        return True, dict(none, coins=True), COIN_PRICES[round(step * (len(COIN_PRICES) - 1))], 0
    if k == 1:
        return True, dict(none, video=True), 0, 0
    return True, dict(none, gems=True), 0, GEM_PRICES[round(step * (len(GEM_PRICES) - 1))]


# Shop: coin packs bought with gems, gem packs with a displayed price.
COIN_PACKS = [(500, 10), (1200, 20), (3000, 45)]   # (coins given, gems asked)
GEM_PACKS = [(50, 2), (150, 5), (400, 10)]         # (gems given, price shown)
