// A fashion show played as a child plays it, on the real scenes: from the
// menu's show button through the theme's card, dressing, the runway, the
// judges and the podium, with the prize paid and the ribbon kept for the
// card of the next run; and a contest after a show, which plays, scores and
// pays as before. The collection book shows the ribbon too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/ui/image.h"
#include "game/content/content.h"
#include "game/contest/fashion_show.h"
#include "tests/support/app_fixture.h"

namespace {

namespace fs = std::filesystem;

class ShowPlayTest : public testing_support::AppScriptTest {
 protected:
  static game::FashionShow& Show() { return *game::FashionShow::Instance; }
  std::string Shot(const std::string& name) {
    fs::create_directories(data.path() / "shots");
    return (data.path() / "shots" / name).string();
  }
  nlohmann::json Ribbons() {
    std::ifstream in(data.path() / "ShowRibbons.json");
    return nlohmann::json::parse(in);
  }
  // The runway's three walks and the judges' words, with time to spare.
  static constexpr const char* kRunway = "wait 15\n";
};

TEST_F(ShowPlayTest, FromTheMenuThroughTheRunwayToThePodium) {
  ASSERT_EQ(Play("wait 5.3\n"), "");
  const nlohmann::json before = SaveFile();
  ASSERT_EQ(Play("tap ShowModeButton\nwait 5.3\n"
                 "expect ThemeCard shown\n"
                 "expect-text ThemeCard/Title Today's show\n"
                 "expect-text BestRibbonText No ribbon on this theme yet\n"
                 "screenshot " +
                 Shot("card.png") + "\n"),
            "");
  const game::Theme* theme = Show().theme();
  ASSERT_TRUE(theme);
  ASSERT_EQ(Play("expect-text ThemeNameText " + game::Say(theme->name).Text() +
                 "\n"
                 "tap ThemeCard/DressButton\n"
                 "expect ThemeCard hidden\n"
                 // In a show the walk takes the done button's place.
                 "expect DoneButton hidden\nexpect ArchiveButton hidden\nexpect WalkButton shown\n"
                 "tap DiceButton\nwait 0.5\ntap UndoButton\ntap RedoButton\nwait 0.5\n"
                 "tap ThemeCardButton\nexpect ThemeCard shown\ntap ThemeCard/CloseButton\n"
                 "tap WalkButton\nwait 2\n"
                 "expect Runway shown\nexpect Rival0 shown\nexpect Buttons hidden\n"
                 "expect PlayerMarker hidden\n"  // she has not walked yet
                 "screenshot " +
                 Shot("runway.png") + "\n" + kRunway +
                 "expect JudgeScores shown\nexpect PodiumButton shown\n"
                 "screenshot " +
                 Shot("judges.png") + "\n"),
            "");
  // Her own model is marked on the line, above her head.
  ASSERT_EQ(Play("expect PlayerMarker shown\nexpect-text PlayerMarker/YouText You\n"), "");
  auto canvasX = [&](const char* name) {
    return game->engine().FindAll(name).at(0)->WorldMatrix().Apply({0, 0, 0}).x;
  };
  EXPECT_NEAR(canvasX("PlayerMarker"), canvasX("GamePlay/Canvas/Character"), 1);
  // Each judge shows her stars and says why, with a picture of what she
  // speaks of.
  const auto& verdicts = Show().verdicts()[game::kPlayerModel];
  for (int j = 0; j < game::kJudgeCount; ++j) {
    const std::string judge = "JudgeScores/Judge" + std::to_string(j);
    EXPECT_EQ(
        Play("expect-text " + judge + "/StarsText " + game::StarsLine(verdicts[j].stars).Text() +
             "\nexpect-text " + judge + "/ReasonText " + verdicts[j].reason.Text() + "\n"),
        "");
    const auto* picture =
        game->engine().FindAll(judge + "/ReasonPicture").at(0)->GetComponent<engine::ui::Image>();
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->sprite.path.empty()) << judge;
  }
  // The rivals wear the theme's items and go by two of the opponent's names.
  EXPECT_NE(Show().rivalNames()[0], Show().rivalNames()[1]);
  EXPECT_FALSE(Show().rivalLooks()[1].empty());

