#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/archives/outfit.h"
#include "game/dressup/doll.h"

namespace game {

// Draws a saved character onto a small doll: an archive list entry (drawn
// once, at its first frame) or the entry popup's preview (`isPopup`, drawn
// only on demand). Its slots and pictures are the DollSlots and ItemSprites
// fields.
class ArchivesDressing : public engine::Component, public DollSlots, public ItemSprites {
 public:
  bool isPopup = false;
  int32_t CharacterNo = 0;  // the record an entry draws at its first frame
  engine::Ref<engine::ui::Text> nameOfArchive;
  engine::Ref<engine::GameObject> character;  // the doll's root; its scale carries the facing
  std::vector<engine::Ref<engine::ui::Image>> bodyParts;
  engine::Ref<engine::ui::Image> bgColor;  // the background tint layer

  // A list entry not drawn yet reloads the save and draws record
  // `CharacterNo` as a new entry.
  void Start() override;
  // Draws record `CharacterNo` as a new entry, from the state loaded: the
  // archive list draws an entry so as it builds it, in the frame it shows it.
  void DrawCreated();
  // Redraws record `CharacterNo` (the argument) when it exists.
  void SetDressing(int CharacterNo);

 private:
  void Draw(int characterNo, OutfitVariant variant);

  bool drawn_ = false;
};

}  // namespace game
