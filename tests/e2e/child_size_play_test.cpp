// Played as a child plays, on the real scenes: looks read "Look k" until they
// are named, the entry popup photographs the look, the contest's stage shows
// both dolls side by side, the tint slider is grabbed anywhere in its tall
// track, the album's arrows and a picked picture, and the profile's flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/platform/picture.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/content/content.h"
#include "game/content/language.h"
#include "game/state/pref_keys.h"
#include "scenes/kit.h"
#include "services/gallery.h"
#include "tests/support/app_fixture.h"
#include "tests/support/child_size.h"
#include "tests/support/words_on_keys.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using testing_support::Box;

Box CanvasBox(const GameObject& object) {
  engine::platform::Quad q = engine::ui::WorldQuad(object);
  Box b{q.p[0].x, q.p[0].y, q.p[0].x, q.p[0].y};
  for (const engine::Vec2& p : q.p) {
    b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
    b.bottom = std::min(b.bottom, p.y), b.top = std::max(b.top, p.y);
  }
  return b;
}

class ChildSizePlayTest : public testing_support::AppScriptTest {
 protected:
  explicit ChildSizePlayTest(bool services = false) : AppScriptTest(7, services) {}
  GameObject& Only(const std::string& path) {
    auto found = game->engine().FindAll(path);
    EXPECT_EQ(found.size(), 1u) << path;
    return found.empty() ? game->engine().persistentRoot() : *found.front();
  }
  static constexpr const char* kTwoLooks =
      "wait 5.3\n"
      "tap DesignModeButton\n"
      "wait 5.3\n"
      "tap Category_hair\n"
      "tap Item_hair_2\n"
      "tap DoneButton\n"
      "tap SaveToArchiveButton\n"
      "wait 0.6\n"
      "tap ArchivePanel/CloseButton\n"
      "tap Category_hair\n"
      "tap Item_hair_1\n"
      "tap DoneButton\n"
      "tap SaveToArchiveButton\n"
      "wait 0.6\n";
};

// An unnamed look reads "Look k", k its place in the list; a named one its
// name; the save keeps what it kept.
TEST_F(ChildSizePlayTest, LooksReadLookKUntilTheyAreNamed) {
  ASSERT_EQ(Play(std::string(kTwoLooks) + "expect-text ArchiveEntry0/Name Look 1\n"
                                          "expect-text ArchiveEntry1/Name Look 2\n"
                                          "tap ArchiveEntry1\n"
                                          "expect-text PreviewName Look 2\n"
                                          "tap RenameField\n"
                                          "type Lily\n"
                                          "tap RenameButton\n"
                                          "wait 0.6\n"
                                          "expect-text ArchiveEntry0/Name Look 1\n"
                                          "expect-text ArchiveEntry1/Name Lily\n"),
            "");
  const nlohmann::json looks = SaveFile()["Characters"];
  ASSERT_EQ(looks.size(), 2u);
  EXPECT_EQ(looks[0]["archiveName"], "Name");
  EXPECT_FALSE(looks[0]["nameAvailableTrue"]);
  EXPECT_EQ(looks[1]["archiveName"], "Lily");
}

// The entry popup's photograph is the look's preview, not the popup over the
// archive, and the popup says it is kept.
TEST_F(ChildSizePlayTest, TheEntryPopupPhotographsTheLookAndSaysSo) {
  ASSERT_EQ(Play(std::string(kTwoLooks) + "tap ArchiveEntry0\nexpect EditPopup shown\n"), "");
  const Box preview = CanvasBox(Only("EditPopup/Preview"));
  game->platform().NewFrame();
  const engine::platform::Picture screen = game->platform().Capture();
  ASSERT_EQ(Play("expect PhotoSavedNotice hidden\n"
                 "tap PhotoButton\n"
                 "wait 1\n"
                 "expect PhotoSavedNotice shown\n"
                 "expect EditPopup shown\n"
                 "wait 1.5\n"
                 "expect PhotoSavedNotice hidden\n"),
            "");
  auto pictures = Photos();
  ASSERT_EQ(pictures.size(), 1u);
  auto photo = engine::platform::LoadImageFile(pictures[0]);
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->width, static_cast<int>(preview.right - preview.left));
  EXPECT_EQ(photo->height, static_cast<int>(preview.top - preview.bottom));
  // Every sampled pixel is the preview's as the screen showed it.
  const int x0 = static_cast<int>(preview.left + screen.width / 2.0f);
  const int y0 = static_cast<int>(screen.height / 2.0f - preview.top);
  int differing = 0, samples = 0;
  for (int y = 0; y < photo->height; y += 7)
    for (int x = 0; x < photo->width; x += 7, ++samples) {
      const uint8_t *a = photo->At(x, y), *b = screen.At(x0 + x, y0 + y);
      differing += std::abs(a[0] - b[0]) > 8 || std::abs(a[1] - b[1]) > 8;
    }
  EXPECT_LT(differing, samples / 50);  // sparkles may have moved on
}

