// Where things stand on the screen, played as a child plays: nothing that
// should be seen lies under something else, and nothing sits where the doll
// stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/picture.h"
#include "engine/storage/faulty_files.h"
#include "engine/storage/file_calls.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/content/content.h"
#include "game/content/language.h"
#include "game/state/save_notice.h"
#include "tests/support/app_fixture.h"

namespace {

using testing_support::Box;

// An object's box on the canvas.
Box CanvasBox(const engine::GameObject& object) {
  engine::platform::Quad q = engine::ui::WorldQuad(object);
  Box b{q.p[0].x, q.p[0].y, q.p[0].x, q.p[0].y};
  for (const engine::Vec2& p : q.p) {
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.bottom = std::min(b.bottom, p.y);
    b.top = std::max(b.top, p.y);
  }
  return b;
}

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

bool Inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.bottom >= outer.bottom &&
         inner.top <= outer.top;
}

// Banners fill, full-screen adverts do not (they would cover the screen), and
// no rewarded video is ever ready.
class LayoutPlayTest : public testing_support::AppScriptTest {
 protected:
  LayoutPlayTest() : AppScriptTest(7, true) {
    std::ofstream(data.path() / "services.json")
        << R"({"consent": {"formRequired": false, "latency": 0}, "ads": {"fill": "fill", "units": {)"
        << R"("ca-app-pub-3940256099942544/1033173712": "nofill",)"     // interstitial
        << R"("ca-app-pub-3940256099942544/5354046379": "nofill",)"     // rewarded interstitial
        << R"("ca-app-pub-3940256099942544/5224354917": "nofill"}}})";  // rewarded
  }
  engine::GameObject& Shown(const std::string& path) {
    auto found = game->engine().FindAll(path);
    EXPECT_EQ(found.size(), 1u) << path;
    return found.empty() ? game->engine().persistentRoot() : *found.front();
  }
  std::vector<engine::GameObject*> ShownBanners() {
    auto banners = game->engine().FindAll("BannerAdvert");
    std::erase_if(banners, [](engine::GameObject* g) { return !g->activeInHierarchy(); });
    return banners;
  }
};

TEST_F(LayoutPlayTest, OneSmallBannerShowsAtTheBottomEdge) {
  auto check = [this](const char* screen) {
    auto banners = ShownBanners();
    ASSERT_EQ(banners.size(), 1u) << screen << ": one small banner, never two";
    const Box b = CanvasBox(*banners[0]);
    EXPECT_FLOAT_EQ(b.bottom, -960) << screen;  // the canvas is 1920 tall
    EXPECT_NEAR((b.left + b.right) / 2, 0, 0.5f) << screen << ": in the middle of the edge";
  };
  ASSERT_EQ(Play("wait 5.3\nexpect ContestModeButton shown\n"), "");
  check("MainMenu");
  ASSERT_EQ(Play("tap ContestModeButton\nwait 5.3\nexpect Character shown\n"), "");
  check("GamePlay");
  // The picture panel of design mode stays whole beside it.
  ASSERT_EQ(Play("tap HomeButton\nwait 5.3\ntap DesignModeButton\nwait 5.3\ntap DoneButton\n"
                 "expect PicturePanel shown\n"),
            "");
  check("design mode");
  const Box panel = CanvasBox(Shown("PicturePanel/Frame"));
  for (engine::GameObject* banner : ShownBanners())
    EXPECT_FALSE(Overlap(CanvasBox(*banner), panel)) << "a banner covers the picture panel";
}

// The reward panel: the notice that no video is ready hides the whole "why"
// button or none of it, and the banners none of the panel.
TEST_F(LayoutPlayTest, TheRewardPanelShowsWholeUnderTheNoticeAndTheBanners) {
  ASSERT_EQ(Play("wait 5.3\ntap ContestModeButton\nwait 5.3\n"
                 "tap DoneButton\ntap SubmitButton\nwait 17.5\n"
                 "expect LevelCompletePanel shown\nexpect WhyButton shown\n"
                 "tap LevelCompletePanel/VideoButton\nwait 0.1\n"
                 "expect VideoNotAvailablePopup shown\n"),
            "");
  Box why = CanvasBox(Shown("WhyButton"));
  Box notice = CanvasBox(Shown("VideoNotAvailablePopup/Frame"));
  EXPECT_TRUE(Inside(why, notice) || !Overlap(why, notice))
      << "the notice covers part of the why button";
  // The small banners leave the whole reward panel in view.
  Box panel = CanvasBox(Shown("LevelCompletePanel/Frame"));
  for (engine::GameObject* banner : ShownBanners())
    EXPECT_FALSE(Overlap(CanvasBox(*banner), panel)) << "a banner covers the reward panel";
}

