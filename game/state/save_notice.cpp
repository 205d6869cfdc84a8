/*
 * Polls the storage layer's count of save problems each frame and shows the panel once when it
 * exceeds the baseline.
 */
#include "game/state/save_notice.h"

#include "engine/core/engine.h"
#include "engine/storage/store_file.h"

namespace game {

void SaveNotice::Awake() {
  auto& eng = engine::Engine::Current();
  if (Instance) {
    eng.Destroy(gameObject());
    return;
  }
  Instance = this;
  eng.DontDestroyOnLoad(gameObject());
}

void SaveNotice::Update() {
  const double now = engine::Engine::Current().clock().unscaledTime;
  if (!shown_ && engine::storage::SaveProblemCount() > problemsBefore_) {
    shown_ = true;
    hideAt_ = now + kShownSeconds;
    if (panel) panel->SetActive(true);
  } else if (hideAt_ >= 0 && now >= hideAt_) {
    // -1 means no hide is pending, so the panel is switched off once; shown_ stays true and blocks
    // a second showing.
    hideAt_ = -1;
    if (panel) panel->SetActive(false);
  }
}

void SaveNotice::StartNewRunForTests() {
  shown_ = false;
  problemsBefore_ = engine::storage::SaveProblemCount();
}

}  // namespace game