// While the dolls are scored they stand side by side on the stage's floor,
// on one line, at one scale and wholly in view.
TEST_F(ChildSizePlayTest, TheScoredDollsStandSideBySideOnTheStage) {
  ASSERT_EQ(Play("wait 5.3\ntap ContestModeButton\nwait 5.3\ntap DoneButton\ntap SubmitButton\n"
                 "wait 4\nexpect ScoringPanel shown\nexpect Stage shown\n"),
            "");
  GameObject& player = Only("Character");
  GameObject& opponent = Only("OpponentCharacter");
  EXPECT_EQ(player.localScale.x, opponent.localScale.x);
  EXPECT_EQ(player.localScale.y, opponent.localScale.y);
  EXPECT_EQ(player.position().y, opponent.position().y);
  const Box a = CanvasBox(player), b = CanvasBox(opponent);
  EXPECT_LE(a.right, b.left + 1) << "the dolls stand one in front of the other";
  const float soles = player.position().y - 936 * player.localScale.y;
  const Box floor = CanvasBox(Only("Stage/Floor"));
  EXPECT_LT(soles, floor.top) << "the feet are off the floor";
  EXPECT_GT(soles, CanvasBox(Only("ScoringPanel/Board")).top) << "the sheet covers the feet";
  for (const Box& doll : {a, b}) {
    EXPECT_GE(doll.left, -540);
    EXPECT_LE(doll.right, 540);
    EXPECT_LE(doll.top, 960);
  }
}

// The tint slider takes a finger anywhere in its tall track, and its drops
// say what it does.
TEST_F(ChildSizePlayTest, TheTintSliderIsGrabbedAnywhereInItsTrack) {
  ASSERT_EQ(Play("wait 5.3\ntap ContestModeButton\nwait 5.3\nexpect TintSlider shown\n"
                 "expect TintSlider/StrongTint shown\n"),
            "");
  GameObject& slider = Only("TintSlider");
  const engine::Vec3 at = slider.position();
  // Well above the drawn bar, near the track's right end.
  const engine::Vec2 touch{at.x + 200, at.y + 50};
  game->platform().Inject(engine::platform::InputEvent::Down(touch));
  game->platform().Inject(engine::platform::InputEvent::Up(touch));
  ASSERT_EQ(Play("wait 0.1\n"), "");
  EXPECT_NEAR(slider.GetComponent<engine::ui::Slider>()->value(), (200 + 260) / 520.0f, 0.02f);
}

// With fewer than two pictures the album's arrows are faded and take no
// taps; a picked picture stays until the child closes it.
TEST_F(ChildSizePlayTest, TheAlbumsArrowsFadeAndAPickedPictureStays) {
  const std::string open = "tap ArchiveButton\ntap ArchivePanel/AlbumButton\nwait 0.3\n";
  ASSERT_EQ(
      Play("wait 5.3\ntap DesignModeButton\nwait 5.3\n" + open + "expect EmptyAlbumText shown\n"),
      "");
  // Takes taps, and looks it (a switched-off arrow is drawn faded).
  auto enabled = [this](const char* arrow) {
    GameObject& g = Only(std::string("AlbumPanel/") + arrow);
    const bool faded = g.GetComponent<engine::ui::Image>()->drawnColor().a < 0.9f;
    EXPECT_NE(g.GetComponent<engine::ui::Button>()->enabled(), faded) << arrow;
    return !faded;
  };
  EXPECT_FALSE(enabled("PreviousButton"));
  EXPECT_FALSE(enabled("NextButton"));
  ASSERT_EQ(Play("tap AlbumPanel/CloseButton\ntap ArchivePanel/CloseButton\n"
                 "tap DoneButton\ntap TakePictureButton\nwait 2\n"
                 "tap PicturePanel/CloseButton\n" +
                 open),
            "");
  EXPECT_FALSE(enabled("NextButton")) << "one picture: nothing to page to";
  ASSERT_EQ(Play("tap AlbumPanel/CloseButton\ntap ArchivePanel/CloseButton\n"
                 "tap DoneButton\nwait 1.1\ntap TakePictureButton\nwait 2\n"
                 "tap PicturePanel/CloseButton\n" +
                 open),
            "");
  ASSERT_EQ(Photos().size(), 2u);
  EXPECT_TRUE(enabled("PreviousButton"));
  EXPECT_TRUE(enabled("NextButton"));
  ASSERT_EQ(Play("tap PickPictureButton\nwait 0.2\ntap PickerPicture0\nwait 0.2\n"
                 "expect PickedPicture shown\nwait 5\nexpect PickedPicture shown\n"
                 "tap PickedPicture/CloseButton\nexpect PickedPicture hidden\n"
                 "expect AlbumPanel shown\n"),
            "");
}

