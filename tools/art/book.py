"""The collection book's art: the menu's book button, the cover buttons of
its pages that are not categories, and the stickers of the looks, contests
and gift days pages (each on the pale round backdrop the item icons have, so
that a sticker not yet got shows as a silhouette of the same shape; the show
ribbons' stickers are the shows' own ribbons).

Each entry is (name, (width, height), shapes), as in ui.py.
"""

from svgkit import circle, dark, fill, ink, light, poly, rrect, smooth, solid, star
import tables
import ui
from ui import INKY, PINK, PURPLE, WHITE, g_shape, gift, place, round_button, trophy_glyph

PAGE_COLOURS = {"looks": PURPLE, "contests": ui.GOLD, "ribbons": PINK, "days": ui.GREEN}


def book_glyph():
    """An open book with a star on its page (100 x 100)."""
    left = poly([(50, 26), (14, 16), (10, 78), (50, 88)])
    right = poly([(50, 26), (86, 16), (90, 78), (50, 88)])
    return g_shape(left, WHITE) + g_shape(right, "#ffe7f2") + [solid(star(69, 50, 13, 6), ui.GOLD, 3, outline=INKY)]


def frock_glyph():
    frock = smooth([(38, 14, "c"), (62, 14, "c"), (64, 38), (86, 86, "c"), (14, 86, "c"), (36, 38)])
    return g_shape(frock, PINK) + [solid(star(76, 22, 12, 5), ui.GOLD, 3, outline=INKY)]


def rosette(colour):
    """A show's ribbon: a round rosette with two tails (100 x 100)."""
    tails = [solid(poly([(40, 54), (28, 94), (40, 86), (48, 96), (52, 58)]), dark(colour, 0.15), 4, outline=INKY),
             solid(poly([(60, 54), (72, 94), (60, 86), (52, 96), (48, 58)]), dark(colour, 0.15), 4, outline=INKY)]
    petals = [solid(circle(50, 40, 32), light(colour, 0.35), 4, outline=INKY),
              solid(circle(50, 40, 21), colour, 4, outline=INKY)]
    return tails + petals + [solid(star(50, 40, 11, 5), WHITE, 3, outline=INKY)]


PAGE_GLYPHS = {"looks": frock_glyph, "contests": trophy_glyph, "ribbons": lambda: rosette(PINK), "days": gift}


def page_button(page):
    """A cover button like the category buttons: a rounded square in the page's colour."""
    size, c = 150, PAGE_COLOURS[page]
    base = [fill(rrect(4, 12, size - 8, size - 14, 36), dark(c, 0.3)),
            solid(rrect(4, 4, size - 8, size - 14, 36), light(c, 0.55), 6, outline=ink(c, 0.4))]
    return base + place(PAGE_GLYPHS[page](), (0, 0, 100, 100), (26, 22), (98, 92))


def sticker(glyph):
    """A page's sticker, 160 x 160: the glyph on the pale round backdrop."""
    return [fill(circle(80, 80, 75), tables.ICON_BACKDROP)] + place(glyph, (0, 0, 100, 100), (28, 22), (104, 104))


def pictures():
    out = [("icon_collection", (160, 160), round_button(PINK, book_glyph())),
           ("icon_collection_pressed", (160, 160), round_button(PINK, book_glyph(), pressed=True))]
    for page in PAGE_COLOURS:
        out.append(("book_page_" + page, (150, 150), page_button(page)))
    out += [("sticker_look", (160, 160), sticker(frock_glyph())),
            ("sticker_contest", (160, 160), sticker(trophy_glyph())),
            ("sticker_day", (160, 160), sticker(gift()))]
    out.append(("glyph_book", (100, 100), book_glyph()))
    return out
