/*
 * Builds the test adverts as ordinary UI objects under one "Adverts" object in the engine's
 * persistent area. DrawBanner and DrawFullScreen each return the root object of the view they
 * built, and taps come back through the callbacks they were given. A full-screen view also carries
 * an AdvertCountdown, whose Update adds up frame time and whose Refresh turns that time into the
 * close button, the reward and the status line. VisibleAdvertViews and AdvertsLeftOut look the
 * layer up by name without creating it, and hiding switches the whole layer, so each view keeps
 * its own active state.
 */
#include "services/ads_views.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/graphics.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "services/settings.h"

namespace services::ads {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

using engine::platform::kCanvasSize;
constexpr Color kShade{0.1f, 0.08f, 0.16f, 0.92f};
constexpr Color kInk{0.15f, 0.12f, 0.2f, 1};
constexpr Color kTag{1.0f, 0.78f, 0.2f, 1};

// The layer above every scene; moved to the end of the persistent area each
// time something is drawn, so that adverts cover what persists as well.
GameObject& Layer() {
  GameObject& persistent = engine::Engine::Current().persistentRoot();
  // Looked up by name on each call, so no pointer to a layer is kept from one engine to the next.
  GameObject* layer = persistent.Find("Adverts");
  if (!layer || layer->isDestroyed()) layer = &persistent.AddChild("Adverts");
  layer->SetAsLastSibling();
  layer->SetActive(true);  // what opens now is seen
  return *layer;
}

// The network's sizes (320 x 50 and 300 x 250 points) at 1.25 canvas units
// a point.
Vec2 SizeOf(AdSize size) {
  // 320 x 50 points give 400 x 62.5 and 300 x 250 give 375 x 312.5; the half units are dropped.
  return size == AdSize::Banner ? Vec2{400, 62} : Vec2{375, 312};
}

struct Look {
  const char* name;
  Color card;
  const char* heading;
  const char* body;
};

// The name becomes the view object's name in DrawFullScreen. The switch has no default, so
// compiler warnings for enums can point out a kind added without a look; the last return serves
// only values outside the enum.
Look LookOf(ViewKind kind) {
  switch (kind) {
    case ViewKind::Interstitial:
      return {"TestAdvert", {0.75f, 0.9f, 1.0f, 1}, "Advert", "This is a test advert."};
    case ViewKind::Rewarded:
      return {"RewardedAdvert",
              {0.8f, 1.0f, 0.82f, 1},
              "Reward video",
              "Watch to the end to get your reward."};
    case ViewKind::RewardedInterstitial:
      return {"RewardedInterstitialAdvert",
              {1.0f, 0.88f, 0.7f, 1},
              "Reward advert",
              "Your reward comes when you close it."};
    case ViewKind::AppOpen:
      return {"AppOpenAdvert", {0.92f, 0.84f, 1.0f, 1}, "Advert", "Welcome back!"};
    case ViewKind::BannerPage:
      return {"BannerAdvertPage", {1.0f, 0.96f, 0.75f, 1}, "Advert", "The advertiser's page."};
  }
  return {"TestAdvert", Color::White(), "Advert", ""};
}

}  // namespace

namespace {
// Does nothing without an engine or a layer, so an AdvertsLeftOut may end after the engine has
// gone, or live while no advert was ever drawn.
void ShowLayer(bool shown) {
  if (!engine::Engine::Exists()) return;
  GameObject* layer = engine::Engine::Current().persistentRoot().Find("Adverts");
  if (layer && !layer->isDestroyed()) layer->SetActive(shown);
}
}  // namespace

// Counts only the layer's direct children, so the texts and boxes inside an advert add nothing. A
// shown banner, a hidden banner and a full-screen advert count as 2; with the layer itself hidden
// the answer is 0.
int VisibleAdvertViews() {
  if (!engine::Engine::Exists()) return 0;
  GameObject* layer = engine::Engine::Current().persistentRoot().Find("Adverts");
  if (!layer || layer->isDestroyed() || !layer->activeInHierarchy()) return 0;
  int n = 0;
  for (size_t i = 0; i < layer->childCount(); ++i) {
    const GameObject* view = layer->child(i);
    n += view->activeSelf() && !view->isDestroyed();
  }
  return n;
}

