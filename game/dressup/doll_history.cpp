/*
 * Keeps the undo and redo steps of the player's doll as whole snapshots rather than as a list of
 * edits. Each frame a fresh snapshot is compared with the current one, and a difference moves the
 * current one to the past and empties the future. Undo and redo share one routine that shifts
 * snapshots between the two queues and writes the chosen one back to the doll, the score flags and
 * the outfit record. Capturing and applying both walk the same object list, so a part is matched
 * by its position alone.
 */
#include "game/dressup/doll_history.h"

#include "game/dressup/dress_up.h"
#include "game/dressup/dress_up_screen.h"
#include "game/state/tarvin_save_load.h"

namespace game {

using engine::GameObject;

namespace {

// The objects of a look, always in the same order: the slots of categories
// 1..17, the sleeves of both garments, the legs and the trousers picture.
std::vector<GameObject*> LookObjects(const DressUp& dress) {
  // An absent object is pushed as nullptr, not left out, so the later entries keep their
  // positions.
  std::vector<GameObject*> out;
  for (int cat = 1; cat < kCategoryCount; ++cat) out.push_back(dress.SlotObject(cat));
  for (const auto* sleeves : {&dress.frockSleeves, &dress.shirtSleeves})
    for (const auto& sleeve : *sleeves) out.push_back(sleeve ? &sleeve->gameObject() : nullptr);
  for (const auto* leg : {&dress.pantRightLeg, &dress.pantLeftLeg})
    out.push_back(*leg ? &(*leg)->gameObject() : nullptr);
  Image* trousers = dress.PantPicture();
  out.push_back(trousers ? &trousers->gameObject() : nullptr);
  return out;
}

// An object with neither widget gives an empty picture.
engine::ui::Sprite PictureOf(const GameObject& object) {
  if (const auto* image = object.GetComponent<Image>()) return image->sprite;
  if (const auto* world = object.GetComponent<WorldSprite>()) return world->sprite;
  return {};
}

CharacterElements* Record() {
  Tarvin_SaveLoad* saver = Tarvin_SaveLoad::Instance.get();
  return saver ? saver->char_loaded.get() : nullptr;
}

int32_t* PlayerFlag(const DressUp& dress, int category) {
  const DressUpScreen* view = dress.screen.get();
  return view ? view->ScoreFlag(false, category) : nullptr;
}

}  // namespace

DollLook DollLook::Capture(const DressUp& dress) {
  DollLook look;
  for (GameObject* object : LookObjects(dress))
    look.parts.push_back(object ? Part{object->activeSelf(), PictureOf(*object)} : Part{});
  for (const auto& part : dress.bodyParts)
    look.bodyColours.push_back(part ? part->color : engine::Color{});
  CharacterElements* record = Record();
  for (int cat = 0; cat < kCategoryCount; ++cat) {
    if (int32_t* flag = PlayerFlag(dress, cat)) look.scoreFlags[cat] = *flag;
    if (record) {
      look.recordIndex[cat] = *record->Index(cat);
      look.recordWorn[cat] = *record->Worn(cat);
      look.recordColours[cat] = record->ColourOf(cat);
    }
  }
  return look;
}

void DollLook::Apply(DressUp& dress) const {
  const std::vector<GameObject*> objects = LookObjects(dress);
  for (size_t i = 0; i < objects.size() && i < parts.size(); ++i) {
    GameObject* object = objects[i];
    if (!object) continue;
    // Hidden parts get their picture back too, since a hidden trousers group still holds the
    // trousers a shirt would show.
    SetSlotPicture(*object, parts[i].picture);
    object->SetActive(parts[i].shown);
  }
  for (size_t i = 0; i < dress.bodyParts.size() && i < bodyColours.size(); ++i)
    if (Image* part = dress.bodyParts[i].get()) part->color = bodyColours[i];
  CharacterElements* record = Record();
  for (int cat = 0; cat < kCategoryCount; ++cat) {
    if (int32_t* flag = PlayerFlag(dress, cat)) *flag = scoreFlags[cat];
    if (record) {
      *record->Index(cat) = recordIndex[cat];
      *record->Worn(cat) = recordWorn[cat];
      record->SetColour(cat, recordColours[cat]);
    }
  }
  // The item bar's check mark no longer says what the doll wears.
  dress.ClearSelection();
  SaveGame();
}

void DollHistory::Notice() {
  DressUp* dress = dressup.get();
  if (!dress) return;
  DollLook now = DollLook::Capture(*dress);
  if (current_ && *current_ == now) return;
  // The first look seen only becomes the starting point; there is nothing before it to undo.
  if (current_) {
    past_.push_back(std::move(*current_));
    if (past_.size() > kMaxSteps) past_.pop_front();
    future_.clear();
  }
  current_ = std::move(now);
}

// With past A, B and current C, an undo leaves past A, current B and future C; a redo reverses
// that.
bool DollHistory::Step(std::deque<DollLook>& from, std::deque<DollLook>& to) {
  DressUp* dress = dressup.get();
  Notice();  // a change made since the last frame is a step of its own
  // Tested after Notice, which may have just emptied the redo queue or added the first undo step.
  if (!dress || from.empty() || !current_) return false;
  to.push_back(std::move(*current_));
  current_ = std::move(from.back());
  from.pop_back();
  // The doll now matches current_, so the next Notice finds no difference and records no step.
  current_->Apply(*dress);
  return true;
}

bool DollHistory::Undo() {
  return Step(past_, future_);
}
bool DollHistory::Redo() {
  return Step(future_, past_);
}

}  // namespace game
