#include "game/state/splash.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/platform/host.h"
#include "engine/storage/preferences.h"
#include "game/state/game_manager.h"
#include "game/state/pref_keys.h"
#include "game/state/tarvin_save_load.h"

namespace game {

namespace {
// How far a bar fills while the page's later assets are still coming.
constexpr float kWaitingFill = 0.95f;
}  // namespace

bool FillLoadingBar(engine::ui::Image& bar, float deltaTime) {
  if (bar.fillAmount >= 1.0f) return false;
  const float most = engine::platform::LaterAssetsArrived() ? 1.0f : kWaitingFill;
  bar.fillAmount =
      std::clamp(bar.fillAmount + deltaTime * 0.2f, 0.0f, std::max(most, bar.fillAmount));
  return bar.fillAmount >= 1.0f;
}

void splash::Start() {
  Tarvin_SaveLoad::ReadAhead();  // the menu after it finds the player's progress read
  auto& prefs = engine::storage::Preferences::Shared();
  if (!prefs.HasKey(PrefKeys::IsFirstTime)) prefs.SetInt(PrefKeys::Character, 0);
  if (GameManager* manager = GameManager::Instance.get())
    manager->character = prefs.GetInt(PrefKeys::Character);
}

void splash::Update() {
  engine::ui::Image* bar = Bar.get();
  if (!bar) return;
  auto& eng = engine::Engine::Current();
  if (FillLoadingBar(*bar, eng.clock().deltaTime)) eng.LoadScene("MainMenu");
}

}  // namespace game
