// The collection book: its pages and counts from a prepared save, the
// catalogue and the shows' ribbons; the record it keeps in the preferences;
// and a page filled, celebrated once on the real main menu.
#include "game/collection/collection.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/collection/book_record.h"
#include "game/collection/collection_book.h"
#include "game/content/content.h"
#include "game/state/pref_keys.h"
#include "tests/support/menu_fixture.h"

namespace {

using game::BookPage;
using game::HowToGet;
using C = game::DressUpSelectedItem;

const game::Catalogue& Catalogue() {
  return game::Content::Get().catalogue();
}

const BookPage& PageOf(const std::vector<BookPage>& pages, const std::string& id) {
  for (const BookPage& p : pages)
    if (p.id == id) return p;
  ADD_FAILURE() << "no page " << id;
  return pages.front();
}

class CollectionTest : public MainMenuTest {
 protected:
  // A player with the first two hairs and every blush, four looks kept,
  // twelve contests won, eight gift days and two show ribbons.
  void SetUp() override {
    MainMenuTest::SetUp();
    save.DressUpElements.List(static_cast<int>(C::hair))->assign({false, false, true, true});
    save.DressUpElements.List(static_cast<int>(C::blushon))
        ->assign(Catalogue().Items(C::blushon).size(), false);
    for (int k = 0; k < 4; ++k)
      save.Characters.push_back(std::make_shared<game::CharacterElements>());
    save.WinMatches = 12;
    art.ribbons = {"none", "bronze", "silver", "gold"};
  }
  std::vector<BookPage> Book(const game::BestRibbons& ribbons = {}) {
    return game::BuildBook(
        {save, Catalogue(), game::Content::Get().themes(), ribbons, /*daysClaimed=*/8, art});
  }
  game::SaveData save;
  game::BookArt art;
};

TEST_F(CollectionTest, ThePagesCountWhatAPreparedSaveHolds) {
  using game::ShowRibbon;
  const game::BestRibbons ribbons = {{"beach", ShowRibbon::gold},
                                     {"party", ShowRibbon::bronze},
                                     {"no such show", ShowRibbon::silver}};
  const std::vector<BookPage> pages = Book(ribbons);
  ASSERT_EQ(pages.size(), static_cast<size_t>(game::kCategoryCount) + 4);
  for (int cat = 0; cat < game::kCategoryCount; ++cat) {
    EXPECT_EQ(pages[cat].id, game::kCategoryNames[cat]);
    EXPECT_EQ(pages[cat].total(), static_cast<int>(Catalogue().categories[cat].size()));
  }
  // Hair: the save's list holds four items, the rest are as the catalogue
  // authors them (the list grows when the dressing screen meets them).
  const auto& hairs = Catalogue().Items(C::hair);
  int free = 2;
  for (size_t i = 4; i < hairs.size(); ++i) free += !hairs[i].locked;
  const BookPage& hair = PageOf(pages, "hair");
  EXPECT_EQ(hair.have(), free);
  EXPECT_TRUE(hair.stickers[1].got);
  EXPECT_FALSE(hair.stickers[2].got);
  EXPECT_TRUE(PageOf(pages, "blushon").full());
  EXPECT_FALSE(hair.full());

  struct Milestone {
    const char* page;
    std::vector<int> numbers;
    int have;
  };
  for (const Milestone& m : {Milestone{"looks", {1, 3, 5, 10, 20, 50}, 2},
                             Milestone{"contests", {1, 3, 5, 10, 25, 50, 100}, 4},
                             Milestone{"days", {1, 3, 7, 14, 30, 60, 100}, 3}}) {
    const BookPage& p = PageOf(pages, m.page);
    std::vector<int> numbers;
    for (const auto& s : p.stickers) numbers.push_back(s.number);
    EXPECT_EQ(numbers, m.numbers) << m.page;
    EXPECT_EQ(p.have(), m.have) << m.page;
  }
  // A sticker per theme, in the colour of its best ribbon.
  const BookPage& shows = PageOf(pages, "ribbons");
  const auto& themes = game::Content::Get().themes();
  ASSERT_EQ(shows.total(), static_cast<int>(themes.size()));
  EXPECT_EQ(shows.have(), 2);
  for (size_t k = 0; k < themes.size(); ++k) {
    const std::string want = themes[k].tag == "beach"   ? "gold"
                             : themes[k].tag == "party" ? "bronze"
                                                        : "none";
    EXPECT_EQ(shows.stickers[k].picture.path, want) << themes[k].tag;
    EXPECT_EQ(shows.stickers[k].how, HowToGet::walkShows);
    // Which show it is, by name and by the theme's picture.
    EXPECT_EQ(shows.stickers[k].name.key(), themes[k].name);
    EXPECT_FALSE(shows.stickers[k].about.path.empty()) << themes[k].tag;
  }
  int have = 0, total = 0;
  for (const BookPage& p : pages) have += p.have(), total += p.total();
  EXPECT_EQ(game::BookHave(pages), have);
  EXPECT_EQ(game::BookTotal(pages), total);
}

// A sticker not got says how it is won: its item's first lock kind, in the
// game's rank, with the price where there is one.
TEST_F(CollectionTest, AnItemNotOwnedShowsHowToGetIt) {
  save.DressUpElements = {};  // every item as the catalogue authors it
  const std::vector<BookPage> pages = Book();
  int seen[4] = {};
  for (int cat = 0; cat < game::kCategoryCount; ++cat)
    for (size_t i = 0; i < Catalogue().categories[cat].size(); ++i) {
      const game::CatalogueItem& item = Catalogue().categories[cat][i];
      const game::BookSticker& s = pages[cat].stickers[i];
      SCOPED_TRACE(std::string(game::kCategoryNames[cat]) + " " + std::to_string(i));
      EXPECT_EQ(s.got, !item.locked);
      EXPECT_EQ(s.picture, item.icon);
      if (!item.locked) continue;
      const HowToGet want = item.video   ? HowToGet::video
                            : item.coins ? HowToGet::coins
                            : item.gems  ? HowToGet::gems
                            : item.daily ? HowToGet::daily
                                         : HowToGet::nothing;
      EXPECT_EQ(s.how, want);
      EXPECT_EQ(s.price, want == HowToGet::coins  ? item.coinPrice
                         : want == HowToGet::gems ? item.gemPrice
                                                  : 0);
      if (want != HowToGet::nothing) ++seen[static_cast<int>(want) - 1];
    }
  for (int kind = 0; kind < 4; ++kind) EXPECT_GT(seen[kind], 0) << "lock kind " << kind;
}

// A sticker tapped says how it is got, in words that fit its number.
TEST(CollectionWords, SayHowEachStickerIsGot) {
  struct Case {
    game::BookSticker sticker;
    const char* words;
  };
  auto sticker = [](HowToGet how, int price, int number, bool got = false) {
    game::BookSticker s;
    s.how = how, s.price = price, s.number = number, s.got = got;
    return s;
  };
  const Case cases[] = {
      {sticker(HowToGet::coins, 150, 0, true), "It's yours!"},
      {sticker(HowToGet::coins, 150, 0), "Get it for 150 coins while dressing."},
      {sticker(HowToGet::gems, 30, 0), "Get it for 30 gems while dressing."},
      {sticker(HowToGet::video, 0, 0), "Watch a video while dressing to get it."},
      {sticker(HowToGet::daily, 0, 0), "Come back each day to win it."},
      {sticker(HowToGet::daily, 0, 1), "Claim your first daily gift!"},
      {sticker(HowToGet::daily, 0, 7), "Claim daily gifts on 7 days!"},
      {sticker(HowToGet::keepLooks, 0, 1), "Keep your first look!"},
      {sticker(HowToGet::keepLooks, 0, 10), "Keep 10 looks!"},
      {sticker(HowToGet::winContests, 0, 1), "Win your first contest!"},
      {sticker(HowToGet::winContests, 0, 25), "Win 25 contests!"},
      {sticker(HowToGet::walkShows, 0, 0), "Win a ribbon at this show!"},
  };
  for (const Case& c : cases) EXPECT_EQ(game::HowToGetWords(c.sticker).Text(), c.words);
}

TEST_F(CollectionTest, TheRecordStartsFromTheStreakAndCountsEachClaim) {
  namespace keys = game::PrefKeys;
  EXPECT_EQ(game::LoadBookRecord().daysClaimed, 0);  // nothing claimed yet
  // A player from before the book: three days of the streak claimed.
  prefs().SetString(keys::LastClaimTime, "2026-03-01 10:00:00");
  prefs().SetInt(keys::CurrentStreak, 3);
  EXPECT_EQ(game::LoadBookRecord().daysClaimed, 3);
  game::CountClaimedDay();
  game::BookRecord record = game::LoadBookRecord();
  EXPECT_EQ(record.daysClaimed, 4);
  record.celebrated = {"hair", "looks"};
  game::SaveBookRecord(record);
  EXPECT_TRUE(game::LoadBookRecord().Celebrated("looks"));
  EXPECT_FALSE(game::LoadBookRecord().Celebrated("days"));
  // A record that cannot be read is said so and starts again from the streak.
  for (const char* broken : {"{", "[1, 2]", R"({"daysClaimed": "many", "celebrated": []})"}) {
    prefs().SetString(keys::CollectionBook, broken);
    engine::LogCapture log;
    EXPECT_EQ(game::LoadBookRecord().daysClaimed, 3) << broken;
    EXPECT_TRUE(log.Contains("cannot be read")) << broken;
  }
}

TEST_F(CollectionTest, APageFilledIsCelebratedOnce) {
  ProfileDone();
  OpenMainMenu();
  data()
      .DressUpElements.List(static_cast<int>(C::blushon))
      ->assign(Catalogue().Items(C::blushon).size(), false);
  ASSERT_TRUE(Tap("CollectionButton"));
  ASSERT_TRUE(Shown("PageFullPopup"));
  EXPECT_EQ(TextOf("PageFullPopup/PageNameText"), "Blush");
  EXPECT_TRUE(game::LoadBookRecord().Celebrated("blushon"));
  ASSERT_TRUE(Tap("PageFullPopup/OkButton"));
  EXPECT_FALSE(Shown("PageFullPopup"));
  EXPECT_TRUE(Shown("Page_blushon/Full"));
  ASSERT_TRUE(Tap("CollectionPanel/CloseButton"));
  ASSERT_TRUE(Tap("CollectionButton"));
  EXPECT_FALSE(Shown("PageFullPopup"));
}

// A sticker not got is its picture's silhouette: the backdrop kept, every
// other colour one tone.
TEST(CollectionSilhouette, KeepsTheBackdropAndSwapsEveryOtherColour) {
  const engine::ui::Sprite icon("sprites/hair/icons/hair_01.svg");
  const engine::ui::Sprite shadow = game::Silhouette(icon, "#f6eeff");
  EXPECT_EQ(shadow.path.rfind(icon.path + "|", 0), 0u);
  EXPECT_NE(shadow.path.find("#f6eeff=#f6eeff"), std::string::npos);
  EXPECT_NE(shadow.path.find("*="), std::string::npos);
  EXPECT_EQ(game::Silhouette(engine::ui::Sprite(), "#f6eeff"), engine::ui::Sprite());
}

}  // namespace