// The tint slider keeps off the floor under the doll's feet, between her
// soles and the item bar, in both modes.
TEST_F(LayoutPlayTest, TheTintSliderLiesClearOfTheFloorUnderTheDoll) {
  for (const char* mode : {"ContestModeButton", "DesignModeButton"}) {
    ASSERT_EQ(Play(std::string("wait 5.3\ntap ") + mode + "\nwait 5.3\nexpect TintSlider shown\n"),
              "");
    engine::GameObject& doll = Shown("Character");
    Box frame = CanvasBox(doll);
    // The soles are 936 frame units below the doll's centre.
    const float soles = doll.position().y - 936 * doll.localScale.y;
    Box floor{frame.left, CanvasBox(Shown("skinScroller")).top, frame.right, soles + 60};
    EXPECT_FALSE(Overlap(CanvasBox(Shown("TintSlider")), floor)) << mode;
    ASSERT_EQ(Play("tap HomeButton\n"), "");
  }
}

// The spin machine's title keeps clear of its back button in every language.
TEST_F(LayoutPlayTest, TheSpinTitleKeepsClearOfTheBackButton) {
  ASSERT_EQ(Play("wait 5.3\ntap SpinButton\nexpect SpinPanel/Title shown\n"), "");
  engine::GameObject& title = Shown("SpinPanel/Title");
  const Box back = CanvasBox(Shown("SpinPanel/CloseButton"));
  for (const std::string& language : game::Content::Get().strings().languages()) {
    game::ChooseLanguage(language);
    engine::ui::Text::Placement p =
        title.GetComponent<engine::ui::Text>()->Place(game->platform().graphics());
    const engine::Vec3 at = title.position();
    const Box words{at.x + p.left, at.y + p.bottom, at.x + p.right, at.y + p.top};
    EXPECT_FALSE(Overlap(words, back)) << language << ": the title runs into the back button";
  }
}

// A photograph of the doll (design mode) has the game in it and none of the
// banners that lie over the game.
TEST_F(LayoutPlayTest, APhotographOfTheDollLeavesTheBannersOut) {
  ASSERT_EQ(Play("wait 5.3\ntap DesignModeButton\nwait 5.3\ntap DoneButton\n"
                 "tap TakePictureButton\nwait 1\nexpect PicturePanel shown\n"),
            "");
  auto banners = ShownBanners();
  ASSERT_EQ(banners.size(), 1u) << "the banner shows again after the photograph";
  std::vector<std::filesystem::path> pictures;
  for (const auto& e : std::filesystem::recursive_directory_iterator(data.path() / "Pictures"))
    if (e.path().extension() == ".png") pictures.push_back(e.path());
  ASSERT_EQ(pictures.size(), 1u);
  auto photo = engine::platform::LoadImageFile(pictures.front().string());
  ASSERT_TRUE(photo);
  for (engine::GameObject* banner : banners) {
    // The share of the banner's box that shows the banner's own paper colour.
    const Box b = CanvasBox(*banner);
    int total = 0, paper = 0;
    for (float y = b.bottom + 2; y < b.top - 2; y += 4)
      for (float x = b.left + 2; x < b.right - 2; x += 4) {
        const uint8_t* p = photo->At(static_cast<int>(x + photo->width / 2.0f),
                                     static_cast<int>(photo->height / 2.0f - y));
        ++total;
        paper += p[0] >= 250 && std::abs(p[1] - 247) <= 3 && std::abs(p[2] - 217) <= 3;
      }
    EXPECT_LT(paper, total / 20) << "the photograph shows a banner";
  }
}

// A data folder the game cannot write: the note that progress can't be saved
// lies clear of the first loading screen's bar and of the banners.
class SaveNoticeLayoutTest : public LayoutPlayTest {
 protected:
  void SetUp() override {
    game::SaveNotice::StartNewRunForTests();
    disk.RefuseChanges(EROFS);
    LayoutPlayTest::SetUp();
  }
  void TearDown() override {
    LayoutPlayTest::TearDown();
    game::SaveNotice::StartNewRunForTests();
  }
  engine::storage::FaultyFiles disk;
  engine::storage::ScopedFileCalls scope{disk};
};

