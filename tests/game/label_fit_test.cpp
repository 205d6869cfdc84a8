// Every label of every screen, holding the longest text it can be given,
// stays inside its box at a size a child can still read, in every language.
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/content/language.h"
#include "game/contest/fashion_show.h"
#include "game/contest/vs_anim_play.h"
#include "game/grownups/grown_up_check.h"
#include "scenes/kit.h"
#include "tests/game/gameplay_fixture.h"
#include "tests/support/words_on_keys.h"

namespace {
namespace ui = engine::ui;

class LabelFitTest : public GamePlayTest {
 protected:
  // The longest of some words in the current language.
  static std::string LongestOf(const std::vector<game::Words>& choices) {
    std::string longest;
    for (const game::Words& w : choices)
      if (std::string t = w.Text(); t.size() > longest.size()) longest = t;
    return longest;
  }

  // The longest texts of the labels whose text changes while playing, by
  // name or by parent and name; the others are checked with the text they
  // are built with.
  std::map<std::string, std::string> Longest() const {
    std::string name;
    for (int i = 0; i < game::VsAnimPlay::kNameCount; ++i) {
      std::string n(game::VsAnimPlay::NameText(static_cast<game::VsAnimPlay::Name>(i)));
      if (n.size() > name.size()) name = n;
    }
    const std::string most = std::to_string(INT32_MAX);
    return {
        {"CoinsText", most},
        {"GemsText", most},
        {"PriceText", most},
        {"MultipliedText", most},
        {"Price", "99999"},
        {"PlayerScoreText", "100"},
        {"OpponentScoreText", "100"},
        {"PlayerNameText", name},
        {"OpponentNameText", name},
        // The score explained: a group is worth 35 at most, a category 6.
        {"PlayerPoints", game::Say("score.you").With("points", 35).Text()},
        {"OpponentPoints", game::Say("score.them").With("name", name).With("points", 35).Text()},
        {"Gain", "+6"},
        {"Tip", LongestOf(Tips())},
        // The grown-up check's widest question has two wide numbers.
        {"GrownUpQuestionText",
         game::Say("grownup.question").With("first", 88).With("second", 8).Text()},
        {"GrownUpMessageText", LongestOf({game::Say("grownup.message"), game::Say("grownup.wrong"),
                                          game::Say("grownup.locked")})},
        {"PurchaseResultText",
         LongestOf({game::Say("purchase.approved").With("gems", 400), game::Say("purchase.pending"),
                    game::Say("purchase.declined"), game::Say("purchase.cancelled"),
                    game::Say("purchase.failed"), game::Say("purchase.offline")})},
        {"InfoPopup/MessageText", game::Say("daily.unlock_on").With("day", 7).Text()},
        {"DayText", game::Say("daily.day").With("day", 7).Text()},
        {"StatusText", LongestOf({game::Say("daily.reward"), game::Words("23:59:59")})},
        // The collection book: its pages' titles, counts and milestones.
        {"PageTitleText", LongestOf(BookPageTitles())},
        {"PageNameText", LongestOf(BookPageTitles())},
        {"PageCountText", game::Say("book.count").With("have", 999).With("total", 999).Text()},
        {"CoverCountText", game::Say("book.count").With("have", 9999).With("total", 9999).Text()},
        {"Sticker0/Number", "100"},
        // A show: its themes' words, the judges' sentences, the ribbons.
        {"ThemeNameText", LongestOf(ThemeWords(&game::Theme::name))},
        {"ThemeHintText", LongestOf(ThemeWords(&game::Theme::hint))},
        {"ReasonText", LongestOf(JudgeSentences())},
        {"BestRibbonText", LongestOf(RibbonWords("show.best."))},
        {"ShowRibbonText", LongestOf(RibbonWords("show.won."))},
        {"StarsText", game::StarsLine(game::kMostStars).Text()},
        {"RivalNameText", LongestOf({game::Words(name), game::Say("contest.you")})},
        {"PrizeText", game::Say("show.prize").With("coins", game::kPrizes[0].coins).Text()}};
  }

  static std::vector<game::Words> BookPageTitles() {
    std::vector<game::Words> titles;
    for (const auto& name : game::kCategoryNames)
      titles.push_back(game::Words::Key("book.page." + std::string(name)));
    for (const char* page : {"looks", "contests", "ribbons", "days"})
      titles.push_back(game::Words::Key(std::string("book.page.") + page));
    return titles;
  }

  static std::vector<game::Words> ThemeWords(std::string game::Theme::*field) {
    std::vector<game::Words> words;
    for (const game::Theme& theme : game::Content::Get().themes())
      words.push_back(game::Words::Key(theme.*field));
    return words;
  }
  static std::vector<game::Words> JudgeSentences() {
    std::vector<game::Words> words = ThemeWords(&game::Theme::praise);
    for (const game::Words& tip : ThemeWords(&game::Theme::tip)) words.push_back(tip);
    for (const auto& [key, text] : game::Content::Get().strings().Texts("en"))
      if (key.rfind("judge.", 0) == 0) words.push_back(game::Words::Key(key));
    return words;
  }
  // The words of the ribbons' keys that start so ("show.won.").
  static std::vector<game::Words> RibbonWords(const std::string& prefix) {
    std::vector<game::Words> words;
    for (const auto& [key, text] : game::Content::Get().strings().Texts("en"))
      if (key.rfind(prefix, 0) == 0) words.push_back(game::Words::Key(key));
    return words;
  }

