// The living doll played through the app and its script driver: she hops at
// each item put on (a tap in the middle of the hop lands) and blinks, twirls
// once the archive that keeps her look closes, laughs and jumps at a win and
// smiles bravely at a loss; a grown-up turns her motion down in the
// grown-ups' corner and she stays still, across a restart. The screenshots
// go to the working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/world_sprite.h"
#include "game/content/content.h"
#include "game/contest/scoring_and_comparing.h"
#include "game/dressup/doll_life.h"
#include "tests/support/app_fixture.h"
#include "tests/support/ui_fixture.h"

namespace {

class DollLifePlayTest : public testing_support::AppScriptTest {
 protected:
  engine::GameObject& Object(const std::string& path) {
    auto found = game->engine().FindAll(path, true);
    EXPECT_EQ(found.size(), 1u) << path;
    return *found.at(0);
  }
  // How high her body is off its place, in the doll's own units.
  float Lift() { return Object("Canvas/Character/torso").localPosition.y; }
  const engine::ui::Sprite& FacePart(const char* name) {
    return Object(std::string("Canvas/Character/") + name)
        .GetComponent<engine::ui::Image>()
        ->sprite;
  }
  const game::FaceParts& faces() { return game::Content::Get().catalogue().faces; }
  // Plays frame by frame until `done`, for at most `seconds`.
  template <class F>
  bool WaitFor(F&& done, float seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      if (done()) return true;
      if (!Play("wait 0.0167\n").empty()) return false;
    }
    return done();
  }
  // A contest from the menu in the categories given (item 1 of each, free),
  // to a second after the verdict, with a screenshot in its first moment;
  // true when she won. `jump`: how high she rose meanwhile.
  bool Contest(const std::vector<std::string>& categories, const std::string& shot, float& jump) {
    std::string script = "tap ContestModeButton\nwait 5.3\n";
    for (const std::string& c : categories)
      script += "tap Category_" + c + "\ntap Item_" + c + "_1\n";
    script += "tap DoneButton\ntap SubmitButton\nwait 15\n";
    EXPECT_EQ(Play(script), "");
    EXPECT_TRUE(WaitFor([&] { return Shown("LevelCompletePanel"); }, 3));
    jump = 0;
    for (int frame = 0; frame < 60; ++frame) {
      jump = std::max(jump, Lift());
      EXPECT_EQ(Play(frame == 12 ? "screenshot " + shot + "\n" : "wait 0.0167\n"), "");
    }
    const auto& sheet = *game::ScoringAndComparing::Instance;
    return sheet.playerTotalScore >= sheet.oppo_TotalScore;
  }
  void BackToTheMenu() {
    EXPECT_EQ(Play("wait 1\ntap NoThanksButton\nwait 10\nexpect ContestModeButton shown\n"), "");
  }
};