AdvertsLeftOut::AdvertsLeftOut() {
  ShowLayer(false);
}

AdvertsLeftOut::~AdvertsLeftOut() {
  ShowLayer(true);
}

// Positions are of the view's centre, measured from the middle of the canvas with y upwards, so
// each edge is moved in by half the advert's size. On a canvas 1080 wide, for example, a 400 wide
// banner at the left has x = -540 + 200 = -340, and at the right 340.
void PlaceBanner(GameObject& view, AdSize size, AdPosition position) {
  Vec2 s = SizeOf(size);
  float left = -kCanvasSize.x / 2 + s.x / 2, right = -left;
  float top = kCanvasSize.y / 2 - s.y / 2, bottom = -top;
  Vec2 p;
  switch (position) {
    case AdPosition::Top:
      p = {0, top};
      break;
    case AdPosition::Bottom:
      p = {0, bottom};
      break;
    case AdPosition::TopLeft:
      p = {left, top};
      break;
    case AdPosition::TopRight:
      p = {right, top};
      break;
    case AdPosition::BottomLeft:
      p = {left, bottom};
      break;
    case AdPosition::BottomRight:
      p = {right, bottom};
      break;
    case AdPosition::Center:
      p = {0, 0};
      break;
  }
  view.localPosition = {p.x, p.y, 0};
}

// The frame is itself the button, so a tap on it calls onTap. It is built in the middle and moved
// by PlaceBanner at the end, which keeps the placing rules in one function.
GameObject& DrawBanner(AdSize size, AdPosition position, bool personalised,
                       std::function<void()> onTap) {
  Vec2 s = SizeOf(size);
  bool medium = size == AdSize::MediumRectangle;
  ui::Button& frame = ui::AddButton(Layer(), medium ? "MediumRectangleAdvert" : "BannerAdvert",
                                    {0, 0}, s, {1.0f, 0.97f, 0.85f, 1});
  frame.AddListener(std::move(onTap));
  GameObject& view = frame.gameObject();
  // The "Ad" tag: the network's small one on a banner, a readable one on the
  // medium rectangle.
  const Vec2 tag = medium ? Vec2{64, 40} : Vec2{44, 28};
  // Puts the tag in the top left corner, 2 units in and 1 down. For a banner: x = -200 + 22 + 2 =
  // -176 and y = 31 - 14 - 1 = 16.
  const Vec2 tagAt{-s.x / 2 + tag.x / 2 + 2, s.y / 2 - tag.y / 2 - 1};
  ui::AddBox(view, "Tag", tagAt, tag, kTag);
  ui::AddText(view, "TagText", tagAt, tag, "Ad", medium ? 30.0f : 20.0f, kInk, true);
  std::string text = "Test advert";
  if (!personalised) text += medium ? "\nnot personalised" : ", not personalised";
  // On a banner the label moves right by half the tag's width to stay clear of it: 344 wide around
  // x = 22, it starts at -150, while the tag ends at -154. The medium rectangle has room to centre
  // it and wrap.
  ui::Text& label = ui::AddText(view, "AdvertText", {medium ? 0.0f : 22.0f, 0},
                                {s.x - 56, s.y - 12}, text, medium ? 34.0f : 22.0f, kInk, true);
  label.wrap = medium;
  PlaceBanner(view, size, position);
  return view;
}

