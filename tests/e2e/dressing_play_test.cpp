// The gameplay screen played headless as a child plays it, through the app
// and its script driver: every category, the room, the tints, the slider;
// the reset; the reward panel's first moments.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "game/content/content.h"
#include "game/contest/button_script.h"
#include "game/contest/scoring_and_comparing.h"
#include "game/dressup/dress_up.h"
#include "tests/support/app_fixture.h"

namespace {
using engine::platform::Picture;
using game::kCategoryCount;
using game::kCategoryNames;

using testing_support::Box;

// Canvas boxes of the screen while dressing: wall and floor beside the doll,
// clear of the buttons, and the doll's middle.
constexpr Box kRoom{-360, -250, -240, 450};
constexpr Box kDoll{-150, 0, 150, 600};

// The share of sampled pixels of a box that differ between two pictures.
double Changed(const Picture& a, const Picture& b, Box box) {
  int total = 0, differing = 0;
  for (float y = box.bottom; y < box.top; y += 6)
    for (float x = box.left; x < box.right; x += 6) {
      int px = static_cast<int>(x + a.width / 2.0f), py = static_cast<int>(a.height / 2.0f - y);
      const uint8_t *p = a.At(px, py), *q = b.At(px, py);
      ++total;
      differing += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24;
    }
  return total ? static_cast<double>(differing) / total : 0;
}

class DressingPlayTest : public testing_support::AppScriptTest {
 protected:
  explicit DressingPlayTest(bool firstStart = false) : AppScriptTest(7, firstStart) {}
  std::string Shot(const std::string& name) { return (data.path() / "shots" / name).string(); }
  Picture Load(const std::string& file) {
    auto p = engine::platform::LoadImageFile(file);
    EXPECT_TRUE(p) << file;
    return p ? *p : Picture{};
  }
  static std::string Category(int cat) { return std::string(kCategoryNames[cat]); }
  void OpenContest() {
    ASSERT_EQ(Play("wait 5.3\ntap ContestModeButton\nwait 5.3\nexpect Character shown\n"), "");
  }
};

TEST_F(DressingPlayTest, EveryCategoryTheRoomTheTintsAndTheSliderChangeWhatIsDrawn) {
  OpenContest();
  ASSERT_EQ(Play("screenshot " + Shot("before.png") + "\n"), "");
  // Item 1 of every category is free; categories 9 to 18 and the items lie
  // outside their scroll views at first, so the taps scroll to them.
  std::string script;
  for (int cat = 0; cat < kCategoryCount; ++cat) {
    script += "tap Category_" + Category(cat) + "\n";
    script += "tap Item_" + Category(cat) + "_1\n";
    script += "expect Item_" + Category(cat) + "_1/Selected shown\n";
  }
  script += "wait 1.5\nscreenshot " + Shot("dressed.png") + "\n";
  script +=
      "tap TintButton2\ndrag TintSlider 130 0\nwait 0.1\nscreenshot " + Shot("tinted.png") + "\n";
  ASSERT_EQ(Play(script), "");

  auto& dress = *game::DressUp::Instance;
  using C = game::DressUpSelectedItem;
  // Each slot wears item 1 (the shirt came after the dress and took its place).
  for (int cat = 1; cat < kCategoryCount; ++cat) {
    if (cat == static_cast<int>(C::frock)) continue;
    engine::GameObject* slot = dress.SlotObject(cat);
    ASSERT_TRUE(slot) << Category(cat);
    EXPECT_TRUE(slot->activeInHierarchy()) << Category(cat);
  }
  ASSERT_TRUE(dress.bg);
  EXPECT_EQ(dress.bg->sprite, dress.bgSprites.at(1));
  auto& sheet = *game::ScoringAndComparing::Instance;
  int flags = 0;
  for (int cat = 0; cat < 17; ++cat) flags += *sheet.PlayerFlag(cat);
  EXPECT_EQ(flags, 16);  // every scored category but the dress, which the shirt replaced
  auto* slider = game->engine().FindAll("TintSlider").front()->GetComponent<engine::ui::Slider>();
  EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
  EXPECT_NEAR(game::ButtonScript::Instance->colorImage->color.a, 0.375f, 0.01f);

  Picture before = Load(Shot("before.png")), dressed = Load(Shot("dressed.png")),
          tinted = Load(Shot("tinted.png"));
  ASSERT_EQ(before.width, 1080);
  EXPECT_GT(Changed(before, dressed, kRoom), 0.5) << "the room did not change";
  EXPECT_GT(Changed(before, dressed, kDoll), 0.3) << "the doll did not change";
  EXPECT_GT(Changed(dressed, tinted, kRoom), 0.5) << "the tint did not show";
}

// After a reset the item bar agrees with the doll: no check mark, and a tap
// on the item worn before the reset puts it on again.
TEST_F(DressingPlayTest, AfterAResetTheSameItemCanBePutOnAgain) {
  OpenContest();
  ASSERT_EQ(Play("tap Category_coat\n"
                 "tap Item_coat_1\n"
                 "expect coat shown\n"
                 "expect Item_coat_1/Selected shown\n"
                 "tap ResetButton\n"
                 "tap ResetItemsPopup/ConfirmButton\n"
                 "expect ResetItemsPopup hidden\n"
                 "expect coat hidden\n"
                 "expect Item_coat_1/Selected hidden\n"
                 "tap Item_coat_1\n"
                 "expect coat shown\n"
                 "expect Item_coat_1/Selected shown\n"),
            "");
}

// Too few coins: the notice takes the buy popup's place.
TEST_F(DressingPlayTest, TheNotEnoughCoinsNoticeReplacesTheBuyPopup) {
  OpenContest();
  ASSERT_EQ(Play("tap Category_eyes\n"
                 "tap Item_eyes_7\n"
                 "expect-text ItemUnlockWithCoinOrVideoPopup/PriceText 500\n"
                 "tap ItemUnlockWithCoinOrVideoPopup/BuyButton\n"
                 "expect CoinNotEnoughPopup shown\n"
                 "expect-text CoinNotEnoughPopup/Text Enter a contest to earn more coins!\n"
                 "expect ItemUnlockWithCoinOrVideoPopup hidden\n"
                 "tap CoinNotEnoughPopup/CloseButton\n"
                 "expect CoinNotEnoughPopup hidden\n"
                 "expect-text CoinsText 300\n"),
            "");
}

// Each unlock popup shows the item that was tapped, so that a child who
// cannot read sees what she would get: a second item of the same lock shows
// its own picture, not the first one's.
TEST_F(DressingPlayTest, EachUnlockPopupShowsTheItemTapped) {
  OpenContest();
  struct Case {
    const char *category, *item, *popup;
  };
  const Case cases[] = {{"hair", "Item_hair_5", "ItemUnlockWithCoinOrVideoPopup"},
                        {"frock", "Item_frock_7", "ItemUnlockWithCoinOrVideoPopup"},
                        {"hair", "Item_hair_4", "ItemUnlockWithGemsOrVideoPopup"},
                        {"hair", "Item_hair_3", "ItemUnlockWithVideoPopup"},
                        {"frock", "Item_frock_4", "ItemUnlockFromDailyRewardPopup"}};
  auto picture = [&](const std::string& path) {
    const auto found = game->engine().FindAll(path);
    const auto* image = found.empty() ? nullptr : found[0]->GetComponent<engine::ui::Image>();
    return image ? image->sprite.path : std::string("(none)");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    ASSERT_EQ(Play(std::string("tap Category_") + c.category + "\ntap " + c.item + "\nexpect " +
                   c.popup + " shown\n"),
              "");
    const auto button = game->engine().FindAll(c.item);
    ASSERT_FALSE(button.empty());
    const auto* info = button[0]->GetComponent<game::ItemInfo>();
    ASSERT_TRUE(info && info->itemIcon);
    EXPECT_FALSE(info->itemIcon->sprite.path.empty());
    EXPECT_EQ(picture(std::string(c.popup) + "/ItemPicture"), info->itemIcon->sprite.path);
    ASSERT_EQ(Play(std::string("tap ") + c.popup + "/CloseButton\n"), "");
  }
}

// A tap on "No thanks" the moment the reward panel opens, before the amount
// is handed over, is not taken; the tap once it is there pays the total.
TEST_F(DressingPlayTest, AnEarlyTapOnTheRewardPanelLosesNoCoins) {
  OpenContest();
  ASSERT_EQ(Play("tap Category_hair\ntap Item_hair_1\ntap DoneButton\ntap SubmitButton\n"
                 "wait 2.6\nexpect ScoringPanel shown\n"),
            "");
  // Frame by frame to the panel's first frame.
  for (int i = 0; i < 20 * 60 && !game->engine().FindAll("LevelCompletePanel", false).size(); ++i)
    game->Frame();
  ASSERT_EQ(Play("expect LevelCompletePanel shown\n"
                 "tap NoThanksButton\n"
                 "wait 1.2\n"
                 "expect-text CoinsText 300\n"),
            "");
  const int32_t total = game::ScoringAndComparing::Instance->playerTotalScore;
  ASSERT_GT(total, 0);
  ASSERT_EQ(Play("tap NoThanksButton\n"
                 "expect-text MultipliedText " +
                 std::to_string(total) +
                 "\n"
                 "wait 1\n"
                 "expect-text CoinsText " +
                 std::to_string(300 + total) + "\n"),
            "");
}

// The contest's screens as a child sees them: who is who, dolls standing,
// the arrow and the amount at rest once a reward is taken, coins flying.
TEST_F(DressingPlayTest, TheContestScreensShowWhoIsWhoAndTheDollsStandOnTheFloor) {
  OpenContest();
  std::string dressing;
  for (int cat = 0; cat < kCategoryCount; ++cat)
    dressing += "tap Category_" + Category(cat) + "\ntap Item_" + Category(cat) + "_1\n";
  ASSERT_EQ(Play(dressing + "screenshot " + Shot("dressing.png") +
                 "\ntap DoneButton\ntap SubmitButton\nwait 1\n" +
                 "expect VsPanel shown\nexpect-text VsPanel/PlayerNameText You\n"),
            "");
  Picture dressingShot = Load(Shot("dressing.png"));
  // The done button shows its own green, not a darkened mix.
  engine::Vec2 doneAt =
      engine::ui::WorldCenter(*game->engine().FindAll("DoneButton", true).front());
  const uint8_t* done =
      dressingShot.At(static_cast<int>(540 + doneAt.x - 60), static_cast<int>(960 - doneAt.y));
  EXPECT_GT(done[1], 150);
  EXPECT_GT(done[1], done[0] + 40);
  // The tint presets are round: their centre shows the colour, a corner the room.
  for (int i = 0; i < 4; ++i) {
    engine::GameObject& swatch =
        *game->engine().FindAll("TintButton" + std::to_string(i), true).front();
    engine::Vec2 c = engine::ui::WorldCenter(swatch);
    const uint8_t* middle =
        dressingShot.At(static_cast<int>(540 + c.x), static_cast<int>(960 - c.y));
    const uint8_t* corner =
        dressingShot.At(static_cast<int>(540 + c.x - 44), static_cast<int>(960 - c.y - 44));
    EXPECT_GT(std::abs(middle[0] - corner[0]) + std::abs(middle[1] - corner[1]) +
                  std::abs(middle[2] - corner[2]),
              60)
        << swatch.Path();
  }
  // The avatars sit in the middle of the versus panel's circles (drawn
  // 250 art pixels in from the side and from the top).
  engine::GameObject& vs = *game->engine().FindAll("VsPanel").front();
  const auto* vsRect = vs.GetComponent<engine::ui::Rect>();
  engine::Vec2 art =
      game->platform().graphics().PictureSize(game::Content::Get().Ui("versus_panel").path);
  ASSERT_GT(art.x, 0);
  for (const char* name : {"PlayerAvatar", "OpponentAvatar"}) {
    engine::GameObject& avatar = *vs.Find(name);
    float artX = (avatar.localPosition.x - vsRect->left()) / vsRect->size.x * art.x;
    float artY = (vsRect->top() - avatar.localPosition.y) / vsRect->size.y * art.y;
    EXPECT_NEAR(std::min(artX, art.x - artX), 250, 3) << name;
    EXPECT_NEAR(artY, 250, 3) << name;
  }

  ASSERT_EQ(Play("wait 2.5\nexpect ScoringPanel shown\nexpect Stage shown\n"
                 "expect-text ScoringPanel/Board/PlayerNameText You\n"),
            "");
  // Both dolls stand on the stage, side by side: their soles just in front of
  // its back edge and above the score sheet. A doll's soles are 936 frame
  // units below its centre.
  auto soles = [&](const char* doll) {
    engine::GameObject& g = *game->engine().FindAll(doll).front();
    return g.position().y - 936 * g.localScale.y;
  };
  auto box = [&](const char* path) {
    return engine::platform::Quad(engine::ui::WorldQuad(*game->engine().FindAll(path).front()));
  };
  float stageTop = box("Stage/Edge").p[2].y, sheetTop = box("ScoringPanel/Board").p[2].y;
  for (const char* doll : {"Character", "OpponentCharacter"}) {
    EXPECT_LE(soles(doll), stageTop) << doll;
    EXPECT_GT(soles(doll), stageTop - 60) << doll;
    EXPECT_GT(soles(doll), sheetTop) << doll;
  }

  for (int i = 0; i < 20 * 60 && !game->engine().FindAll("LevelCompletePanel", false).size(); ++i)
    game->Frame();
  ASSERT_EQ(Play("wait 1.2\n"), "");
  const bool won = game::ScoringAndComparing::Instance->playerTotalScore >=
                   game::ScoringAndComparing::Instance->oppo_TotalScore;
  // The arrow keeps clear of the trophy or the try-again words.
  engine::platform::Quad arrow = box("LevelCompletePanel/Arrow");
  engine::platform::Quad verdict =
      box(won ? "LevelCompletePanel/Congratulations" : "LevelCompletePanel/TryAgainText");
  EXPECT_LT(arrow.p[2].y, verdict.p[0].y);
  if (won) {
    ASSERT_EQ(Play("expect-text RibbonText You won!\n"), "");
  }
  ASSERT_EQ(Play("tap NoThanksButton\nwait 0.3\n"), "");
  auto shownCoins = [&] {
    int n = 0;
    for (engine::GameObject* c : game->engine().FindAll("CoinHandler/FlyingCoin"))
      n += c->activeInHierarchy();
    return n;
  };
  EXPECT_GT(shownCoins(), 0) << "no coins fly to the coin bar";
  engine::Vec3 stopped = game->engine().FindAll("LevelCompletePanel/Arrow").front()->localPosition;
  const std::string paid = std::to_string(game::ScoringAndComparing::Instance->playerTotalScore);
  ASSERT_EQ(Play("expect-text MultipliedText " + paid + "\nwait 1\nexpect-text MultipliedText " +
                 paid + "\n"),
            "");
  EXPECT_EQ(game->engine().FindAll("LevelCompletePanel/Arrow").front()->localPosition.x, stopped.x);
}

// Banners that fill: the small banners cover none of the dressing controls,
// nor the way home. (Full-screen adverts find no fill here, so that
// the taps meet the screen and not an advert.)
class BannerPlayTest : public DressingPlayTest {
 protected:
  BannerPlayTest() : DressingPlayTest(true) {
    std::ofstream(data.path() / "services.json")
        << R"({"consent": {"formRequired": false, "latency": 0}, "ads": {"fill": "fill", "units": {)"
        << R"("ca-app-pub-3940256099942544/1033173712": "nofill",)"     // interstitial
        << R"("ca-app-pub-3940256099942544/5354046379": "nofill"}}})";  // rewarded interstitial
  }
};

TEST_F(BannerPlayTest, TheBannerAdvertCoversNoDressingControl) {
  OpenContest();
  bool banner = false;
  for (engine::GameObject* g : game->engine().FindAll("BannerAdvert"))
    banner |= g->activeInHierarchy();
  ASSERT_TRUE(banner) << "no banner showed: the test would prove nothing";
  std::string script;
  for (int cat = 0; cat < kCategoryCount; ++cat)
    script += "tap Category_" + Category(cat) + "\ntap Item_" + Category(cat) + "_0\n";
  EXPECT_EQ(Play(script +
                 "drag TintSlider 50 0\ntap TintButton3\ntap DoneButton\nexpect SubmitPopup shown\n"
                 "tap BackButton\ntap HomeButton\nwait 0.2\nexpect Loading/Canvas/Bar shown\n"),
            "");
}

// The worked example of docs/automation.md plays as written, in a data folder
// prepared as the page says.
class DocumentedExampleTest : public DressingPlayTest {
 protected:
  DocumentedExampleTest() : DressingPlayTest(true) {
    profileDone = false;
    std::filesystem::copy_file(
        std::filesystem::path(DRESSUP_SOURCE_DIR) / "tools/docs_services.json",
        data.path() / "services.json");
  }
};

TEST_F(DocumentedExampleTest, TheWorkedExamplePlaysAsWritten) {
  std::ifstream in(std::filesystem::path(DRESSUP_SOURCE_DIR) / "docs/automation.md");
  std::stringstream page;
  page << in.rdbuf();
  const std::string text = page.str();
  size_t start = text.find("```text\n");
  ASSERT_NE(start, std::string::npos) << "docs/automation.md has no example";
  start += 8;
  size_t end = text.find("```", start);
  ASSERT_NE(end, std::string::npos);
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(data.path());  // its screenshot lands in the data folder
  std::string error = Play(text.substr(start, end - start), "docs/automation.md example");
  std::filesystem::current_path(before);
  EXPECT_EQ(error, "");
  EXPECT_TRUE(std::filesystem::exists(data.path() / "shots/dressed.png"));
}

// In design mode the picture panel opens and closes without moving the doll
// for good.
TEST_F(DressingPlayTest, ThePicturePanelLeavesTheDollWhereItWas) {
  ASSERT_EQ(Play("wait 5.3\ntap DesignModeButton\nwait 5.3\nexpect Character shown\n"), "");
  engine::GameObject& doll = *game->engine().FindAll("Character").front();
  const float start = doll.localPosition.y;
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(Play("tap DoneButton\nexpect PicturePanel shown\nwait 0.5\n"
                   "tap PicturePanel/CloseButton\nwait 0.5\n"),
              "");
    EXPECT_FLOAT_EQ(doll.localPosition.y, start) << "round " << round;
  }
}

}  // namespace
