// Every screen at a child's size, in every language: each thing a finger can
// tap is big enough for a finger, and a child who cannot read yet finds a
// picture beside the words of every button and popup.
#include "tests/support/child_size.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/content/language.h"
#include "scenes/kit.h"
#include "tests/game/gameplay_fixture.h"
#include "tests/support/words_on_keys.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using testing_support::CanvasSize;
using testing_support::kSmallestTappable;
using testing_support::Size;
using testing_support::TakesTaps;

bool IsPicture(const GameObject& g) {
  auto* image = g.GetComponent<ui::Image>();
  return image && !image->sprite.empty() && image->color.a > 0.2f;
}

// The words of an object's labels, its buttons' left out when `withButtons`
// is false.
bool CarriesWords(GameObject& g, bool withButtons) {
  bool words = false;
  g.Walk([&](GameObject& child) {
    if (!withButtons && &child != &g && child.parent()->GetComponent<ui::Button>()) return;
    if (auto* t = child.GetComponent<ui::Text>(); t && testing_support::HasWords(t->text))
      words = true;
  });
  return words;
}

// A picture in a popup that says what its words say: not its frame, shade
// or close button, nor the art of a button with words or the picture before
// them (those say the button's), nor in a popup within it.
bool HasItsOwnPicture(GameObject& popup) {
  bool found = false;
  std::function<void(GameObject&)> look = [&](GameObject& g) {
    for (size_t i = 0; i < g.childCount(); ++i) {
      GameObject& c = *g.child(i);
      if (c.name() == "Shade" || c.name() == "Frame" || c.name() == "CloseButton" ||
          c.GetComponent<scenes::Popup>())
        continue;
      const bool wordButton = c.GetComponent<ui::Button>() && CarriesWords(c, true);
      const bool buttonsIcon = c.name() == "Icon" && g.GetComponent<ui::Button>();
      found |= !wordButton && !buttonsIcon && IsPicture(c);
      look(c);
    }
  };
  look(popup);
  return found;
}

class ChildSizeTest : public GamePlayTest {
 protected:
  // Runs a check on every screen in every language; the screens of the game
  // proper are marked busy (they have many buttons and popups).
  void ForEveryScreen(const std::function<void(const std::string&, bool busy)>& check) {
    for (const std::string& language : game::Content::Get().strings().languages()) {
      game::ChooseLanguage(language);
      for (const char* scene : {"Consent", "Splash", "Loading", "MainMenu"}) {
        eng().LoadSceneNow(scene);
        Frames(1);
        check(scene, std::string(scene) == "MainMenu");
      }
      for (int mode : {game::ContestMode, game::DesignMode}) {
        OpenGamePlay(mode);
        check(mode == game::ContestMode ? "contest" : "design", true);
      }
    }
  }
  // Every object of the scene and of the persistent area, shown or hidden.
  void WalkAll(const std::function<void(GameObject&)>& fn) {
    root().Walk(fn);
    eng().persistentRoot().Walk(fn);
  }
};

TEST_F(ChildSizeTest, EverythingTappableIsBigEnoughForAFinger) {
  ForEveryScreen([this](const std::string& screen, bool busy) {
    int seen = 0;
    WalkAll([&](GameObject& g) {
      if (!TakesTaps(g)) return;
      ++seen;
      const Size s = CanvasSize(g, platform().graphics());
      EXPECT_GE(std::min(s.w, s.h), kSmallestTappable)
          << game::CurrentLanguage() << " " << g.Path() << " is " << s.w << " x " << s.h;
    });
    if (busy) {
      EXPECT_GT(seen, 20) << screen;
    }
  });
}