// The flags of the game's languages' countries come after the first
// fourteen; the preview is centred; editing the profile later opens no
// daily gifts.
class FirstStartPlayTest : public ChildSizePlayTest {
 protected:
  FirstStartPlayTest() { profileDone = false; }
};

TEST_F(FirstStartPlayTest, TheNewFlagsArePickedAndALaterEditOpensNoGifts) {
  ASSERT_EQ(Play("wait 5.3\nexpect ProfileEditor shown\n"
                 "tap NameField\ntype Mia\ntap AgeField\ntype 7\ntap ProfileSaveButton\n"
                 "tap Flag17\ntap ProfileSaveButton\ntap Pic2\n"),
            "");
  EXPECT_EQ(Only("PreviewPic").position().x, 0) << "the preview is centred";
  ASSERT_EQ(Play("tap ProfileSaveButton\nwait 1.2\nexpect DailyRewardPanel shown\n"
                 "tap PopupReward/ClaimButton\ntap DailyRewardPanel/CloseButton\n"),
            "");
  EXPECT_EQ(engine::storage::Preferences::Shared().GetInt(game::PrefKeys::Flag), 17);
  ASSERT_EQ(Play("tap ProfileButton\ntap ProfilePanel/EditButton\nexpect ProfileEditor shown\n"
                 "tap ProfileSaveButton\ntap Flag14\ntap ProfileSaveButton\n"
                 "tap ProfileSaveButton\nwait 1.2\n"
                 "expect ProfileEditor hidden\nexpect DailyRewardPanel hidden\n"),
            "");
  EXPECT_EQ(engine::storage::Preferences::Shared().GetInt(game::PrefKeys::Flag), 14);
}

// The screens as they open while playing, in every language: each shown
// thing a finger can reach is big enough for it, and each shown text is
// drawn at a readable size, whole when it is the game's own words.
class ChildSizeTourTest : public ChildSizePlayTest {
 protected:
  explicit ChildSizeTourTest(bool services = false) : ChildSizePlayTest(services) {}
  void Check(const std::string& where, bool tappable) {
    engine::Engine& e = game->engine();
    for (const std::string& language : game::Content::Get().strings().languages()) {
      game::ChooseLanguage(language);
      int reachable = 0;
      for (GameObject* root : {e.sceneRoot(), &e.persistentRoot()})
        root->Walk([&](GameObject& g) {
          if (!g.activeInHierarchy() || IsBanner(g)) return;
          const std::string at = language + " " + where + ": " + g.Path();
          if (testing_support::TakesTaps(g)) {
            engine::ui::Graphic* hit = engine::ui::HitTest(e, engine::ui::WorldCenter(g));
            if (hit && (&hit->gameObject() == &g || hit->gameObject().IsDescendantOf(g))) {
              ++reachable;
              const auto s = testing_support::CanvasSize(g, game->platform().graphics());
              EXPECT_GE(std::min(s.w, s.h), testing_support::kSmallestTappable)
                  << at << " is " << s.w << " x " << s.h;
            }
          }
          auto* label = g.GetComponent<engine::ui::Text>();
          if (!label || label->text.empty() || label->drawnColor().a <= 0 || IsPickersName(g))
            return;

          const auto p = label->Place(game->platform().graphics());
          if (!p.block.texture) return;
          EXPECT_GE(p.drawnSize, scenes::kSmallestText - 0.5f)
              << at << " \"" << label->text << "\"";
          if (testing_support::OnAKey(*label)) {
            EXPECT_FALSE(p.cut) << at << " \"" << label->text << "\" is cut";
          }
        });
      if (tappable) {
        EXPECT_GT(reachable, 0) << language << " " << where;
      }
    }
    game::ChooseLanguage("en");
  }
  // A banner stands in for the advert network's view, the gallery's picker
  // for the system's: their sizes are not the game's to choose (a banner
  // easier to tap would only draw stray taps), nor the picker's file names.
  static bool IsBanner(const GameObject& g) {
    return g.Path().find("/BannerAdvert") != std::string::npos;
  }
  static bool IsPickersName(const GameObject& g) {
    return g.Path().find("/GalleryPicker/") != std::string::npos;
  }
  // Plays up to a screen and checks it; `tappable` when it has buttons.
  void At(const std::string& script, const std::string& where, bool tappable = true) {
    ASSERT_EQ(Play(script), "") << where;
    Check(where, tappable);
  }
};