TEST_F(DollLifePlayTest, SheHopsBlinksTwirlsCheersAndSmilesBravely) {
  ASSERT_EQ(Play("wait 5.3\n"
                 "tap DesignModeButton\n"
                 "wait 5.3\n"
                 "tap Category_hair\n"
                 "tap Item_hair_2\n"
                 "wait 0.15\n"
                 "screenshot doll_hop.png\n"),
            "");
  EXPECT_GT(Lift(), 10) << "she hops";
  EXPECT_TRUE(Shown("Canvas/Character/FaceMouth")) << "and smiles";
  // A tap in the middle of the hop lands.
  ASSERT_EQ(Play("tap Item_hair_1\nexpect Item_hair_1/Selected shown\n"), "");
  EXPECT_EQ(
      Object("Canvas/Character/hair").GetComponent<engine::ui::WorldSprite>()->sprite.path,
      game::Content::Get().catalogue().Items(game::DressUpSelectedItem::hair)[1].picture.path);
  ASSERT_EQ(Play("wait 1.5\n"), "");
  EXPECT_EQ(Lift(), 0);

  // She blinks within a few seconds, her eyes shut for a moment.
  ASSERT_TRUE(WaitFor([&] { return Shown("Canvas/Character/FaceEyes"); }, 6));
  EXPECT_EQ(FacePart("FaceEyes"), faces().eyesClosed);
  ASSERT_EQ(Play("screenshot doll_blink.png\nwait 0.3\n"), "");
  EXPECT_FALSE(Shown("Canvas/Character/FaceEyes")) << "and open again";

  // The faces a child will pick from, to look at.
  game::DollLife& life = *Object("Canvas/Character").GetComponent<game::DollLife>();
  for (size_t k = 0; k < game::kChosenExpressions.size(); ++k) {
    life.Hold(game::kChosenExpressions[k]);
    life.Rest();
    ASSERT_EQ(Play("screenshot doll_face" + std::to_string(k) + ".png\n"), "");
  }
  life.Hold(game::Expression::rest);

  // A look kept: the archive opens over her; she twirls once it closes.
  ASSERT_EQ(Play("tap DoneButton\n"
                 "tap SaveToArchiveButton\n"
                 "wait 1\n"
                 "expect ArchiveEntry0 shown\n"
                 "screenshot doll_archive.png\n"),
            "");
  EXPECT_EQ(Object("Canvas/Character/torso").localScale.x, 1) << "no twirl under the archive";
  // The miniature of the kept look is at rest with its eyes open: the worn
  // eyes' brown iris shows where her eyes are, and no face part of hers.
  engine::GameObject& entry = *game->engine().FindAll("ArchiveEntry0").at(0);
  engine::GameObject* eyes = nullptr;
  int faceParts = 0;
  entry.Walk([&](engine::GameObject& g) {
    faceParts += g.name().rfind("Face", 0) == 0 && g.activeInHierarchy();
    if (g.name() == "eyes" && g.activeInHierarchy()) eyes = &g;
  });
  EXPECT_EQ(faceParts, 0);
  ASSERT_NE(eyes, nullptr);
  game->platform().NewFrame();
  const engine::platform::Picture shot = game->platform().Capture();
  const game::Catalogue& c = game::Content::Get().catalogue();
  const auto& where = *c.Items(game::DressUpSelectedItem::eyes)[0].picture.placement;
  int iris = 0;
  for (float y = where.y; y < where.y + where.h; y += 2)
    for (float x = where.x; x < where.x + where.w; x += 2) {
      const engine::Vec3 p =
          eyes->WorldMatrix().Apply({x - c.dollSize.x / 2, c.dollSize.y / 2 - y, 0});
      const testing_support::Rgb px = testing_support::UiTest::Pixel(shot, {p.x, p.y});
      iris += testing_support::UiTest::Near(px, {0x8a, 0x54, 0x33}, 16);
    }
  EXPECT_GT(iris, 20) << "her eyes are open in the miniature";
  ASSERT_EQ(Play("tap ArchivePanel/CloseButton\nwait 0.4\nscreenshot doll_twirl.png\n"), "");
  EXPECT_LT(Object("Canvas/Character/torso").localScale.x, 0.5f) << "she twirls";
  ASSERT_EQ(Play("wait 1\n"), "");
  EXPECT_EQ(Object("Canvas/Character/torso").localScale.x, 1);

  // A contest in nothing at all is lost: a brave smile.
  ASSERT_EQ(Play("tap HomeButton\nwait 5.3\nexpect ContestModeButton shown\n"), "");
  float jump = 0;
  EXPECT_FALSE(Contest({}, "doll_brave.png", jump));
  EXPECT_EQ(FacePart("FaceMouth"), faces().mouthBrave);
  EXPECT_EQ(jump, 0) << "no jump for a loss";
  BackToTheMenu();

  // One in item 1 of every scored category is won (a tie at worst): she
  // laughs and jumps.
  EXPECT_TRUE(Contest({"skin", "blushon", "eyes", "mouth", "hair", "shirt", "pant", "coat", "socks",
                       "shoes", "bag", "glasses", "hairband", "puppet", "wings", "tail"},
                      "doll_cheer.png", jump));
  EXPECT_EQ(FacePart("FaceMouth"), faces().mouthLaugh);
  EXPECT_EQ(FacePart("FaceEyes"), faces().eyesHappy);
  EXPECT_GT(jump, 30) << "a cheer's jump";
  BackToTheMenu();
}

// The grown-ups' corner turns her motion down; she stays still after a
// restart too, and her face still smiles at an item put on.
TEST_F(DollLifePlayTest, MotionTurnedDownInTheCornerKeepsHerStillAcrossARestart) {
  std::ofstream(data.path() / "services.json")
      << R"({"consent": {"formRequired": false, "latency": 0}, "ads": {"fill": "nofill"},)"
      << R"( "grownUpCheck": {"first": 12, "second": 7}})";
  StartAgain();
  ASSERT_EQ(Play("wait 5.3\n"
                 "tap SettingsButton\n"
                 "tap GrownUpsCornerButton\n"
                 "tap GrownUpAnswerField\n"
                 "type 84\n"
                 "tap GrownUpConfirmButton\n"
                 "expect-text MotionText The doll hops, twirls and breathes\n"
                 "tap MotionButton\n"
                 "expect-text MotionText The doll stays still: only her face changes\n"
                 "screenshot doll_corner.png\n"),
            "");
  StartAgain();
  ASSERT_EQ(Play("wait 5.3\n"
                 "tap ContestModeButton\n"
                 "wait 5.3\n"
                 "tap Category_hair\n"
                 "tap Item_hair_2\n"),
            "");
  EXPECT_TRUE(Shown("Canvas/Character/FaceMouth")) << "her face still smiles";
  float highest = 0, widest = 1;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    ASSERT_EQ(Play("wait 0.0167\n"), "");
    highest = std::max(highest, std::abs(Object("Canvas/Character/hair").localPosition.y));
    widest = std::min(widest, Object("Canvas/Character/hair").localScale.x);
  }
  EXPECT_EQ(highest, 0) << "no hop, no breath, no lean";
  EXPECT_EQ(widest, 1);
  std::ifstream in(data.path() / "prefs.json");
  EXPECT_EQ(nlohmann::json::parse(in).value("DollMotion", -1), 0);
}

}  // namespace
