// The collection book played through the app and its script driver, from a
// prepared save: from the menu into the book, a page filled celebrated the
// first time only, every page turned through in English and then in Spanish,
// each at a child's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/core/engine.h"
#include "game/collection/collection_book.h"
#include "game/content/content.h"
#include "game/content/language.h"
#include "game/shows/show_ribbons.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"
#include "tests/support/app_fixture.h"
#include "tests/support/child_size.h"

namespace {

using C = game::DressUpSelectedItem;

class CollectionPlayTest : public testing_support::AppScriptTest {
 protected:
  // Every blush owned, two looks kept, four contests won and a gold ribbon
  // at the beach show.
  void SetUp() override {
    AppScriptTest::SetUp();
    game.reset();
    game::SaveData save;
    save.DressUpElements.List(static_cast<int>(C::blushon))
        ->assign(game::Content::Get().catalogue().Items(C::blushon).size(), false);
    for (int k = 0; k < 2; ++k)
      save.Characters.push_back(std::make_shared<game::CharacterElements>());
    save.WinMatches = 4;
    std::ofstream(data.path() / game::Tarvin_SaveLoad::kFileName, std::ios::binary)
        << game::SignedSaveText(save);
    game::ShowRibbons::Load().Keep("beach", game::ShowRibbon::gold);
    engine::storage::WaitForStoreWrites();
    StartAgain();
  }
  // A screenshot's path in the test's data folder.
  std::string Shot(const std::string& name) { return (data.path() / name).string(); }
  game::CollectionBook& Book() {
    return *game->engine().FindAll("CollectionPanel").at(0)->GetComponent<game::CollectionBook>();
  }
  // Turns through every page from the first, checking what each shows.
  void TurnEveryPage(const std::string& language) {
    ASSERT_EQ(Play("tap Page_skin\n"), "");
    const auto& pages = Book().pages();
    for (size_t k = 0; k < pages.size(); ++k) {
      SCOPED_TRACE(language + " page " + pages[k].id);
      const std::string count = game::Say("book.count")
                                    .With("have", pages[k].have())
                                    .With("total", pages[k].total())
                                    .Text();
      ASSERT_EQ(Play("expect-text PageTitleText " + pages[k].title.Text() + "\n" +
                     "expect-text CollectionPanel/Page/PageCountText " + count + "\n"),
                "");
      int stickers = 0;
      for (int s = 0; Shown("Sticker" + std::to_string(s)); ++s) ++stickers;
      EXPECT_EQ(stickers, pages[k].total());
      CheckChildSize();
      if (k + 1 < pages.size()) {
        ASSERT_EQ(Play("tap NextButton\n"), "");
      }
    }
    EXPECT_FALSE(Shown("CollectionPanel/Page/NextButton"));  // the last page
    ASSERT_EQ(Play("tap CoverButton\n"), "");
  }
  // Every tappable on screen is big enough for a finger.
  void CheckChildSize() {
    game->engine().sceneRoot()->Walk([&](engine::GameObject& g) {
      if (!g.activeInHierarchy() || !testing_support::TakesTaps(g)) return;
      const auto s = testing_support::CanvasSize(g, game->platform().graphics());
      EXPECT_GE(std::min(s.w, s.h), testing_support::kSmallestTappable) << g.Path();
    });
  }
};

TEST_F(CollectionPlayTest, FromTheMenuThroughEveryPageInTwoLanguages) {
  ASSERT_EQ(Play("wait 5.3\n"
                 "tap CollectionButton\n"
                 "expect PageFullPopup shown\n"
                 "expect-text PageFullPopup/PageNameText Blush\n"
                 "screenshot " +
                 Shot("book_celebration.png") +
                 "\n"
                 "tap PageFullPopup/OkButton\n"
                 "expect PageFullPopup hidden\n"
                 "expect Page_blushon/Full shown\n"
                 "screenshot " +
                 Shot("book_cover.png") + "\n"),
            "");
  const auto& pages = Book().pages();
  const int have = game::BookHave(pages), total = game::BookTotal(pages);
  ASSERT_EQ(Play("expect-text CoverCountText " + std::to_string(have) + " of " +
                 std::to_string(total) + "\n"),
            "");
  TurnEveryPage("en");
  // The gold ribbon won at the beach show is the only one on its page.
  for (const game::BookPage& p : Book().pages())
    if (p.id == "ribbons") {
      EXPECT_EQ(p.have(), 1);
    }
  const auto& languages = game::Content::Get().strings().languages();
  const auto spanish = std::find(languages.begin(), languages.end(), "es") - languages.begin();
  ASSERT_EQ(Play("tap CollectionPanel/CloseButton\n"
                 "expect ContestModeButton shown\n"
                 "tap SettingsButton\n"
                 "tap LanguageButton\n"
                 "tap Language" +
                 std::to_string(spanish) +
                 "Button\n"
                 "tap SettingPanel/CloseButton\n"
                 "tap CollectionButton\n"
                 "expect PageFullPopup hidden\n"  // celebrated once only
                 "expect-text CollectionPanel/Title Mi colección\n"
                 "expect-text CoverCountText " +
                 std::to_string(have) + " de " + std::to_string(total) + "\n" + "screenshot " +
                 Shot("book_cover_es.png") + "\n"),
            "");
  ASSERT_EQ(game::CurrentLanguage(), "es");
  TurnEveryPage("es");
}

// A tap on a sticker opens it large with how it is got: a priced
// silhouette says its price, one got says so, a ribbon names its show; Escape
// closes the sticker, then goes back to the cover, then closes the book.
TEST_F(CollectionPlayTest, ATappedStickerSaysWhatItIsAndHowItIsGot) {
  const auto& themes = game::Content::Get().themes();
  const std::string show = game::Words::Key(themes.at(0).name).Text();
  ASSERT_EQ(Play("wait 5.3\ntap CollectionButton\n"), "");
  if (Shown("PageFullPopup")) {
    ASSERT_EQ(Play("tap PageFullPopup/OkButton\n"), "");
  }
  ASSERT_EQ(Play("tap Page_hair\n"
                 "tap Sticker5\n"
                 "expect StickerPopup shown\n"
                 "expect-text StickerPopup/Title Hair\n"
                 "expect-text StickerPopup/HowText Get it for 150 coins while dressing.\n"
                 "expect StickerPopup/HowToGet shown\n"
                 "expect StickerPopup/Got hidden\n"),
            "");
  CheckChildSize();
  ASSERT_EQ(Play("screenshot " + Shot("book_sticker.png") +
                 "\n"
                 "tap StickerPopup/OkButton\n"
                 "expect StickerPopup hidden\n"
                 "tap Sticker0\n"
                 "expect-text StickerPopup/HowText It's yours!\n"
                 "expect StickerPopup/Got shown\n"
                 "expect StickerPopup/HowToGet hidden\n"
                 "key Escape\n"
                 "expect StickerPopup hidden\n"
                 "expect CollectionPanel/Page shown\n"
                 "tap CoverButton\n"
                 "tap Page_ribbons\n"
                 "expect Sticker0/About shown\n"
                 "tap Sticker0\n"
                 "expect-text StickerPopup/Title " +
                 show +
                 "\n"
                 "expect StickerPopup/About shown\n"
                 "expect-text StickerPopup/HowText It's yours!\n"  // the gold ribbon at the beach
                 "key Escape\n"
                 "key Escape\n"
                 "expect CollectionPanel/Cover shown\n"
                 "key Escape\n"
                 "expect CollectionPanel hidden\n"),
            "");
}

}  // namespace