TEST_F(ChildSizeTourTest, EveryScreenAsItOpensIsAtAChildsSize) {
  At("wait 5.3\n", "main menu");
  At("tap SettingsButton\nwait 0.5\n", "settings");
  At("tap LanguageButton\n", "languages");
  At("tap LanguagePanel/CloseButton\ntap SettingPanel/CloseButton\ntap ProfileButton\nwait 0.5\n",
     "profile");
  At("tap ProfilePanel/CloseButton\ntap DailyRewardButton\nwait 1.2\n", "daily gift");
  At("tap PopupReward/ClaimButton\nwait 0.5\n", "daily gifts");
  At("tap DailyRewardPanel/CloseButton\ntap SpinButton\nwait 0.5\n", "spin");
  At("tap SpinPanel/CloseButton\ntap ShopButton\nwait 0.5\n", "shop");
  At("tap ShopPanel/CloseButton\ntap ExitButton\nwait 0.5\n", "exit");
  At("tap ExitPanel/CloseButton\ntap CollectionButton\nwait 0.5\n", "collection book");
  At("tap Page_hair\nwait 0.3\n", "collection page");
  At("tap Sticker5\nwait 0.3\n", "collection sticker");
  At("tap StickerPopup/CloseButton\ntap CoverButton\ntap Page_contests\nwait 0.3\n",
     "collection milestones");
  At("tap Sticker6\nwait 0.3\n", "collection milestone sticker");
  At("tap StickerPopup/CloseButton\ntap CoverButton\ntap Page_ribbons\nwait 0.3\n",
     "collection ribbons");
  At("tap Sticker4\nwait 0.3\n", "collection ribbon sticker");
  At("tap StickerPopup/CloseButton\ntap CollectionPanel/CloseButton\ntap ContestModeButton\n"
     "wait 5.3\n",
     "dressing");
  At("tap ResetButton\nwait 0.3\n", "reset");
  At("tap ResetItemsPopup/CloseButton\ntap Item_skin_4\nwait 0.3\n", "video unlock");
  At("tap ItemUnlockWithVideoPopup/CloseButton\ntap Item_skin_3\nwait 0.3\n", "coins unlock");
  At("tap ItemUnlockWithCoinOrVideoPopup/CloseButton\ntap Category_hair\ntap Item_hair_9\n"
     "wait 0.3\n",
     "daily gift unlock");
  At("tap ItemUnlockFromDailyRewardPopup/CloseButton\ntap Category_coat\ntap Item_coat_1\n"
     "tap ColourButton\nwait 0.3\nexpect AccentColour0 shown\n",
     "colours");
  At("tap ColourPanel/CloseButton\ntap DoneButton\nwait 0.3\n", "submit");
  At("tap SubmitButton\nwait 1\n", "versus", false);
  At("wait 3\n", "scoring", false);
  At("wait 13.5\n", "reward");
  At("tap WhyButton\nwait 0.3\n", "score explained");
  At("tap ScoreExplainedPanel/CloseButton\ntap NoThanksButton\nwait 10\n"
     "tap DesignModeButton\nwait 5.3\ntap DoneButton\nwait 0.3\n",
     "picture panel");
  At("tap StudioButton\nwait 0.5\n", "studio");
  At("tap StickerButton0\ntap BackdropTab\nwait 0.3\n", "studio, a sticker chosen");
  At("tap FrameTab\ntap StudioPanel/Controls/CloseButton\n"
     "tap TakePictureButton\nwait 2\ntap SaveToArchiveButton\nwait 0.6\n",
     "archive");
  At("tap ArchiveEntry0\nwait 0.3\n", "entry popup");
  At("tap EditPopup/CloseButton\ntap ArchivePanel/AlbumButton\nwait 0.3\n", "album");
  At("tap PickPictureButton\nwait 0.3\n", "gallery picker");
  At("tap PickerPicture0\nwait 0.3\n", "picked picture");
}

