#pragma once
// Undo and redo of what the player's doll wears. The history compares the
// doll's look once a frame with the one it last saw, so every change counts
// as one step whatever made it (a tap on an item, the take-off button, a skin
// tone, the dice, the reset, a saved look opened for editing), and nothing
// else does: buying or unlocking an item changes no look and is never undone.
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/sprite.h"
#include "game/state/dress_up_selected_item.h"
#include "game/state/item_colour.h"

namespace game {

class DressUp;

// What one doll wears: every slot, sleeve, leg and the trousers picture
// (shown or not, and their picture), the body's tint, the player's contest
// score flags and the worn items and their colours of the working outfit record.
struct DollLook {
  struct Part {
    bool shown = false;
    engine::ui::Sprite picture;
    friend bool operator==(const Part&, const Part&) = default;
  };
  std::vector<Part> parts;
  std::vector<engine::Color> bodyColours;
  std::array<int32_t, kCategoryCount> scoreFlags{};
  std::array<int32_t, kCategoryCount> recordIndex{};
  std::array<bool, kCategoryCount> recordWorn{};
  std::array<ItemColour, kCategoryCount> recordColours{};
  friend bool operator==(const DollLook&, const DollLook&) = default;

  static DollLook Capture(const DressUp& dress);
  // Puts the look back on the doll, the flags and the record.
  void Apply(DressUp& dress) const;
};

class DollHistory : public engine::Component {
 public:
  static inline engine::Ref<DollHistory> Instance;
  static constexpr size_t kMaxSteps = 30;
  engine::Ref<DressUp> dressup;  // the doll whose looks it keeps

  void Awake() override { Instance = this; }
  void Update() override { Notice(); }

  // Takes in a change of the look since the last call as one step; the
  // oldest step goes past kMaxSteps, and a new change forgets what redo had.
  void Notice();
  // Puts the look before the last step back (or the one undone last); false
  // when there is none.
  bool Undo();
  bool Redo();
  bool CanUndo() const { return !past_.empty(); }
  bool CanRedo() const { return !future_.empty(); }

 private:
  bool Step(std::deque<DollLook>& from, std::deque<DollLook>& to);
  std::optional<DollLook> current_;
  std::deque<DollLook> past_, future_;
};

}  // namespace game
