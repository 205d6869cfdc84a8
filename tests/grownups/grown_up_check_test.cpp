// The grown-up check on the real main menu, opened by what it guards (a gem
// pack): wrong answers, the minute it stays shut, new questions, answers in
// figures only, and numbers that neither the seed nor a player can fix.
#include "game/grownups/grown_up_check.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/platform/input.h"
#include "services/settings.h"
#include "tests/support/menu_fixture.h"

namespace {

class GrownUpCheckTest : public MainMenuTest {
 protected:
  void SetUp() override {
    MainMenuTest::SetUp();
    ProfileDone();
    OpenMainMenu();
  }
  game::GrownUpCheck& check() { return *game::GrownUpCheck::Instance; }
  int SavedGems() { return SaveFile()["Gems"].get<int>(); }
  // Asks for a gem pack, which opens the check.
  void AskForGems() {
    ASSERT_TRUE(Tap("ShopButton"));
    ASSERT_TRUE(Tap("GemPack0"));
    ASSERT_TRUE(Tap("GetGemsWihRealPrice/ConfirmButton"));
    ASSERT_TRUE(Shown("GrownUpCheckPanel"));
  }
  void Answer(const std::string& typed) {
    ASSERT_TRUE(Tap("GrownUpAnswerField"));
    platform().Inject(engine::platform::InputEvent::Typed(typed));
    Frames(1);
    ASSERT_TRUE(Tap("GrownUpConfirmButton"));
  }
  // Counts the opened check's passes through `onPassed`.
  int passes = 0;
  void OpenDirectly() {
    game::GrownUpCheck::Ask([this] { ++passes; });
    Frames(1);
  }
};

TEST_F(GrownUpCheckTest, ThreeWrongAnswersShutItForAMinuteEachWithANewQuestion) {
  AskForGems();
  for (int wrong = 1; wrong <= 2; ++wrong) {
    const std::string asked = TextOf("GrownUpQuestionText");
    const int answered = check().answer();
    Answer(std::to_string(answered + 1));
    EXPECT_TRUE(Shown("GrownUpCheckPanel"));
    EXPECT_EQ(TextOf("GrownUpMessageText"), "That is not right. Here is a new question.");
    // Never the question just missed, nor one with its answer.
    EXPECT_NE(TextOf("GrownUpQuestionText"), asked);
    EXPECT_NE(check().answer(), answered);
    EXPECT_EQ(check().answerField->text(), "");
  }
  Answer(std::to_string(check().answer() + 1));
  EXPECT_FALSE(Shown("GrownUpCheckPanel"));
  EXPECT_TRUE(check().locked());

  // Opened again within the minute it says so and takes no answer, even the right one.
  ASSERT_TRUE(Tap("GemPack0"));
  ASSERT_TRUE(Tap("GetGemsWihRealPrice/ConfirmButton"));
  EXPECT_TRUE(Shown("GrownUpCheckPanel"));
  EXPECT_FALSE(Shown("GrownUpAnswerField"));
  EXPECT_EQ(TextOf("GrownUpMessageText"), "Three wrong answers. Please try again in a minute.");
  check().answerField->SetText(std::to_string(check().answer()));
  check().Check();
  Coarse(59);
  EXPECT_TRUE(Shown("GrownUpCheckPanel"));
  EXPECT_FALSE(Shown("GrownUpAnswerField"));
  EXPECT_EQ(SavedGems(), 0);

  // The minute is real time: it runs out while the check stays open.
  Coarse(1.2f);
  ASSERT_TRUE(Shown("GrownUpAnswerField"));
  EXPECT_FALSE(check().locked());
  Answer(std::to_string(check().answer()));
  EXPECT_FALSE(Shown("GrownUpCheckPanel"));
  EXPECT_TRUE(Shown("StoreSheet"));
}

TEST_F(GrownUpCheckTest, OnlyTheAnswerInFiguresPasses) {
  // A fixed question, as a script gets it: 12 x 7.
  services::Settings().scriptPlaying = true;
  services::Settings().grownUpCheck = {12, 7};
  OpenDirectly();
  EXPECT_EQ(TextOf("GrownUpQuestionText"), "What is 12 × 7?");
  for (const char* typed : {"84a", "8 4", "084", "84.0", "+84", "", "seven"}) {
    Answer(typed);
    EXPECT_EQ(passes, 0) << typed;
    if (!Shown("GrownUpCheckPanel")) {  // shut after three: wait for the minute
      Coarse(61);
      OpenDirectly();
    }
  }
  Answer(" 84 ");
  EXPECT_EQ(passes, 1);
  EXPECT_FALSE(Shown("GrownUpCheckPanel"));
}

TEST_F(GrownUpCheckTest, ClosingRunsNothingAndLaterAnswersAreForTheNextOpening) {
  int closes = 0;
  game::GrownUpCheck::Ask([this] { ++passes; }, [&closes] { ++closes; });
  Frames(1);
  ASSERT_TRUE(Tap("GrownUpCheckPanel/CloseButton"));
  EXPECT_FALSE(Shown("GrownUpCheckPanel"));
  EXPECT_EQ(closes, 1);
  check().answerField->SetText(std::to_string(check().answer()));
  check().Check();  // closed: nothing to answer
  EXPECT_EQ(passes, 0);
  // Wrong answers before a close still count: closing does not buy new tries.
  OpenDirectly();
  Answer("1");
  Answer("1");
  ASSERT_TRUE(Tap("GrownUpCheckPanel/CloseButton"));
  OpenDirectly();
  Answer("1");
  EXPECT_TRUE(check().locked());
  EXPECT_EQ(passes, 0);
}

TEST_F(GrownUpCheckTest, AStartAgainDoesNotEndTheMinute) {
  OpenDirectly();
  for (int wrong = 0; wrong < 3; ++wrong) Answer("1");
  ASSERT_TRUE(check().locked());
  Pass(30);
  // The game quits and starts again: a new check, half the minute left.
  eng().Destroy(check().gameObject());
  Frames(1);
  OpenMainMenu();
  ASSERT_TRUE(game::GrownUpCheck::Instance);
  EXPECT_TRUE(check().locked());
  Pass(29);
  EXPECT_TRUE(check().locked());
  Pass(2);
  EXPECT_FALSE(check().locked());
  OpenDirectly();
  Answer(std::to_string(check().answer()));
  EXPECT_EQ(passes, 1);
}

TEST_F(GrownUpCheckTest, TheSeedAndAPlayersSettingsDoNotFixTheQuestion) {
  // A services.json setting without a script playing is ignored.
  services::Settings().grownUpCheck = {12, 7};
  std::set<int> answers;
  int settingsQuestions = 0;
  for (int i = 0; i < 6; ++i) {
    eng().random().Seed(3);  // the seed of every run of `--seed 3`
    OpenDirectly();
    answers.insert(check().answer());
    // 12 × 7 is also a question the check may draw by chance (1 in 720), so
    // only all six of them being it would show the setting obeyed.
    if (TextOf("GrownUpQuestionText") == "What is 12 × 7?") ++settingsQuestions;
    ASSERT_TRUE(Tap("GrownUpCheckPanel/CloseButton"));
  }
  EXPECT_LT(settingsQuestions, 6);
  // Six questions all alike would come once in about 10^16 runs.
  EXPECT_GT(answers.size(), 1u);
}

TEST_F(GrownUpCheckTest, OneCheckServesEverySceneAboveTheAdverts) {
  game::GrownUpCheck* first = &check();
  eng().LoadSceneNow("GamePlay");
  Frames(1);
  EXPECT_EQ(&check(), first);
  EXPECT_EQ(eng().FindAll("GrownUpCheck", true).size(), 1u);
  engine::GameObject& adverts = eng().persistentRoot().AddChild("Adverts");
  OpenDirectly();
  engine::GameObject& persistent = eng().persistentRoot();
  EXPECT_EQ(persistent.child(persistent.childCount() - 1), &check().gameObject());
  EXPECT_NE(&adverts, &check().gameObject());
  Answer(std::to_string(check().answer()));
  EXPECT_EQ(passes, 1);
}

}  // namespace