TEST_F(SaveNoticeLayoutTest, TheSaveNoticeCoversNeitherTheBarNorTheBanners) {
  ASSERT_EQ(Play("wait 1\nexpect SaveNoticePanel shown\n"), "");
  const Box notice = CanvasBox(Shown("SaveNoticePanel"));
  EXPECT_FALSE(Overlap(notice, CanvasBox(Shown("Splash/Canvas/BarTrack"))))
      << "the note lies over the loading bar";
  ASSERT_EQ(Play("wait 2.5\nexpect SaveNoticePanel shown\n"), "");
  auto banners = ShownBanners();
  ASSERT_FALSE(banners.empty()) << "no banner showed: the test would prove nothing";
  for (engine::GameObject* banner : banners)
    EXPECT_FALSE(Overlap(notice, CanvasBox(*banner))) << "a banner lies over the note";
}

// A first start's profile editor: the flag picked before any picture sits on
// the preview's frame, not in the air.
class FirstStartLayoutTest : public LayoutPlayTest {
 protected:
  FirstStartLayoutTest() { profileDone = false; }
};

TEST_F(FirstStartLayoutTest, ThePickedFlagSitsOnThePreviewsFrame) {
  ASSERT_EQ(Play("wait 5.3\nexpect ProfileEditor shown\ntap NameField\ntype Mia\n"
                 "tap ProfileSaveButton\ntap Flag3\n"
                 "expect PreviewFlag shown\n"),
            "");
  const Box flag = CanvasBox(Shown("PreviewFlag"));
  bool onSomething = false;
  for (const char* under : {"PreviewFrame", "PreviewPic"}) {
    auto found = game->engine().FindAll(under);
    if (found.empty()) continue;
    auto* image = found.front()->GetComponent<engine::ui::Image>();
    onSomething |= image && !image->sprite.empty() && Overlap(flag, CanvasBox(*found.front()));
  }
  EXPECT_TRUE(onSomething) << "the flag hangs in the air";
}

// The panels' pictures draw inside their panels: a picture hidden changes no
// pixel of the screen outside the panel's frame (its buttons, the close
// button on the corner among them, may stand over the edge).
TEST_F(LayoutPlayTest, ThePanelsPicturesDrawInsideThePanels) {
  auto outside = [this](const Box& panel) {
    game->platform().NewFrame();
    const engine::platform::Picture screen = game->platform().Capture();
    std::vector<uint8_t> pixels;
    for (int y = 0; y < screen.height; ++y)
      for (int x = 0; x < screen.width; ++x) {
        const float cx = x + 0.5f - screen.width / 2.0f, cy = screen.height / 2.0f - y - 0.5f;
        if (cx > panel.left - 2 && cx < panel.right + 2 && cy > panel.bottom - 2 &&
            cy < panel.top + 2)
          continue;
        pixels.insert(pixels.end(), screen.At(x, y), screen.At(x, y) + screen.channels);
      }
    return pixels;
  };
  auto onAButton = [](const engine::GameObject& g, const engine::GameObject& panel) {
    for (const engine::GameObject* at = &g; at && at != &panel; at = at->parent())
      if (at->GetComponent<engine::ui::Button>()) return true;
    return false;
  };
  const std::pair<const char*, const char*> panels[] = {
      {"wait 5.3\ntap ShowModeButton\nwait 5.3\n", "ThemeCard"},
      {"tap ThemeCard/DressButton\ntap WalkButton\nwait 20\ntap PodiumButton\nwait 3\n"
       "tap WhyButton\nwait 0.5\n",
       "ShowWhyPanel"},
      {"tap ShowWhyPanel/CloseButton\ntap HomeButton\nwait 5.3\ntap CollectionButton\n",
       "CollectionPanel"},
      {"tap Page_hair\nwait 0.3\n", "CollectionPanel"}};
  for (const auto& [script, path] : panels) {
    ASSERT_EQ(Play(script), "") << path;
    engine::GameObject& panel = Shown(path);
    const Box frame = CanvasBox(Shown(std::string(path) + "/Frame"));
    std::vector<engine::GameObject*> pictures;
    panel.Walk([&](engine::GameObject& g) {
      if (g.activeInHierarchy() && g.GetComponent<engine::ui::Image>() && g.name() != "Shade" &&
          g.name() != "Frame" && !onAButton(g, panel))
        pictures.push_back(&g);
    });
    ASSERT_FALSE(pictures.empty()) << path;
    // A panel's first draws may still have rasters coming (a capture waits
    // for a few rounds of them): let them all arrive first.
    std::vector<uint8_t> settled = outside(frame);
    for (int k = 0; k < 8; ++k) {
      std::vector<uint8_t> next = outside(frame);
      if (next == settled) break;
      settled = std::move(next);
    }
    for (engine::GameObject* picture : pictures) {
      picture->SetActive(false);
      const std::vector<uint8_t> without = outside(frame);
      picture->SetActive(true);
      EXPECT_TRUE(outside(frame) == without) << picture->Path() << " draws outside its panel";
    }
  }
}