// Everything is a child of the shade, so the returned object stands for the whole advert. Nothing
// here takes the view down on a tap of X: that is left to onClose.
GameObject& DrawFullScreen(ViewKind kind, bool personalised, std::function<void()> onClose,
                           std::function<void()> onReward) {
  Look look = LookOf(kind);
  // The shade takes every tap: only the advert answers while it is up.
  ui::Image& shade = ui::AddBox(Layer(), look.name, {0, 0}, kCanvasSize, kShade);
  GameObject& view = shade.gameObject();
  ui::AddBox(view, "Card", {0, 0}, {900, 1300}, look.card);
  ui::AddBox(view, "Tag", {-330, 560}, {180, 80}, kTag);
  ui::AddText(view, "TagText", {-330, 560}, {180, 80}, "Ad", 48, kInk, true);
  ui::AddText(view, "Heading", {0, 380}, {820, 160}, look.heading, 96, kInk, true);
  ui::Text& body = ui::AddText(view, "Body", {0, 80}, {780, 300}, look.body, 56, kInk);
  body.wrap = true;
  ui::AddText(view, "PersonalisedText", {0, -120}, {780, 80},
              personalised ? "Personalised" : "Not personalised", 48, kInk, true);
  ui::Text& status = ui::AddText(view, "CountdownText", {0, -300}, {780, 200}, "", 64, kInk, true);
  status.wrap = true;
  // Its lower edge, at 800 - 75 = 725, lies above the card's top at 650, so the button never
  // covers the card.
  ui::Button& close =
      ui::AddButton(view, "AdvertCloseButton", {370, 800}, {150, 150}, {0.3f, 0.3f, 0.35f, 1}, "X");
  close.AddListener(std::move(onClose));
  close.back = true;  // the back key closes an advert once its close button shows

  const AdsSettings& settings = Settings().ads;
  auto& countdown = view.AddComponent<AdvertCountdown>();
  countdown.kind = kind;
  countdown.label = &status;
  countdown.closeButton = &close.gameObject();
  countdown.onReward = std::move(onReward);
  // Children's adverts can always be closed within 5 seconds; rewarded ones
  // at any moment (closing early forgoes a video's reward).
  countdown.closeAfter =
      kind == ViewKind::Interstitial ? std::clamp(settings.interstitialCloseAfter, 0.0f, 5.0f) : 0;
  countdown.rewardAfter = settings.rewardAfter;
  // Refresh only ever switches the button on, so it has to be hidden here when there is a wait. An
  // interstitial setting of 8 is cut to 5 and starts hidden; a setting of 0 or less shows the
  // button at once.
  close.gameObject().SetActive(countdown.closeAfter <= 0);
  // Needs the fields above to be set, and fills in the empty status text before the first Update.
  // With a rewardAfter of 0 or less, onReward already runs here, before the caller has received
  // the view.
  countdown.Refresh();
  return view;
}

void AdvertCountdown::Update() {
  // Unscaled time keeps the count going while the game's own time is slowed or stopped.
  elapsed_ += engine::Engine::Current().clock().unscaledDeltaTime;
  Refresh();
}

void AdvertCountdown::Refresh() {
  // Rounds up, so the count never shows 0 while there is still time to wait: with until at 5 and
  // 3.2 seconds elapsed, 1.8 is shown as 2.
  auto secondsLeft = [this](float until) {
    return std::to_string(static_cast<int>(std::ceil(std::max(0.0f, until - elapsed_))));
  };
  GameObject* close = closeButton.get();
  if (close && !close->activeSelf() && elapsed_ >= closeAfter) close->SetActive(true);
  bool rewardedKind = kind == ViewKind::Rewarded || kind == ViewKind::RewardedInterstitial;
  if (rewardedKind && !rewarded_ && elapsed_ >= rewardAfter) {
    // Set before the call, so the reward is reported once even if the handler leads back into
    // Refresh.
    rewarded_ = true;
    if (onReward) onReward();
  }
  // Fetched only after onReward has run, and a missing label ends the refresh with the button and
  // the reward already dealt with.
  ui::Text* text = label.get();
  if (!text) return;
  if (kind == ViewKind::Interstitial)
    text->text = elapsed_ < closeAfter ? "You can close it in " + secondsLeft(closeAfter)
                                       : "Tap X to go back to the game";
  else if (rewardedKind)
    text->text =
        rewarded_ ? "Reward earned! Tap X to go back" : "Reward in " + secondsLeft(rewardAfter);
  else
    text->text = "Tap X to go back to the game";
}

}  // namespace services::ads
