// The dice and the doll's undo and redo on the real gameplay screen.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "game/dressup/dice.h"
#include "game/dressup/doll.h"
#include "game/dressup/doll_history.h"
#include "tests/game/gameplay_fixture.h"

namespace {

// What a doll draws, one line a picture, readable in a failure.
std::string Describe(const std::vector<game::DrawnPicture>& drawing) {
  std::string out;
  for (const auto& p : drawing) {
    char colour[64];
    std::snprintf(colour, sizeof colour, " (%.2f %.2f %.2f %.2f)", p.colour.r, p.colour.g,
                  p.colour.b, p.colour.a);
    out += p.slot + ": " + p.sprite.path + colour + "\n";
  }
  return out;
}

std::string Describe(const game::DollLook& look) {
  std::string out;
  for (const auto& part : look.parts) out += (part.shown ? "+" : "-") + part.picture.path + "\n";
  for (int cat = 0; cat < game::kCategoryCount; ++cat)
    out += std::string(game::kCategoryNames[cat]) + " flag " +
           std::to_string(look.scoreFlags[cat]) + " worn " + std::to_string(look.recordWorn[cat]) +
           " index " + std::to_string(look.recordIndex[cat]) + "\n";
  return out;
}

class DiceAndUndoTest : public GamePlayTest {
 protected:
  std::string Drawing() {
    dress().life->Rest();  // what she wears, not the face she pulls at a tap
    auto drawing = game::DollDrawing(*screen().character);
    if (auto* bg = dress().bg.get()) drawing.push_back({"bg", bg->sprite, bg->color});
    return Describe(drawing);
  }
  std::string Look() { return Describe(game::DollLook::Capture(dress())); }
  bool SlotShown(C category) { return dress().SlotObject(Cat(category))->activeSelf(); }
  // Puts item i on as a player does: the category's tab (the category bar
  // may need scrolling to reach it), then a tap on the item.
  void TapOn(C category, int i) {
    dress().SelectedCatagory(Cat(category));
    TapItem(Cat(category), i);
  }
  void TapReset() {
    ASSERT_TRUE(Tap("ResetButton"));
    ASSERT_TRUE(Tap("ResetItemsPopup/ConfirmButton"));
  }
};

TEST_F(DiceAndUndoTest, DiceObeysTheDressingRulesAndDressesAsTapsWould) {
  int shirts = 0, frocks = 0, extras = 0, colours = 0;
  for (int mode : {game::ContestMode, game::DesignMode}) {
    OpenGamePlay(mode);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE("mode " + std::to_string(mode) + " seed " + std::to_string(seed));
      eng().random().Seed(seed);
      const std::vector<game::DicePick> picks = game::RollDice(dress(), eng().random());
      Frames(1);
      std::map<C, int> picked;
      for (const game::DicePick& p : picks) {
        EXPECT_FALSE(Item(Cat(p.category), p.index).isLocked)
            << game::kCategoryNames[Cat(p.category)];
        EXPECT_TRUE(picked.emplace(p.category, p.index).second) << "twice: " << Cat(p.category);
      }
      // A whole face, and a frock or a shirt with trousers.
      for (C face : {C::skin, C::eyes, C::mouth, C::hair})
        EXPECT_TRUE(picked.count(face)) << Cat(face);
      for (C face : {C::eyes, C::mouth, C::hair}) EXPECT_TRUE(SlotShown(face)) << Cat(face);
      ASSERT_NE(SlotShown(C::frock), SlotShown(C::shirt));
      EXPECT_NE(picked.count(C::frock), picked.count(C::shirt));
      if (SlotShown(C::shirt)) {
        EXPECT_TRUE(SlotShown(C::pant) && picked.count(C::pant));
      }
      shirts += SlotShown(C::shirt);
      frocks += SlotShown(C::frock);
      // What is shown and not drawn by the dice is the bare look's.
      for (int cat = 1; cat < game::kCategoryCount; ++cat) {
        const C c = static_cast<C>(cat);
        if (picked.count(c) || c == C::bg || c == C::pant) continue;
        const bool bare = c == C::eyes || c == C::mouth || c == C::hair || c == C::frock;
        EXPECT_EQ(SlotShown(c), bare && c != C::frock) << game::kCategoryNames[cat];
      }
      extras += static_cast<int>(picks.size());
      EXPECT_EQ(dress().selectedItem, C::skin);  // the open tab stays open

      // The same picks tapped by hand from a reset give the same doll,
      // record and score flags.
      const auto diced = Drawing();
      const std::string dicedLook = Look();
      TapReset();
      int coloured = 0;
      for (const game::DicePick& p : picks) TapOn(p.category, p.index);
      for (const game::DicePick& p : picks) {
        if (p.colour < 0) continue;
        dress().SelectedCatagory(Cat(p.category));
        EXPECT_TRUE(dress().Recolour(p.colour, false));
        ++coloured;
      }
      colours += coloured;
      EXPECT_EQ(Drawing(), diced);
      EXPECT_EQ(Look(), dicedLook);
      dress().SelectedCatagory(Cat(C::skin));
    }
  }
  EXPECT_GT(shirts, 5);  // both garments come up over the seeds
  EXPECT_GT(frocks, 5);
  EXPECT_GT(extras, 40 * 6);  // and more than the face and the garment
  EXPECT_GT(colours, 40);     // and the dice rolls colours too
}

