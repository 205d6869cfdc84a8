#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace game {

// The loading screen's advert steps, which the advert facade (game/ads, built
// on this layer) provides. `shown`: the loading screen comes up (true) or
// hands over (false).
class LoadingAdverts : public engine::Component {
 public:
  virtual void SwitchLoadingBanners(bool shown) = 0;
  virtual void RequestLoadingInterstitial() = 0;
};

// The loading screen between the main menu and the gameplay screen: fills its
// bar for five seconds with the medium banner up and an interstitial
// requested (in a page, until its later assets are in: FillLoadingBar), then
// opens the scene it was asked for.
class Loading : public engine::Component {
 public:
  static inline std::string SceneToLoad;
  engine::Ref<engine::ui::Image> Bar;
  // The advert facade, handed over by the scene; without one, no advert steps.
  engine::Ref<LoadingAdverts> adverts;

  // Remembers the scene to open and goes to the loading screen.
  static void LoadingScene(const std::string& sceneName);
  void Start() override;
  void Update() override;
  // Requests an interstitial (scheduled by Start).
  void ads();
  void LoadNextScene();
};

// A button's direct jump to a named scene, without the loading screen.
class LoadScene : public engine::Component {
 public:
  explicit LoadScene(std::string scene = {}) : sceneName(std::move(scene)) {}
  void Load();

 private:
  std::string sceneName;
};

}  // namespace game
