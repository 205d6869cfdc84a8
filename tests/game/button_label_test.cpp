// The words on a button stay on the button's picture as it is drawn, clear
// of its rounded ends, top and bottom, on every screen and in every language: a wide button
// whose box is wider than its picture draws the picture narrower than the box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/content/language.h"
#include "tests/game/gameplay_fixture.h"

namespace {
namespace ui = engine::ui;

// The share of a pill-shaped picture's width, and of its height, its words
// may take.
constexpr float kMostOfTheWidth = 0.75f;
constexpr float kMostOfTheHeight = 0.6f;

class ButtonLabelTest : public GamePlayTest {
 protected:
  // Checks every labelled button with a picture under the scene.
  void CheckButtons(const std::string& scene) {
    int checked = 0;
    for (ui::Button* button : root().GetComponentsInChildren<ui::Button>(true)) {
      engine::GameObject& g = button->gameObject();
      const ui::Image* art = g.GetComponent<ui::Image>();
      engine::GameObject* words = g.Find("Text");
      const ui::Rect* rect = g.GetComponent<ui::Rect>();
      if (!art || art->sprite.path.empty() || !art->preserveAspect || !words || !rect) continue;
      ui::Text* label = words->GetComponent<ui::Text>();
      if (!label || label->text.empty()) continue;
      engine::Vec2 picture = platform().graphics().PictureSize(art->sprite.path);
      ASSERT_GT(picture.y, 0) << g.Path();
      const float aspect = picture.x / picture.y;
      const float drawnWidth = std::min(rect->size.x, rect->size.y * aspect);
      const float drawnHeight = std::min(rect->size.y, rect->size.x / aspect);
      ui::Text::Placement p = label->Place(platform().graphics());
      const std::string where =
          game::CurrentLanguage() + " " + g.Path() + " \"" + label->text + "\"";
      EXPECT_LE(p.right - p.left, kMostOfTheWidth * drawnWidth)
          << where << " runs onto the button's rounded ends";
      EXPECT_LE(p.top - p.bottom, kMostOfTheHeight * drawnHeight)
          << where << " fills the button from top to bottom";
      ++checked;
    }
    EXPECT_GT(checked, 0) << scene;
  }
};

TEST_F(ButtonLabelTest, EveryButtonsWordsStayOnItsPictureInEveryLanguage) {
  for (const std::string& language : game::Content::Get().strings().languages()) {
    game::ChooseLanguage(language);
    for (const char* scene : {"MainMenu"}) {
      eng().LoadSceneNow(scene);
      Frames(1);
      CheckButtons(scene);
    }
    for (int mode : {game::ContestMode, game::DesignMode}) {
      OpenGamePlay(mode);
      CheckButtons("GamePlay");
    }
  }
}

// An item's price lies across the frame's edge, so its digits stand on a tag
// of their own, whole.
TEST_F(ButtonLabelTest, EveryPriceStandsOnItsTag) {
  OpenGamePlay(game::ContestMode);
  int prices = 0;
  for (ui::Text* label : root().GetComponentsInChildren<ui::Text>(true)) {
    engine::GameObject& g = label->gameObject();
    if (g.name() != "Price") continue;
    ++prices;
    engine::GameObject* tag = g.parent() ? g.parent()->Find("PriceTag") : nullptr;
    ASSERT_TRUE(tag) << g.Path() << " has no tag";
    const ui::Rect* box = tag->GetComponent<ui::Rect>();
    ui::Text::Placement p = label->Place(platform().graphics());
    const engine::Vec3 at = g.localPosition - tag->localPosition;
    EXPECT_GE(at.x + p.left, box->left()) << g.Path();
    EXPECT_LE(at.x + p.right, box->right()) << g.Path();
    EXPECT_GE(at.y + p.bottom, box->bottom()) << g.Path();
    EXPECT_LE(at.y + p.top, box->top()) << g.Path();
  }
  EXPECT_GT(prices, 20);
}

}  // namespace