TEST_F(DiceAndUndoTest, DiceNeverDrawsALockedItem) {
  OpenGamePlay(game::ContestMode);
  // Only hair 3 unlocked: every roll gives it.
  auto& hair = *dress().ItemList(Cat(C::hair));
  for (size_t i = 0; i < hair.size(); ++i) hair[i]->isLocked = i != 3;
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    eng().random().Seed(seed);
    for (const game::DicePick& p : game::RollDice(dress(), eng().random()))
      if (p.category == C::hair) {
        EXPECT_EQ(p.index, 3);
      }
  }
  // Nothing unlocked: hair is left out and the bare look's hair stays.
  for (auto& item : hair) item->isLocked = true;
  for (const game::DicePick& p : game::RollDice(dress(), eng().random()))
    EXPECT_NE(p.category, C::hair);
  EXPECT_TRUE(SlotShown(C::hair));
}

// Undo and redo by the screen's buttons over a sequence of changes. Each
// step names the look it must leave (a new name records a new look).
TEST_F(DiceAndUndoTest, UndoAndRedoWalkBackAndForthThroughEveryChange) {
  OpenGamePlay(game::ContestMode);
  std::map<std::string, std::string> looks;
  looks["start"] = Drawing();
  const int coinsBefore = data().Coins;
  struct Step {
    const char* action;
    C category;
    int index;
    const char* look;
  };
  const Step steps[] = {
      {"tap", C::hair, 1, "hair"},
      {"tap", C::frock, 1, "frock"},
      {"colour", C::frock, 7, "blue frock"},  // a colour change is one step
      {"tap", C::skin, 1, "tint"},
      {"takeoff", C::frock, 0, "frock off"},
      {"reset", C::skin, 0, "reset"},
      {"undo", C::skin, 0, "frock off"},  // undo after a reset brings the look back
      {"undo", C::skin, 0, "tint"},
      {"buy", C::blushon, 2, "tint"},  // a purchase changes no look
      {"undo", C::skin, 0, "blue frock"},
      {"redo", C::skin, 0, "tint"},
      {"redo", C::skin, 0, "frock off"},
      {"redo", C::skin, 0, "reset"},
      {"redo", C::skin, 0, "reset"},  // nothing more to redo
      {"undo", C::skin, 0, "frock off"},
      {"tap", C::coat, 1, "coat"},  // a new change forgets the redo
      {"redo", C::skin, 0, "coat"},
      {"dice", C::skin, 0, "dice"},
      {"undo", C::skin, 0, "coat"},
      {"redo", C::skin, 0, "dice"},
      {"undo", C::skin, 0, "coat"},
      {"undo", C::skin, 0, "frock off"},
      {"undo", C::skin, 0, "tint"},
      {"undo", C::skin, 0, "blue frock"},
      {"undo", C::skin, 0, "frock"},
      {"undo", C::skin, 0, "hair"},
      {"undo", C::skin, 0, "start"},
      {"undo", C::skin, 0, "start"},  // nothing more to undo
  };
  for (const Step& s : steps) {
    const std::string action = s.action;
    SCOPED_TRACE(action + " then " + s.look);
    if (action == "tap") {
      TapOn(s.category, s.index);
    } else if (action == "takeoff") {
      dress().SelectedCatagory(Cat(s.category));
      ASSERT_TRUE(Tap("TakeOffButton"));
    } else if (action == "reset") {
      TapReset();
    } else if (action == "buy") {
      TapOn(s.category, s.index);
      ASSERT_TRUE(Tap("ItemUnlockWithCoinOrVideoPopup/BuyButton"));
    } else if (action == "colour") {
      dress().SelectedCatagory(Cat(s.category));
      ASSERT_TRUE(dress().Recolour(s.index, false));
    } else if (action == "dice") {
      ASSERT_TRUE(Tap("DiceButton"));
    } else {
      ASSERT_TRUE(Tap(action == "undo" ? "UndoButton" : "RedoButton"));
    }
    Frames(1);
    auto [it, isNew] = looks.emplace(s.look, Drawing());
    if (!isNew) {
      EXPECT_EQ(Drawing(), it->second);
    }
  }
  EXPECT_NE(looks["blue frock"], looks["frock"]);
  EXPECT_EQ(record().ColourOf(Cat(C::frock)), game::ItemColour{});  // undone with the look
  // The purchase stands: the item stays unlocked and paid for.
  EXPECT_FALSE(Item(Cat(C::blushon), 2).isLocked);
  EXPECT_EQ(data().Coins, coinsBefore - Item(Cat(C::blushon), 2).requiredCoins);
  EXPECT_FALSE(data().DressUpElements.blushon[2]);
}

TEST_F(DiceAndUndoTest, UndoRestoresTheScoreFlagsAndTheRecordAndKeepsThirtySteps) {
  OpenGamePlay(game::DesignMode);
  const std::string start = Look();
  TapOn(C::shirt, 1);
  EXPECT_TRUE(record().shirtTrue);
  ASSERT_TRUE(Tap("UndoButton"));
  EXPECT_FALSE(record().shirtTrue);
  EXPECT_EQ(Look(), start);

  OpenGamePlay(game::ContestMode);
  TapOn(C::shirt, 1);
  EXPECT_EQ(sheet().shirtScore, 1);
  ASSERT_TRUE(Tap("UndoButton"));
  EXPECT_EQ(sheet().shirtScore, 0);
  EXPECT_EQ(sheet().frockScore, 0);

  // Forty changes, then undo until nothing is left: thirty come back.
  for (int k = 0; k < 40; ++k) TapOn(C::hair, 1 + k % 2);
  int undone = 0;
  while (game::DollHistory::Instance->Undo() && undone < 100) ++undone;
  EXPECT_EQ(undone, static_cast<int>(game::DollHistory::kMaxSteps));
}

}  // namespace
