#include "scenes/scenes.h"

namespace scenes {

void RegisterAll(engine::Engine& engine) {
  engine.RegisterScene("Consent", 0, BuildConsent);
  engine.RegisterScene("Splash", 1, BuildSplash);
  engine.RegisterScene("MainMenu", 2, BuildMainMenu);
  engine.RegisterScene("Loading", 3, BuildLoading);
  engine.RegisterScene("GamePlay", 4, BuildGamePlay);
}

}  // namespace scenes
