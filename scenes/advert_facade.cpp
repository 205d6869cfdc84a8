#include "scenes/advert_facade.h"

#include "engine/ui/builders.h"
#include "game/ads/ads_manager.h"
#include "game/ads/firebase_events.h"
#include "game/ads/inter_ad_calling.h"
#include "scenes/kit.h"

namespace scenes {

namespace ui = engine::ui;

void AddAdvertFacade(engine::GameObject& root) {
  engine::GameObject& object = root.AddChild("AdsManager");
  auto& facade = object.AddComponent<game::AdsManager>();
  // The stand-in network serves the published test units.
  facade.Test_Ads = true;
  // The screens have buttons at the top and the bottom; the bottom edge
  // covers the least. One small banner shows at a time, in its middle:
  // banner 2 stands in there while banner 1 has no advert.
  facade.banner1 = game::AdPosition::Bottom;
  facade.banner2 = game::AdPosition::Bottom;
  object.AddComponent<game::Firebase_Events>();

  engine::GameObject& pacing = object.AddChild("InterAd_Calling");
  auto& calling = pacing.AddComponent<game::InterAd_Calling>();
  facade.Fake_load = &calling;

  // The pause before an interstitial: a soft shade that takes every tap.
  ui::Image& shade = ui::AddBox(pacing, "AdvertPause", {0, 0}, kCanvasSize, look::kPauseShade);
  AddPicture(shade.gameObject(), "Picture", {0, 330}, 180, "glyph_play");
  AddLabel(shade.gameObject(), "LoadingText", {0, 120}, {900, 160}, Say("advert.wait"), 84,
           look::kInk, true);
  AddLabel(shade.gameObject(), "AdvertNotice", {0, -60}, {900, 120}, Say("advert.coming"), 56,
           look::kInk, false);
  shade.gameObject().SetActive(false);
  calling.Loading = &shade.gameObject();

  ui::Image& fake = ui::AddBox(pacing, "FakeLoading", {0, 0}, kCanvasSize, look::kBackground);
  AddLabel(fake.gameObject(), "LoadingText", {0, 600}, {900, 120}, Say("game.loading"), 72,
           look::kInk, true);
  calling.LoadingBar = &AddProgressBar(fake.gameObject(), 420);
  fake.gameObject().SetActive(false);
  calling.FakeLoading = &fake.gameObject();
}

}  // namespace scenes
