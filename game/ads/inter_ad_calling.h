#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "game/ads/ad_callback.h"

namespace game {

// The pacing screen behind a paced interstitial: the game stands still behind
// an overlay for two seconds of real time, the interstitial is shown, then
// the overlay goes and the request is reported as over. It sits on the
// advert facade's persistent object, so it outlives every scene.
class InterAd_Calling : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Loading;
  engine::Ref<engine::GameObject> FakeLoading;
  engine::Ref<engine::ui::Image> LoadingBar;
  LoadingComplete Notify;
  bool IsFakeLoading = false;

  void OpenFake_Loading();
  // The overlay is up: the pause before an interstitial.
  bool Running() const;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine ShowInt();
  void ShowNextScreen();
  void Fake_Load();
  void ReleasePauses();
  int pausesHeld_ = 0;  // pauses of the clock taken by running ShowInt routines
};

// Sits on a panel: while the panel is up the medium banner replaces small
// banner 1; when it goes, small banner 1 comes back and a paced
// interstitial is requested.
class HandelBigBanner : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

// Sits on a screen or panel that must stay free of banners while it is up
// (the profile editor, where a child types): no banner shows meanwhile.
class NoBanner : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool counted_ = false;
};

}  // namespace game
