// Items in the child's colours, played through the app and its script
// driver: recolour the hair and a frock, keep the look (its miniature in the
// archive), open it again after a restart of the game and photograph it, then
// enter a contest in the same colours. A contest's doll starts from the
// starting look every time (the working look is not saved, and the archive
// is design mode's), so the look is dressed again there.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/picture.h"
#include "game/content/content.h"
#include "game/dressup/dress_up.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"
#include "services/gallery.h"
#include "tests/support/app_fixture.h"

namespace {

constexpr int kHair = 4, kFrock = 5;
constexpr int kOcean = 7, kLeaf = 4, kBubblegum = 9;  // palette colours

class ColoursPlayTest : public testing_support::AppScriptTest {
 protected:
  // Pixels of the screen within a small distance of a palette colour.
  int ScreenPixelsOf(int colour) {
    game->platform().NewFrame();
    game->platform().DrawFrame();
    game->platform().graphics().WaitForRasters();
    game->platform().NewFrame();
    game->platform().DrawFrame();
    return PixelsOf(game->platform().Capture(), colour);
  }
  static int PixelsOf(const engine::platform::Picture& screen, int colour) {
    const engine::Color c = game::Content::Get().catalogue().palette[colour].colour;
    const int want[] = {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                        static_cast<int>(c.b * 255 + 0.5f)};
    int n = 0;
    for (int y = 0; y < screen.height; ++y)
      for (int x = 0; x < screen.width; ++x) {
        const uint8_t* p = screen.At(x, y);
        n += std::abs(p[0] - want[0]) + std::abs(p[1] - want[1]) + std::abs(p[2] - want[2]) <= 12;
      }
    return n;
  }
  game::CharacterElements& Record() { return *game::Tarvin_SaveLoad::Instance->char_loaded; }
};

const char* kRecolour =
    "tap Category_hair\n"
    "tap Item_hair_2\n"
    "tap ColourButton\n"
    "tap MainRows/ItemColour7\n"
    "tap ColourPanel/CloseButton\n"
    "tap Category_frock\n"
    "expect ColourButton shown\n"  // the starting frock takes colours before any tap
    "tap Item_frock_1\n"
    "tap ColourButton\n"
    "tap MainRows/ItemColour4\n"
    "tap AccentRows/AccentColour9\n"
    "tap ColourPanel/CloseButton\n";

TEST_F(ColoursPlayTest, RecolourKeepReopenAfterARestartAndEnterAContest) {
  ASSERT_EQ(Play(std::string("wait 5.3\n"
                             "tap DesignModeButton\n"
                             "wait 5.3\n"
                             "expect ArchiveButton shown\n"
                             "expect ColourButton hidden\n") +  // skin takes no colours
                 kRecolour +
                 "tap Category_eyes\n"
                 "expect ColourButton hidden\n"
                 "tap DoneButton\n"
                 "tap SaveToArchiveButton\n"
                 "wait 0.5\n"
                 "expect ArchivePanel shown\n"),
            "");
  // The kept look's miniature is in the colours chosen.
  EXPECT_GT(ScreenPixelsOf(kOcean), 300);
  nlohmann::json look = SaveFile()["Characters"][0];
  EXPECT_EQ(look["colours"][kHair], kOcean + 1);
  EXPECT_EQ(look["colours"][kFrock], kLeaf + 1);
  EXPECT_EQ(look["accents"][kFrock], kBubblegum + 1);

  StartAgain();
  ASSERT_EQ(Play(testing_support::kEditFirstKeptLook), "");
  // Editing the look copies its colours with its items into the working look.
  EXPECT_EQ(Record().ColourOf(kHair), (game::ItemColour{kOcean + 1, 0}));
  EXPECT_EQ(Record().ColourOf(kFrock), (game::ItemColour{kLeaf + 1, kBubblegum + 1}));
  EXPECT_GT(ScreenPixelsOf(kOcean), 5000);
  EXPECT_GT(ScreenPixelsOf(kLeaf), 5000);
  // A photograph of it too.
  ASSERT_EQ(Play("tap DoneButton\n"
                 "tap TakePictureButton\n"
                 "wait 0.6\n"
                 "tap PicturePanel/CloseButton\n"),
            "");
  auto pictures = Photos();
  ASSERT_EQ(pictures.size(), 1u);
  auto photo = engine::platform::LoadImageFile(pictures[0]);
  ASSERT_TRUE(photo);
  EXPECT_GT(PixelsOf(*photo, kOcean), 5000);

  // A contest in the same colours: the doll on the stage wears them.
  ASSERT_EQ(Play(std::string("tap HomeButton\n"
                             "wait 5.3\n"
                             "tap ContestModeButton\n"
                             "wait 5.3\n") +
                 kRecolour +
                 "tap DoneButton\n"
                 "tap SubmitButton\n"
                 "wait 3\n"
                 "expect ScoringPanel shown\n"),
            "");
  EXPECT_GT(ScreenPixelsOf(kOcean), 2000);
  EXPECT_GT(ScreenPixelsOf(kLeaf), 2000);
  ASSERT_EQ(Play("wait 14\n"
                 "expect LevelCompletePanel shown\n"),
            "");
}

// A coat's accent is large enough to see: the accent row changes a part of
// the doll a child notices, not a pair of buttons.
class CoatAccentsPlayTest : public ColoursPlayTest {
 protected:
  void SetUp() override {  // every coat the child's
    ColoursPlayTest::SetUp();
    game.reset();
    game::SaveData save;
    save.DressUpElements.List(static_cast<int>(game::DressUpSelectedItem::coat))
        ->assign(game::Content::Get().catalogue().Items(game::DressUpSelectedItem::coat).size(),
                 false);
    std::ofstream(data.path() / game::Tarvin_SaveLoad::kFileName, std::ios::binary)
        << game::SignedSaveText(save);
    StartAgain();
  }
};

TEST_F(CoatAccentsPlayTest, EveryCoatsAccentShowsOnTheDoll) {
  ASSERT_EQ(Play("wait 5.3\ntap DesignModeButton\nwait 5.3\ntap Category_coat\n"), "");
  const auto& coats = game::Content::Get().catalogue().Items(game::DressUpSelectedItem::coat);
  int accents = 0;
  for (size_t k = 0; k < coats.size(); ++k) {
    if (coats[k].roles.accent.empty()) continue;
    ++accents;
    SCOPED_TRACE("coat " + std::to_string(k));
    ASSERT_EQ(Play("tap Item_coat_" + std::to_string(k) +
                   "\ntap ColourButton\ntap AccentRows/AccentColour" + std::to_string(kLeaf) +
                   "\ntap ColourPanel/CloseButton\nwait 0.5\n"),
              "");
    // Two buttons in the accent's colour come to a few hundred pixels.
    EXPECT_GT(ScreenPixelsOf(kLeaf), 1500);
  }
  EXPECT_GT(accents, 3);
}

}  // namespace
