/*
 * Turns the save, the catalogue, the themes and the ribbons into pages of stickers, and supplies
 * the counts, sentences and silhouettes shown for them. BuildBook takes the categories by index
 * and then appends the looks, contests, ribbons and days; CollectionBook matches its buttons and
 * pictures to pages by position, so this order must hold. Each sticker carries what HowToGetWords
 * needs to choose its sentence without going back to the sources. The pages are a snapshot: a
 * later change in the save shows only after another BuildBook.
 */
#include "game/collection/collection.h"

#include <algorithm>
#include <map>

#include "engine/platform/picture_sources.h"
#include "game/shows/theme_pictures.h"

namespace game {

namespace {

// What the book's milestone pages count to.
constexpr int kLookMilestones[] = {1, 3, 5, 10, 20, 50};
constexpr int kContestMilestones[] = {1, 3, 5, 10, 25, 50, 100};
constexpr int kDayMilestones[] = {1, 3, 7, 14, 30, 60, 100};
// The silhouette's tone, a soft lilac grey on the sticker's backdrop.
constexpr const char* kSilhouetteTone = "#c9bedb";

// Each page's title, by its id.
Words PageTitle(const std::string& id) {
  // Built once, on the first call, and shared by the later ones.
  static const std::map<std::string, Words> titles = {
      {"skin", Say("book.page.skin")},       {"blushon", Say("book.page.blushon")},
      {"eyes", Say("book.page.eyes")},       {"mouth", Say("book.page.mouth")},
      {"hair", Say("book.page.hair")},       {"frock", Say("book.page.frock")},
      {"shirt", Say("book.page.shirt")},     {"pant", Say("book.page.pant")},
      {"coat", Say("book.page.coat")},       {"socks", Say("book.page.socks")},
      {"shoes", Say("book.page.shoes")},     {"bag", Say("book.page.bag")},
      {"glasses", Say("book.page.glasses")}, {"hairband", Say("book.page.hairband")},
      {"puppet", Say("book.page.puppet")},   {"wings", Say("book.page.wings")},
      {"tail", Say("book.page.tail")},       {"bg", Say("book.page.bg")},
      {"looks", Say("book.page.looks")},     {"contests", Say("book.page.contests")},
      {"ribbons", Say("book.page.ribbons")}, {"days", Say("book.page.days")},
  };
  auto it = titles.find(id);
  // An id without an entry is used as the title itself, so a category added without one still gets
  // a page.
  return it == titles.end() ? Words(id) : it->second;
}

// Whether item i of a category is the player's: the save's lock list over
// the catalogue's authored lock (the list grows when the gameplay screen
// meets new items).
bool Owned(const SaveData& save, const CatalogueItem& item, int category, size_t i) {
  // The list holds locks, hence the negation. With a list of 10, items 0 to 9 follow the save,
  // while item 10 follows the catalogue's own flag.
  const std::vector<bool>* locks = save.DressUpElements.List(category);
  if (locks && i < locks->size()) return !(*locks)[i];
  return !item.locked;
}

BookSticker ItemSticker(const CatalogueItem& item, bool owned) {
  BookSticker s;
  s.picture = item.icon;
  s.got = owned;
  // An owned item keeps how at nothing and price at 0, whatever lock kinds the catalogue gives it.
  if (owned) return s;
  // The first lock kind that applies, in the game's rank, says how.
  if (item.video) {
    // An item with both video and coins set ends here, so its coin price is not copied.
    s.how = HowToGet::video;
  } else if (item.coins) {
    s.how = HowToGet::coins;
    s.price = item.coinPrice;
  } else if (item.gems) {
    s.how = HowToGet::gems;
    s.price = item.gemPrice;
  } else if (item.daily) {
    s.how = HowToGet::daily;
  }
  return s;
}

// Makes one sticker per step, got once the count reaches it: 7 looks against 1, 3, 5, 10, 20, 50
// gives 3 of 6. Unlike ItemSticker it sets how on got stickers too, so readers must test got
// first.
template <size_t N>
BookPage Milestones(const std::string& id, const int (&steps)[N], int reached,
                    const engine::ui::Sprite& picture, HowToGet how) {
  BookPage page{id, PageTitle(id), {}};
  for (int step : steps) {
    BookSticker s;
    s.picture = picture;
    s.got = reached >= step;
    s.how = how;
    s.number = step;
    page.stickers.push_back(s);
  }
  return page;
}

}  // namespace

int BookPage::have() const {
  int n = 0;
  for (const BookSticker& s : stickers) n += s.got;
  return n;
}

std::vector<BookPage> BuildBook(const BookSources& in) {
  std::vector<BookPage> pages;
  for (int cat = 0; cat < kCategoryCount; ++cat) {
    // The id is also what BookRecord::celebrated stores, so renaming a category would make its
    // full page count as not yet celebrated.
    const std::string id(kCategoryNames[cat]);
    BookPage page{id, PageTitle(id), {}};
    const auto& items = in.catalogue.categories[static_cast<size_t>(cat)];
    for (size_t i = 0; i < items.size(); ++i)
      page.stickers.push_back(ItemSticker(items[i], Owned(in.save, items[i], cat, i)));
    pages.push_back(std::move(page));
  }
  pages.push_back(Milestones("looks", kLookMilestones, static_cast<int>(in.save.Characters.size()),
                             in.art.look, HowToGet::keepLooks));
  pages.push_back(Milestones("contests", kContestMilestones, in.save.WinMatches, in.art.contest,
                             HowToGet::winContests));
  BookPage shows{"ribbons", PageTitle("ribbons"), {}};
  for (const Theme& theme : in.themes) {
    auto best = in.ribbons.find(theme.tag);
    // A theme with no entry still gets a sticker, not got, so the page's total is the number of
    // themes.
    const ShowRibbon ribbon = best == in.ribbons.end() ? ShowRibbon::none : best->second;
    // The ribbon's value picks the picture, held to the last of the four: a value of 5 would use
    // index 3.
    const size_t art = std::min(static_cast<size_t>(ribbon), in.art.ribbons.size() - 1);
    BookSticker s;
    s.picture = in.art.ribbons[art];
    s.got = ribbon != ShowRibbon::none;
    s.how = HowToGet::walkShows;
    s.name = Words::Key(theme.name);
    s.about = ThemePicture(in.catalogue, theme);
    shows.stickers.push_back(s);
  }
  pages.push_back(std::move(shows));
  pages.push_back(Milestones("days", kDayMilestones, in.daysClaimed, in.art.day, HowToGet::daily));
  return pages;
}

Words HowToGetWords(const BookSticker& s) {
  // A milestone's first step has words of its own: "1 looks" is no English.
  const bool first = s.number == 1;
  // Tested before how, because milestones and ribbons keep their how after they are got.
  if (s.got) return Say("book.how.got");
  switch (s.how) {
    case HowToGet::nothing:
      break;
    case HowToGet::video:
      return Say("book.how.video");
    case HowToGet::coins:
      return Say("book.how.coins").With("price", s.price);
    case HowToGet::gems:
      return Say("book.how.gems").With("price", s.price);
    case HowToGet::daily:  // an item of the gifts, or a milestone of the gift days
      // Gift items and day milestones share HowToGet::daily; the number tells them apart, since
      // ItemSticker leaves it at 0 and the milestone steps start at 1.
      if (s.number == 0) return Say("unlock.daily_text");
      return first ? Say("book.how.days.one") : Say("book.how.days").With("number", s.number);
    case HowToGet::keepLooks:
      return first ? Say("book.how.looks.one") : Say("book.how.looks").With("number", s.number);
    case HowToGet::winContests:
      return first ? Say("book.how.contests.one")
                   : Say("book.how.contests").With("number", s.number);
    case HowToGet::walkShows:
      return Say("book.how.ribbon");
  }
  // Reached for a sticker that is not got and has no lock kind: there is no sentence to give.
  return Words();
}

int BookHave(const std::vector<BookPage>& pages) {
  int n = 0;
  for (const BookPage& p : pages) n += p.have();
  return n;
}

int BookTotal(const std::vector<BookPage>& pages) {
  int n = 0;
  for (const BookPage& p : pages) n += p.total();
  return n;
}

engine::ui::Sprite Silhouette(const engine::ui::Sprite& picture, const std::string& backdrop) {
  if (picture.path.empty()) return picture;
  std::vector<std::pair<std::string, std::string>> swaps;
  // The backdrop is swapped for itself, which exempts it from the "*" swap that takes the
  // remaining colours.
  if (!backdrop.empty()) swaps.emplace_back(backdrop, backdrop);
  swaps.emplace_back("*", kSilhouetteTone);
  engine::ui::Sprite out = picture;
  out.path = engine::platform::RecolouredPath(picture.path, swaps);
  return out;
}

}  // namespace game
