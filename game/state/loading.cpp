#include "game/state/loading.h"

#include "engine/core/engine.h"
#include "game/ads/ads_manager.h"
#include "game/state/splash.h"

namespace game {

void Loading::LoadingScene(const std::string& sceneName) {
  SceneToLoad = sceneName;
  engine::Engine::Current().LoadScene("Loading");
}

void Loading::Start() {
  if (AdsManager* facade = AdsManager::Instance.get()) {
    facade->Show_BannerAd_Medium(AdPosition::Center);
    facade->Hide_BannerAd1();
  }
  Invoke([this] { ads(); }, 0.5f);
}

void Loading::ads() { RequestInterstitial(); }

void Loading::Update() {
  engine::ui::Image* bar = Bar.get();
  if (bar && FillLoadingBar(*bar, engine::Engine::Current().clock().deltaTime)) LoadNextScene();
}

void Loading::LoadNextScene() {
  if (AdsManager* facade = AdsManager::Instance.get()) {
    facade->Show_BannerAd1();
    facade->Hide_BannerAd_Medium();
  }
  engine::Engine::Current().LoadScene(SceneToLoad);
}

void LoadScene::Load() { engine::Engine::Current().LoadScene(sceneName); }

}  // namespace game
