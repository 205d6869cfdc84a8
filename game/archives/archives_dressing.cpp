/*
 * Draws a saved record's name, tint and outfit onto a small doll. First drawings and redraws both
 * go through Draw, which checks the index and hands the outfit to DrawOutfit, the variant deciding
 * how unworn items are treated. An entry the list has drawn before Start runs skips the reload
 * there.
 */
#include "game/archives/archives_dressing.h"

#include <cmath>

#include "engine/core/engine.h"
#include "game/content/language.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"

namespace game {

namespace {
constexpr float kFlipSeconds = 0.05f;
}

void ArchivesDressing::Start() {
  if (drawn_) return;
  ReloadGame();
  if (!isPopup) DrawCreated();
}

void ArchivesDressing::DrawCreated() {
  // Set even when nothing can be drawn, so a later Start neither reloads nor draws again.
  drawn_ = true;
  SaveData* data = SaveData::Instance.get();
  if (data && data->isCharacterAvailable) Draw(CharacterNo, OutfitVariant::Creation);
}

void ArchivesDressing::SetDressing(int characterNo) {
  SaveData* data = SaveData::Instance.get();
  if (data && data->isCharacterAvailable) Draw(characterNo, OutfitVariant::Redraw);
}

void ArchivesDressing::Draw(int characterNo, OutfitVariant variant) {
  SaveData* data = SaveData::Instance.get();
  if (!data || characterNo < 0 || characterNo >= static_cast<int>(data->Characters.size())) return;
  CharacterElements* record = data->Characters[characterNo].get();
  if (!record) return;
  if (variant == OutfitVariant::Creation && record->isCharacterFlip)
    if (engine::GameObject* doll = character.get()) {
      engine::Vec3 s = doll->localScale;
      // The absolute value keeps repeated drawings from flipping back: x of 1 or -1 ends at -1.
      engine::Engine::Current().tweens().Scale(*doll, {-std::fabs(s.x), s.y, s.z}, kFlipSeconds);
    }
  if (!record->nameAvailableTrue) record->archiveName = "Name";
  // An unnamed character keeps "Name" in the save and reads as "Look k" in
  // the language the game shows, k its place in the list.
  if (engine::ui::Text* label = nameOfArchive.get())
    ShowWords(*label, record->nameAvailableTrue
                          ? Words(record->archiveName)
                          : Say("design.look").With("number", characterNo + 1));
  if (record->bgColorTrue)
    if (engine::ui::Image* tint = bgColor.get()) tint->color = record->bgcolor;
  // No copy target is passed, so drawing here leaves the working record's worn items alone.
  DrawOutfit(*record, *this, *this, bodyParts, variant);
}

}  // namespace game
