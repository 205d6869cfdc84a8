// Every label of every screen, holding the longest text it can be given,
// stays inside its box at a size a child can still read.
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/contest/vs_anim_play.h"
#include "tests/game/gameplay_fixture.h"

namespace {
namespace ui = engine::ui;

// Below this (canvas units) a label is too small to read on a phone.
constexpr float kSmallestReadable = 24;

class LabelFitTest : public GamePlayTest {
 protected:
  // The longest texts of the labels whose text changes while playing; the
  // others are checked with the text they are built with.
  std::map<std::string, std::string> Longest() const {
    std::string name;
    for (int i = 0; i < game::VsAnimPlay::kNameCount; ++i) {
      std::string n(game::VsAnimPlay::NameText(static_cast<game::VsAnimPlay::Name>(i)));
      if (n.size() > name.size()) name = n;
    }
    const std::string most = std::to_string(INT32_MAX);
    return {{"CoinsText", most},
            {"GemsText", most},
            {"PriceText", most},
            {"MultipliedText", most},
            {"Price", "99999"},
            {"PlayerScoreText", "100"},
            {"OpponentScoreText", "100"},
            {"PlayerNameText", name},
            {"OpponentNameText", name},
            // The score explained: a group is worth 35 at most, a category 6.
            {"PlayerPoints", "You: 35"},
            {"OpponentPoints", name + ": 35"},
            {"Gain", "+6"},
            {"Tip", "Everything scored. Wonderful!"}};
  }

  // Checks every label under the scene, shown or hidden.
  void CheckLabels(const std::string& scene) {
    auto longest = Longest();
    auto labels = root().GetComponentsInChildren<ui::Text>(true);
    ASSERT_FALSE(labels.empty()) << scene;
    for (ui::Text* label : labels) {
      engine::GameObject& g = label->gameObject();
      if (auto it = longest.find(g.name()); it != longest.end()) label->text = it->second;
      if (label->text.empty()) continue;
      const ui::Rect* rect = g.GetComponent<ui::Rect>();
      ASSERT_TRUE(rect) << g.Path();
      ui::Text::Placement p = label->Place(platform().graphics());
      ASSERT_TRUE(p.block.texture) << g.Path();
      const float slack = 0.5f;  // rounding to whole pixels
      EXPECT_GE(p.left, rect->left() - slack) << g.Path() << " \"" << label->text << "\"";
      EXPECT_LE(p.right, rect->right() + slack) << g.Path() << " \"" << label->text << "\"";
      EXPECT_GE(p.bottom, rect->bottom() - slack) << g.Path() << " \"" << label->text << "\"";
      EXPECT_LE(p.top, rect->top() + slack) << g.Path() << " \"" << label->text << "\"";
      EXPECT_GE(p.drawnSize, std::min(label->fontSize, kSmallestReadable))
          << g.Path() << " \"" << label->text << "\" is shrunk too far: its box is too small";
    }
  }
};

TEST_F(LabelFitTest, EveryLabelOfEveryScreenFitsItsBox) {
  for (const char* scene : {"Consent", "Splash", "MainMenu", "Loading"}) {
    eng().LoadSceneNow(scene);
    Frames(1);
    CheckLabels(scene);
  }
  for (int mode : {game::ContestMode, game::DesignMode}) {
    OpenGamePlay(mode);
    CheckLabels("GamePlay");
  }
}

}  // namespace
