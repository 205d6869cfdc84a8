#include "game/state/loading.h"

#include "engine/core/engine.h"
#include "game/state/splash.h"

namespace game {

namespace {
// The loading screen asks for its interstitial this long after it comes up.
constexpr float kInterstitialSeconds = 0.5f;
}  // namespace

void Loading::LoadingScene(const std::string& sceneName) {
  SceneToLoad = sceneName;
  engine::Engine::Current().LoadScene("Loading");
}

void Loading::Start() {
  // Its idle frames make the next scene's pictures, for its first frame.
  engine::Engine::Current().PrepareScene(SceneToLoad);
  if (adverts) adverts->SwitchLoadingBanners(true);
  Invoke([this] { ads(); }, kInterstitialSeconds);
}

void Loading::ads() {
  if (adverts) adverts->RequestLoadingInterstitial();
}

void Loading::Update() {
  engine::ui::Image* bar = Bar.get();
  if (bar && FillLoadingBar(*bar, engine::Engine::Current().clock().deltaTime)) LoadNextScene();
}

void Loading::LoadNextScene() {
  if (adverts) adverts->SwitchLoadingBanners(false);
  engine::Engine::Current().LoadScene(SceneToLoad);
}

void LoadScene::Load() {
  engine::Engine::Current().LoadScene(sceneName);
}

}  // namespace game