// A button with words shows a picture before them; a popup or notice with
// words shows a picture of its own that says the same.
TEST_F(ChildSizeTest, EveryButtonAndPopupWithWordsShowsAPicture) {
  ForEveryScreen([this](const std::string& screen, bool busy) {
    int buttons = 0, popups = 0;
    WalkAll([&](GameObject& g) {
      const std::string where = game::CurrentLanguage() + " " + g.Path();
      if (g.GetComponent<ui::Button>() && CarriesWords(g, true)) {
        ++buttons;
        bool picture = false;
        g.Walk([&](GameObject& c) { picture |= &c != &g && IsPicture(c); });
        EXPECT_TRUE(picture) << where << ": words without a picture";
        // A pill's picture comes before its words.
        GameObject* icon = g.Find("Icon");
        GameObject* words = g.Find("Text");
        if (icon && words && icon->parent() == &g && words->parent() == &g) {
          EXPECT_LT(icon->localPosition.x, words->localPosition.x) << where << ": words first";
        }
      }
      const bool notice = !g.GetComponent<ui::Text>() &&
                          (g.name().ends_with("Popup") || g.name().ends_with("Notice") ||
                           g.name().ends_with("Pause"));
      if ((g.GetComponent<scenes::Popup>() || notice) && CarriesWords(g, false)) {
        ++popups;
        EXPECT_TRUE(HasItsOwnPicture(g)) << where << ": words without a picture";
      }
    });
    if (busy) {
      EXPECT_GT(buttons, 2) << screen;
      EXPECT_GT(popups, 2) << screen;
    }
  });
}

// The words of a pill button sit on its face below the shine, and the
// buttons of one popup show their words at one size ("Renombrar" beside
// "Vestir"), in every language.
TEST_F(ChildSizeTest, ButtonWordsSitBelowTheShineAtOneSizePerPopup) {
  ForEveryScreen([this](const std::string& screen, bool busy) {
    int groups = 0;
    std::vector<scenes::Popup*> popups;
    WalkAll([&](GameObject& g) {
      if (auto* p = g.GetComponent<scenes::Popup>()) popups.push_back(p);
    });
    for (scenes::Popup* popup : popups) {
      // Shown, with what it lies in, as when it opens.
      std::vector<std::pair<GameObject*, bool>> chain;
      for (GameObject* at = &popup->gameObject(); at; at = at->parent())
        chain.emplace_back(at, at->activeSelf());
      for (auto& [g, was] : chain) g->SetActive(true);
      std::vector<float> sizes;
      for (const auto& ref : *popup->buttonWords) {
        ui::Text* words = ref.get();
        if (!words || !words->gameObject().activeInHierarchy()) continue;
        ui::Text::Placement p = words->Place(platform().graphics());
        ASSERT_TRUE(p.block.texture) << words->gameObject().Path();
        sizes.push_back(p.drawnSize);
        GameObject& button = *words->gameObject().parent();
        const Size art = CanvasSize(button, platform().graphics());
        const float shineBottom = art.h / 2 - 0.2f * art.h;  // the shine's lower edge
        EXPECT_LE(words->gameObject().localPosition.y + p.top, shineBottom + 0.5f)
            << game::CurrentLanguage() << " " << button.Path() << ": words on the shine";
      }
      for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->first->SetActive(it->second);
      if (sizes.size() < 2) continue;
      ++groups;
      const auto [low, high] = std::minmax_element(sizes.begin(), sizes.end());
      EXPECT_LT(*high - *low, 0.5f) << game::CurrentLanguage() << " " << popup->gameObject().Path()
                                    << ": words at " << *low << " and " << *high;
    }
    if (busy) {
      EXPECT_GT(groups, 0) << screen;
    }
  });
}

// A buy button shows what it is paid with, coins or gems.
TEST_F(ChildSizeTest, ABuyButtonShowsWhatItIsPaidWith) {
  auto check = [this](const char* path, const char* art) {
    auto found = eng().FindAll(path, true);
    ASSERT_EQ(found.size(), 1u) << path;
    EXPECT_EQ(found.front()->GetComponent<ui::Image>()->sprite, scenes::Art(art)) << path;
  };
  OpenGamePlay(game::ContestMode);
  check("ItemUnlockWithCoinOrVideoPopup/BuyButton/Icon", "coin");
  check("ItemUnlockWithGemsOrVideoPopup/BuyButton/Icon", "gem");
  eng().LoadSceneNow("MainMenu");
  Frames(1);
  check("GetCoinWihGems/ConfirmButton/Icon", "gem");
}

}  // namespace