TEST_F(ChildSizeTourTest, EveryScreenOfAFashionShowIsAtAChildsSize) {
  At("wait 5.3\ntap ShowModeButton\nwait 5.3\nexpect ThemeCard shown\n", "theme card");
  At("tap ThemeCard/DressButton\nwait 0.5\nexpect WalkButton shown\n", "show dressing");
  At("tap WalkButton\nwait 4\nexpect Runway shown\n", "runway", false);
  At("wait 16\nexpect PodiumButton shown\n", "judges");
  At("tap PodiumButton\nwait 3\nexpect ShowResultPanel shown\n", "podium");
  At("tap WhyButton\nwait 0.5\nexpect ShowWhyPanel shown\n", "show why");
}

TEST_F(ChildSizeTourTest, EveryScreenOfThePhotoStudioIsAtAChildsSize) {
  At("wait 5.3\ntap DesignModeButton\nwait 5.3\ntap DoneButton\ntap StudioButton\nwait 1\n"
     "expect StudioPanel shown\n",
     "studio");
  At("tap PoseButton3\ntap FaceButton2\ntap StickerButton3\nwait 0.3\n"
     "expect StickerTools shown\n",
     "studio, a sticker chosen");
  At("tap BackdropTab\nwait 0.3\n", "studio backdrops");
  At("tap FrameTab\ntap FrameButton3\nwait 0.3\n", "studio frames");
  At("tap StudioPhotoButton\nwait 1\n", "studio, a photo kept");
}

// The grown-ups' corner behind its check (asked 12 x 7 of the script), with
// the doll's motion turned down and up again.
class GrownUpsCornerTourTest : public ChildSizeTourTest {
 protected:
  GrownUpsCornerTourTest() : ChildSizeTourTest(true) {
    std::ofstream(data.path() / "services.json")
        << R"({"consent": {"formRequired": false, "latency": 0}, "ads": {"fill": "nofill"}, )"
        << R"("grownUpCheck": {"first": 12, "second": 7}})";
  }
};

TEST_F(GrownUpsCornerTourTest, TheGrownUpsCornerIsAtAChildsSize) {
  At("wait 5.3\ntap SettingsButton\ntap GrownUpsCornerButton\nwait 0.3\n", "grown-up check");
  At("tap GrownUpAnswerField\ntype 84\ntap GrownUpConfirmButton\nwait 0.5\n"
     "expect GrownUpsCornerPanel shown\n",
     "grown-ups' corner");
  At("tap MotionButton\nwait 0.3\n", "grown-ups' corner, the doll still");
}

// A first start with the outside services as a first start meets them:
// the consent panel, the grown-up check and the form, the profile editor's
// pages, and adverts that fill (the cap's first minutes cut short, so that
// the break after the exit panel shows an interstitial).
class FirstStartTourTest : public ChildSizeTourTest {
 protected:
  FirstStartTourTest() : ChildSizeTourTest(true) {
    profileDone = false;
    std::ofstream(data.path() / "services.json")
        << R"({"cap": {"firstAfter": 0}, "grownUpCheck": {"first": 12, "second": 7}})";
  }
};

TEST_F(FirstStartTourTest, TheFirstStartAndTheAdvertsAreAtAChildsSize) {
  At("wait 2\n", "consent panel");
  At("tap ConsentGrownUpButton\n", "grown-up check");
  At("tap GrownUpAnswerField\ntype 84\ntap GrownUpConfirmButton\nwait 0.5\n"
     "expect ConsentForm shown\n",
     "consent form");
  At("tap ConsentAcceptButton\nwait 5.3\nexpect ProfileEditor shown\n", "profile name");
  At("tap NameField\ntype Mia\ntap ProfileSaveButton\n", "profile flags");
  At("tap Flag15\ntap ProfileSaveButton\n", "profile pictures");
  At("tap Pic2\ntap ProfileSaveButton\nwait 1.2\n", "first daily gift");
  At("tap PopupReward/ClaimButton\ntap DailyRewardPanel/CloseButton\ntap ExitButton\n",
     "exit panel and its advert");
  At("tap ExitPanel/CloseButton\nwait 0.5\nexpect AdvertPause shown\n", "advert pause", false);
  At("wait 8\nexpect TestAdvert shown\nexpect AdvertCloseButton shown\n", "full-screen advert");
  At("tap AdvertCloseButton\nwait 0.5\ntap SpinButton\ntap SpinVideoButton\nwait 8\n"
     "expect RewardedAdvert shown\nexpect AdvertCloseButton shown\n",
     "video advert");
}

}  // namespace
