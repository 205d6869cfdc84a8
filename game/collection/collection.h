#pragma once
// The collection book's pages, built from the save, the catalogue, the
// shows' ribbons and the book's own record: a page per category with every
// item as a sticker, then the looks kept, the contests won, the show ribbons
// per theme and the daily gifts claimed, each counting "have of total".
#include <map>
#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "game/content/catalogue.h"
#include "game/content/strings.h"
#include "game/content/themes.h"
#include "game/shows/podium.h"
#include "game/state/save_data.h"

namespace game {

// How a sticker not yet got is won: its item's lock kind (in the lock rank:
// video, coins, gems, daily gift), or by playing (a look kept, a contest won,
// a show, a day's gift); nothing for a sticker got.
enum class HowToGet { nothing, video, coins, gems, daily, keepLooks, winContests, walkShows };

struct BookSticker {
  engine::ui::Sprite picture;  // in colour; a sticker not got shows its silhouette
  bool got = false;
  HowToGet how = HowToGet::nothing;
  int price = 0;   // coins or gems
  int number = 0;  // what a milestone counts to (10 looks); 0 for an item
  // What it is, where the page's title does not say: a show ribbon's theme,
  // by its name and its picture (in colour, on the sticker's corner).
  Words name;
  engine::ui::Sprite about;
};

// The sentence that says how a sticker is got, or that it is the player's.
Words HowToGetWords(const BookSticker& sticker);

struct BookPage {
  std::string id;  // the category's name, "looks", "contests", "ribbons" or "days"
  Words title;
  std::vector<BookSticker> stickers;

  int have() const;
  int total() const { return static_cast<int>(stickers.size()); }
  bool full() const { return total() > 0 && have() == total(); }
};

// The best ribbon won at each theme's show, by theme tag.
using BestRibbons = std::map<std::string, ShowRibbon>;

// The pictures the book's own stickers are drawn with.
struct BookArt {
  engine::ui::Sprite look, contest, day;
  std::array<engine::ui::Sprite, 4> ribbons;  // by ShowRibbon; none: a theme not won yet
};

struct BookSources {
  const SaveData& save;
  const Catalogue& catalogue;
  const std::vector<Theme>& themes;
  const BestRibbons& ribbons;
  int daysClaimed = 0;
  BookArt art;
};

// The pages in book order: skin ... bg, looks, contests, ribbons, days.
std::vector<BookPage> BuildBook(const BookSources& sources);

// The stickers got and in all, over every page (the cover's count).
int BookHave(const std::vector<BookPage>& pages);
int BookTotal(const std::vector<BookPage>& pages);

// A sticker's picture as its silhouette: every colour but the icon backdrop
// in one soft tone.
engine::ui::Sprite Silhouette(const engine::ui::Sprite& picture, const std::string& backdrop);

}  // namespace game
