#include "scenes/scenes.h"

namespace scenes {

namespace {
// Every scene of the game: its name, its build number and its builder.
struct SceneEntry {
  const char* name;
  int buildNumber;
  void (*build)(engine::GameObject&);
};
constexpr SceneEntry kScenes[] = {
    {"Consent", 0, BuildConsent}, {"Splash", 1, BuildSplash},     {"MainMenu", 2, BuildMainMenu},
    {"Loading", 3, BuildLoading}, {"GamePlay", 4, BuildGamePlay},
};
}  // namespace

void RegisterAll(engine::Engine& engine) {
  for (const SceneEntry& scene : kScenes)
    engine.RegisterScene(scene.name, scene.buildNumber, scene.build);
}

}  // namespace scenes