  static std::vector<game::Words> Tips() {
    std::vector<game::Words> tips = {game::Say("score.all")};
    for (const char* key :
         {"skin", "blushon", "eyes", "mouth", "hair", "frock", "shirt", "pant", "coat", "socks",
          "shoes", "bag", "glasses", "hairband", "puppet", "wings", "tail", "bg"})
      tips.push_back(game::Words::Key(std::string("score.tip.") + key).With("points", 6));
    return tips;
  }

  // Every label of the scene and of the grown-up check over it, shown or hidden.
  std::vector<ui::Text*> ScreenLabels() {
    auto labels = root().GetComponentsInChildren<ui::Text>(true);
    if (auto* check = game::GrownUpCheck::Instance.get())
      for (ui::Text* t : check->gameObject().GetComponentsInChildren<ui::Text>(true))
        labels.push_back(t);
    return labels;
  }

  // Checks every label of the screen, shown or hidden.
  void CheckLabels(const std::string& scene) {
    auto longest = Longest();
    auto labels = ScreenLabels();
    ASSERT_FALSE(labels.empty()) << scene;
    for (ui::Text* label : labels) {
      engine::GameObject& g = label->gameObject();
      const std::string parentAndName = (g.parent() ? g.parent()->name() + "/" : "") + g.name();
      if (auto it = longest.find(parentAndName); it != longest.end())
        label->text = it->second;
      else if (auto named = longest.find(g.name()); named != longest.end())
        label->text = named->second;
      if (label->text.empty()) continue;
      const ui::Rect* rect = g.GetComponent<ui::Rect>();
      ASSERT_TRUE(rect) << g.Path();
      ui::Text::Placement p = label->Place(platform().graphics());
      ASSERT_TRUE(p.block.texture) << g.Path();
      const float slack = 0.5f;  // rounding to whole pixels
      const std::string where = game::CurrentLanguage() + " " + g.Path();
      EXPECT_GE(p.left, rect->left() - slack) << where << " \"" << label->text << "\"";
      EXPECT_LE(p.right, rect->right() + slack) << where << " \"" << label->text << "\"";
      EXPECT_GE(p.bottom, rect->bottom() - slack) << where << " \"" << label->text << "\"";
      EXPECT_LE(p.top, rect->top() + slack) << where << " \"" << label->text << "\"";
      EXPECT_GE(p.drawnSize, scenes::kSmallestText - slack)
          << where << " \"" << label->text << "\" is too small to read";
      EXPECT_FALSE(p.cut) << where << " \"" << label->text << "\" is cut: its box is too small";
    }
  }
};

TEST_F(LabelFitTest, EveryLabelOfEveryScreenFitsItsBoxInEveryLanguage) {
  for (const std::string& language : game::Content::Get().strings().languages()) {
    game::ChooseLanguage(language);
    ASSERT_EQ(game::CurrentLanguage(), language);
    // The first loading screen ("Splash") has no text: its title is the logo.
    for (const char* scene : {"Consent", "MainMenu", "Loading"}) {
      eng().LoadSceneNow(scene);
      Frames(1);
      CheckLabels(scene);
    }
    for (int mode : {game::ContestMode, game::DesignMode}) {
      OpenGamePlay(mode);
      CheckLabels("GamePlay");
    }
  }
}

// A name far too long for any box (the player types what she likes) stops
// shrinking at the smallest readable size, and its end gives way to "…"
// inside the box, on every label of every screen.
TEST_F(LabelFitTest, ATextThatCannotFitStopsAtTheSmallestSizeAndIsCut) {
  std::string name;
  for (int i = 0; i < 60; ++i) name += "Wilhelmina ";
  auto check = [&](const std::string& scene) {
    int cut = 0;
    for (ui::Text* label : root().GetComponentsInChildren<ui::Text>(true)) {
      label->text = name;
      const ui::Rect* rect = label->gameObject().GetComponent<ui::Rect>();
      ASSERT_TRUE(rect);
      ui::Text::Placement p = label->Place(platform().graphics());
      const std::string where = scene + " " + label->gameObject().Path();
      ASSERT_TRUE(p.block.texture) << where;
      EXPECT_NEAR(p.drawnSize, scenes::kSmallestText, 0.5f) << where;
      EXPECT_TRUE(p.cut) << where;
      EXPECT_LE(p.right - p.left, rect->size.x + 0.5f) << where;
      EXPECT_LE(p.top - p.bottom, rect->size.y + 0.5f) << where;
      cut += p.cut;
    }
    EXPECT_GT(cut, 10) << scene;
  };
  eng().LoadSceneNow("MainMenu");
  Frames(1);
  check("MainMenu");
  OpenGamePlay(game::DesignMode);
  check("GamePlay");
}

// A label with words on it that is on no key of the strings table would stay
// in English in every language; names are the only words shown as they are.
TEST_F(LabelFitTest, EveryLabelWithWordsIsOnAKeyOfTheStringsTable) {
  auto check = [this](const std::string& scene) {
    for (ui::Text* label : ScreenLabels()) {
      if (!testing_support::HasWords(label->text)) continue;
      EXPECT_TRUE(testing_support::OnAKey(*label))
          << scene << ": " << label->gameObject().Path() << " \"" << label->text << "\"";
    }
  };
  for (const char* scene : {"Consent", "Splash", "MainMenu", "Loading"}) {
    eng().LoadSceneNow(scene);
    Frames(1);
    check(scene);
  }
  for (int mode : {game::ContestMode, game::DesignMode}) {
    OpenGamePlay(mode);
    check("GamePlay");
  }
}

}  // namespace