  const game::ShowRibbon ribbon = Show().ribbon();
  const int place = game::PlaceOf(Show().placing(), game::kPlayerModel);
  const int prize = game::kPrizes[static_cast<size_t>(place)].coins;
  ASSERT_EQ(Play("tap PodiumButton\nwait 1.5\n"
                 "expect ShowResultPanel shown\nexpect ShowRibbon shown\n"
                 "expect PlayerMarker hidden\n"  // the podium names her
                 "expect-text CoinsText " +
                 std::to_string(300 + prize) +
                 "\n"
                 "expect-text PrizeText +" +
                 std::to_string(prize) +
                 "\n"
                 "expect-text ShowResultPanel/Place" +
                 std::to_string(place) +
                 "/RivalNameText You\n"
                 "screenshot " +
                 Shot("podium.png") +
                 "\n"
                 "tap WhyButton\nexpect ShowWhyPanel shown\n"
                 "expect-text ShowWhyPanel/Judge2/StarsText " +
                 game::StarsLine(verdicts[2].stars).Text() + "\nscreenshot " + Shot("why.png") +
                 "\ntap ShowWhyPanel/CloseButton\n"),
            "");
  // The ribbon is kept, the coins are paid; the contest's counters, the
  // opponent's name and the playing mode are as they were.
  EXPECT_EQ(Ribbons()["ribbons"][theme->tag], std::string(game::RibbonName(ribbon)));
  const nlohmann::json after = SaveFile();
  EXPECT_EQ(after["Coins"], 300 + prize);
  for (const char* key : {"PlayMatches", "WinMatches", "OpponentName", "playingMode"})
    EXPECT_EQ(after[key], before[key]) << key;

  // The podium leads to the studio, over the show's panels, and back.
  ASSERT_EQ(Play("tap ShowResultPanel/StudioButton\nwait 0.3\nexpect StudioPanel shown\n"
                 "tap PoseButton1\nexpect StudioDoll1 shown\n"
                 "tap StudioPanel/Controls/CloseButton\nexpect ShowResultPanel shown\n"),
            "");
  ASSERT_EQ(Play("tap ShowResultPanel/HomeButton\nwait 5.3\nexpect ShowModeButton shown\n"), "");
  // The collection book's ribbons page has it too.
  const std::string count =
      game::Say("book.count")
          .With("have", 1)
          .With("total", static_cast<int>(game::Content::Get().themes().size()))
          .Text();
  ASSERT_EQ(Play("tap CollectionButton\ntap Page_ribbons\n"
                 "expect-text CollectionPanel/Page/PageCountText " +
                 count +
                 "\n"
                 "tap CollectionPanel/CloseButton\n"),
            "");
  // The next run, with the same seed, draws the same show; its card shows the ribbon.
  const std::string tag = theme->tag;
  StartAgain();
  ASSERT_EQ(Play("wait 5.3\ntap ShowModeButton\nwait 5.3\nexpect ThemeCard shown\n"), "");
  ASSERT_EQ(Show().theme()->tag, tag);
  EXPECT_EQ(Play("expect-text BestRibbonText " +
                 game::Say("show.best." + std::string(game::RibbonName(ribbon))).Text() + "\n"),
            "");
}

TEST_F(ShowPlayTest, AContestAfterAShowPlaysScoresAndPaysAsBefore) {
  ASSERT_EQ(
      Play(std::string("wait 5.3\ntap ShowModeButton\nwait 5.3\n"
                       "tap ThemeCard/DressButton\ntap WalkButton\n") +
           kRunway + "tap PodiumButton\nwait 1.5\ntap ShowResultPanel/HomeButton\nwait 5.3\n"),
      "");
  const int coins = SaveFile()["Coins"];
  // Hair and coat: 6 + 6 points, paid by "No thanks", as in the worked example.
  ASSERT_EQ(
      Play("tap ContestModeButton\nwait 5.3\n"
           "expect DoneButton shown\nexpect WalkButton hidden\nexpect ThemeCardButton hidden\n"
           "expect ThemeCard hidden\n"
           "tap Category_hair\ntap Item_hair_1\ntap Category_coat\ntap Item_coat_1\n"
           "tap DoneButton\ntap SubmitButton\nwait 3\nexpect ScoringPanel shown\n"
           "wait 14\nexpect LevelCompletePanel shown\n"
           "expect-text PlayerScoreText 12\n"
           "tap NoThanksButton\nwait 1\n"
           "expect-text CoinsText " +
           std::to_string(coins + 12) +
           "\n"
           "wait 9\nexpect ContestModeButton shown\n"),
      "");
  const nlohmann::json save = SaveFile();
  EXPECT_EQ(save["PlayMatches"], 1);
  EXPECT_EQ(save["Coins"], coins + 12);
  EXPECT_EQ(save["playingMode"], 0);
}

}  // namespace
