#pragma once
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "services/ads_network.h"

// How the stand-in network draws its adverts: on a layer of the engine's
// persistent area, above every scene, where a full-screen advert takes every
// tap while it is up.
namespace services::ads {

// What a full-screen advert looks like and how it may be closed.
enum class ViewKind { Interstitial, Rewarded, RewardedInterstitial, AppOpen, BannerPage };

// Builds a full-screen advert ("TestAdvert", "RewardedAdvert",
// "RewardedInterstitialAdvert", "AppOpenAdvert", "BannerAdvertPage") with its
// "AdvertCloseButton", whose tap calls onClose, and the note
// "PersonalisedText" saying whether it was chosen for the viewer. A rewarded
// kind counts down and calls onReward once at the end.
engine::GameObject& DrawFullScreen(ViewKind kind, bool personalised, std::function<void()> onClose,
                                   std::function<void()> onReward);
// Builds a banner ("BannerAdvert" or "MediumRectangleAdvert") at a position;
// its tap calls onTap.
engine::GameObject& DrawBanner(AdSize size, AdPosition position, bool personalised,
                               std::function<void()> onTap);
void PlaceBanner(engine::GameObject& view, AdSize size, AdPosition position);
// How many advert views are on screen now: banners with an advert in them,
// full-screen adverts and advertisers' pages.
int VisibleAdvertViews();
// Every advert drawn over the game is hidden while one of these lives. A
// phone's advert views lie outside the game's own picture, so a photograph
// of the game leaves them out: the game holds one over the frame it
// captures. An advert that opens meanwhile shows them all again.
class AdvertsLeftOut {
 public:
  AdvertsLeftOut();
  ~AdvertsLeftOut();
  AdvertsLeftOut(const AdvertsLeftOut&) = delete;
  AdvertsLeftOut& operator=(const AdvertsLeftOut&) = delete;
};

// Counts a full-screen advert's real seconds: shows its close button once it
// may be closed and reports a rewarded advert's end.
class AdvertCountdown : public engine::Component {
 public:
  ViewKind kind = ViewKind::Interstitial;
  float closeAfter = 0;   // the close button appears then
  float rewardAfter = 0;  // rewarded kinds: the reward is earned then
  std::function<void()> onReward;
  engine::Ref<engine::ui::Text> label;
  engine::Ref<engine::GameObject> closeButton;

  void Update() override;
  // Shows the state at the time elapsed so far.
  void Refresh();

 private:
  float elapsed_ = 0;
  bool rewarded_ = false;
};

}  // namespace services::ads