// The colour panel's tab over the main swatches pictures what they recolour:
// the open category's own picture, the hair for hair and the bag for a bag.
TEST_F(LayoutPlayTest, TheColourTabPicturesTheOpenCategory) {
  ASSERT_EQ(Play("wait 5.3\ntap DesignModeButton\nwait 5.3\n"), "");
  for (const std::string category : {"hair", "frock", "bag"}) {
    ASSERT_EQ(Play("tap Category_" + category + "\ntap Item_" + category +
                   "_1\ntap ColourButton\nwait 0.1\n"),
              "")
        << category;
    const auto* tab = Shown("MainRows/RolePicture").GetComponent<engine::ui::Image>();
    EXPECT_EQ(tab->sprite.path, game::Content::Get().Ui("category_" + category).path) << category;
    ASSERT_EQ(Play("tap ColourPanel/CloseButton\n"), "") << category;
  }
}

// On every main screen and in every panel, no two buttons a finger can reach
// lie over each other.
TEST_F(LayoutPlayTest, NoTwoReachableButtonsOverlap) {
  auto check = [this](const std::string& where) {
    std::vector<engine::GameObject*> reachable;
    game->engine().sceneRoot()->Walk([&](engine::GameObject& g) {
      if (!g.activeInHierarchy() || !g.GetComponent<engine::ui::Button>()) return;
      engine::ui::Graphic* hit = engine::ui::HitTest(game->engine(), engine::ui::WorldCenter(g));
      if (hit && (&hit->gameObject() == &g || hit->gameObject().IsDescendantOf(g)))
        reachable.push_back(&g);
    });
    ASSERT_GT(reachable.size(), 1u) << where;
    for (size_t i = 0; i < reachable.size(); ++i)
      for (size_t j = i + 1; j < reachable.size(); ++j)
        EXPECT_FALSE(Overlap(CanvasBox(*reachable[i]), CanvasBox(*reachable[j])))
            << where << ": " << reachable[i]->Path() << " and " << reachable[j]->Path();
  };
  ASSERT_EQ(Play("wait 5.3\n"), "");
  check("main menu");
  const std::pair<const char*, const char*> panels[] = {
      {"SettingsButton", "tap SettingPanel/CloseButton\n"},
      {"ProfileButton", "tap ProfilePanel/CloseButton\n"},
      {"DailyRewardButton", "tap PopupReward/ClaimButton\ntap DailyRewardPanel/CloseButton\n"},
      {"SpinButton", "tap SpinPanel/CloseButton\n"},
      {"ShopButton", "tap ShopPanel/CloseButton\n"},
      {"ExitButton", "tap ExitPanel/CloseButton\n"},
      {"CollectionButton", "tap CollectionPanel/CloseButton\n"}};
  for (const auto& [button, close] : panels) {
    ASSERT_EQ(Play(std::string("tap ") + button + "\nwait 1.2\n"), "");
    check(button);
    ASSERT_EQ(Play(close), "");
  }
  ASSERT_EQ(Play("tap DesignModeButton\nwait 5.3\ntap DoneButton\ntap StudioButton\nwait 1\n"
                 "tap StickerButton3\nwait 0.3\nexpect StickerTools shown\n"),
            "");
  check("studio");
  ASSERT_EQ(Play("tap StudioPanel/Controls/CloseButton\ntap PicturePanel/CloseButton\n"
                 "tap HomeButton\nwait 5.3\n"),
            "");
  for (const char* mode : {"ContestModeButton", "DesignModeButton"}) {
    ASSERT_EQ(Play(std::string("tap ") + mode + "\nwait 5.3\n"), "");
    check(mode);
    ASSERT_EQ(Play("tap Category_coat\ntap Item_coat_1\ntap ColourButton\nwait 0.3\n"), "");
    check(std::string(mode) + " colours");
    ASSERT_EQ(Play("tap ColourPanel/CloseButton\ntap HomeButton\nwait 5.3\n"), "");
  }
}

}  // namespace
