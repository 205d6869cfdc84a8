#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "game/content/content.h"
#include "game/contest/button_script.h"
#include "game/contest/reward_script.h"
#include "game/contest/scoring_and_comparing.h"
#include "game/dressup/dress_up.h"
#include "game/state/game_manager.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"
#include "tests/support/ui_fixture.h"

// The doll's categories, and a category as the index the catalogue takes.
using C = game::DressUpSelectedItem;
constexpr int Cat(C c) {
  return static_cast<int>(c);
}

// The real gameplay screen, built from the game's catalogue and art, on a
// headless platform; `mode` is the playing mode saved before it opens.
class GamePlayTest : public testing_support::UiTest {
 protected:
  void SetUp() override;
  // Saves the playing mode and opens the gameplay screen, one frame in.
  void OpenGamePlay(int mode);
  // Starts the advert facade (it lives from the splash scene on) with a
  // network that fills every request, then opens the gameplay screen.
  void OpenGamePlayWithAdverts(int mode);
  // Watches the rewarded advert on screen to its end and closes it.
  void WatchAdvert();
  // Plays a contest from the done button to the second the reward buttons
  // switch on, closing an interstitial on the way; the doll wears what the
  // test dressed.
  void PlayContestToTheReward();

  game::DressUp& dress() { return *game::DressUp::Instance; }
  game::ButtonScript& screen() { return *game::ButtonScript::Instance; }
  game::ScoringAndComparing& sheet() { return *game::ScoringAndComparing::Instance; }
  game::RewardScript& reward() { return *game::RewardScript::Instance; }
  game::SaveData& data() { return *game::SaveData::Instance; }
  game::CharacterElements& record() { return *game::Tarvin_SaveLoad::Instance->char_loaded; }
  nlohmann::json SaveFile() const;
  game::ItemInfo& Item(int category, int index);
  // Taps an item button of the current category through the real hit test.
  void TapItem(int category, int index);
  // Whether an object of that name or path is shown.
  bool Shown(const std::string& nameOrPath);
  // Index of the first item of a category matching a test.
  template <class F>
  int FindItem(int category, F&& test) {
    auto& list = *dress().ItemList(category);
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] && test(*list[i], static_cast<int>(i))) return static_cast<int>(i);
    return -1;
  }
};
