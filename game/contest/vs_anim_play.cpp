/*
 * Fills the versus panel with both sides' pictures and names. Start reloads the save and shows the
 * names it holds, and chooseOppoData, after a short wait, draws a random opponent, replaces the
 * opponent's picture and name, and saves the name.
 */
#include "game/contest/vs_anim_play.h"

#include <string>

#include "engine/core/engine.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"

namespace game {

namespace {
constexpr float kOpponentPickSeconds = 0.5f;  // into the versus panel, the opponent is picked
}  // namespace

std::string_view VsAnimPlay::NameText(Name name) {
  static constexpr std::string_view kNames[kNameCount] = {
      "Sita",    "Aashvi", "Mirza",  "Saia",    "Surya", "Zoya",    "Alani",   "Divya",
      "Jaya",    "Khushi", "Nirvi",  "Sana",    "Uma",   "Ziya",    "Zunaira", "Sonia",
      "Shivani", "Prisha", "Kiyana", "Jasmine", "Misha", "Lakshmi", "Kareena"};
  int i = static_cast<int>(name);
  return i >= 0 && i < kNameCount ? kNames[i] : std::string_view();
}

// An index outside the icon list leaves the slot's picture as it is, so a stored SelectedAvatar
// needs no check by the caller.
void VsAnimPlay::ShowAvatar(engine::ui::Image* slot, int i) {
  if (slot && i >= 0 && i < static_cast<int>(avatarIcons.size())) slot->sprite = avatarIcons[i];
}

void VsAnimPlay::Start() {
  ReloadGame();
  SaveData* data = SaveData::Instance.get();
  if (!data) return;
  ShowAvatar(playerAvatarIcon.get(), data->SelectedAvatar);
  if (playerNameTxt) ShowWords(*playerNameTxt, ContestPlayerName(data->ProfileName));
  ShowAvatar(oppoAvatarIcon.get(), index);
  if (oppoNameTxt) oppoNameTxt->text = data->OpponentName;
}

engine::Routine VsAnimPlay::chooseOppoData() {
  co_await engine::Wait(kOpponentPickSeconds);
  auto& random = engine::Engine::Current().random();
  // The upper bound is excluded, so 0 to size - 1 can come up. Only the name goes into the save
  // data; the picture's index stays in this component.
  index = random.Range(0, static_cast<int>(avatarIcons.size()));
  ShowAvatar(oppoAvatarIcon.get(), index);
  Opponame = static_cast<Name>(random.Range(0, kNameCount));
  std::string name(NameText(Opponame));
  if (oppoNameTxt) oppoNameTxt->text = name;
  if (SaveData* data = SaveData::Instance.get()) data->OpponentName = name;
  SaveGame();
}

}  // namespace game
