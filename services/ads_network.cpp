/*
 * Plays an advert network inside the program: what a load gets is read from Settings, and the
 * answer comes through ServiceQueue after the set delay. The outcome and the right to personal
 * adverts are fixed at the request, and only reachability is looked at again on arrival. A
 * full-screen advert is handed to the caller and shown once, while a banner keeps its place and
 * redraws itself. Shared state records what is on screen, so that a full-screen advert and a
 * banner's page do not open over each other. Events pass through one function that either queues
 * them or runs them at once.
 */
#include "services/ads_network.h"

#include <algorithm>
#include <map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/network.h"
#include "engine/platform/platform.h"
#include "services/ads_views.h"
#include "services/consent_service.h"
#include "services/per_engine.h"
#include "services/service_queue.h"
#include "services/settings.h"

namespace services::ads {
namespace {

struct NetworkState {
  bool initialized = false;
  bool mainThread = false;
  bool warnedThread = false;
  bool listening = false;
  RequestConfiguration config;
  Event<AppState> appState;
  std::map<std::string, int> loads;
  // Runs on over all units, so each load gets a number of its own, while `loads` counts by unit.
  int serial = 0;
  // The advert on screen stays there until closed, whoever drops its handle.
  std::shared_ptr<FullScreenAd> showing;
  int pagesOpen = 0;  // advertisers' pages opened from banners
  MobileAds::LeaveGameCheck leaveGameCheck;
  // Weak, so this list keeps no banner alive.
  std::vector<std::weak_ptr<BannerView>> banners;
};

NetworkState& State() {
  return PerEngine<NetworkState>();
}

// Raises an advert event or callback: in the next frame when events go to
// the main thread, else at once.
void Deliver(std::function<void()> fn) {
  // When events are not queued, fn runs before this returns, and a handler may call straight back
  // into this code. Callers must therefore have finished their own changes first.
  NetworkState& s = State();
  if (s.mainThread) {
    ServiceQueue::Post(std::move(fn));
    return;
  }
  if (!s.warnedThread) {
    engine::Log("Ads network: events are raised where they happen, not held for the main thread");
    s.warnedThread = true;
  }
  fn();
}

// Counts at the request, so loads that fail count too. Loads of A, B and A return 1, 2 and 3, and
// leave A at 2 and B at 1.
int CountLoad(const std::string& unit) {
  NetworkState& s = State();
  ++s.loads[unit];
  return ++s.serial;
}

// When the network answers a load of `unit`, and with what error, if any.
struct Answer {
  float delay;
  std::optional<AdError> error;
};

// Missing consent comes before the unit's own setting. Only FailAfterDelay waits for failDelay;
// the other answers, a fill included, wait for loadLatency.
Answer AnswerFor(const std::string& unit) {
  const AdsSettings& settings = Settings().ads;
  if (!Settings().consent.canRequestAds)
    return {settings.loadLatency, AdError{7, "Adverts may not be requested without consent."}};
  switch (settings.FillOf(unit)) {
    case Fill::NoFill:
      return {settings.loadLatency, AdError{3, "No fill."}};
    case Fill::FailAfterDelay:
      return {settings.failDelay, AdError{0, "Internal error."}};
    case Fill::Offline:
      return {settings.loadLatency, AdError{2, "Network error."}};
    case Fill::Fill:
      break;
  }
  return {settings.loadLatency, std::nullopt};
}

// The answer as it is when it arrives: a device that went offline meanwhile
// gets a network error.
std::optional<AdError> Arrived(const std::optional<AdError>& planned) {
  if (engine::platform::NetworkReachability() == engine::platform::Reachability::NotReachable)
    return AdError{2, "Network error."};
  return planned;
}

// Whether the advert served to this request may be chosen for the viewer.
bool Personalised(const AdRequest& request) {
  // One objection is enough: a tag on the request, the child-directed tag of the whole
  // configuration, or missing consent. Loads keep the result, so a later change of consent does
  // not alter adverts already requested.
  return !request.tagForChildDirectedTreatment && !request.nonPersonalised &&
         !State().config.tagForChildDirectedTreatment &&
         consent::ConsentInformation::PersonalisedAdsAllowed();
}

}  // namespace

std::string AdError::ToString() const {
  return "Code: " + std::to_string(code) + ", Message: " + message;
}

// ---- MobileAds ----

void MobileAds::Initialize(std::function<void(const AdapterStatusMap&)> done) {
  const RequestConfiguration& c = State().config;
  engine::Log(std::string("Ads network: starting; child-directed ") +
              (c.tagForChildDirectedTreatment ? "yes" : "no") + ", content rating " +
              (c.maxAdContentRating.empty() ? "unset" : c.maxAdContentRating));
  ServiceQueue::PostAfter(Settings().ads.initLatency, [done = std::move(done)] {
    // Set before done runs, so that done already finds the network initialized. The adapters are
    // read at this moment too, not when Initialize was called.
    State().initialized = true;
    AdapterStatusMap map;
    for (const AdapterSetting& a : Settings().ads.adapters)
      map.push_back({a.className,
                     {a.ready ? AdapterStatus::State::Ready : AdapterStatus::State::NotReady,
                      a.description}});
    if (done) done(map);
  });
}

bool MobileAds::initialized() {
  return State().initialized;
}
void MobileAds::SetRaiseAdEventsOnMainThread(bool on) {
  State().mainThread = on;
}
bool MobileAds::raiseAdEventsOnMainThread() {
  return State().mainThread;
}
void MobileAds::SetRequestConfiguration(const RequestConfiguration& config) {
  State().config = config;
}
const RequestConfiguration& MobileAds::requestConfiguration() {
  return State().config;
}
void MobileAds::RunOnMainThread(std::function<void()> action) {
  ServiceQueue::Post(std::move(action));
}

void MobileAds::SubscribeAppStateChanged(std::function<void(AppState)> handler) {
  NetworkState& s = State();
  s.appState.Add(std::move(handler));
  // One platform listener serves all the handlers. Without a platform the handler is still stored,
  // and the next subscription tries again to attach the listener.
  if (s.listening || !engine::platform::Platform::Exists()) return;
  s.listening = true;
  engine::platform::Platform::Current().AddAppStateListener([](engine::platform::AppState state) {
    // The listener is not taken off here, so it may be called when no engine exists.
    if (!engine::Engine::Exists()) return;
    RaiseAppState(state == engine::platform::AppState::Foreground ? AppState::Foreground
                                                                  : AppState::Background);
  });
}

void MobileAds::RaiseAppState(AppState state) {
  Deliver([state] { State().appState.Raise(state); });
}

bool MobileAds::AdvertOnScreen() {
  return State().showing || State().pagesOpen > 0;
}

void MobileAds::SetLeaveGameCheck(LeaveGameCheck check) {
  State().leaveGameCheck = std::move(check);
}

int MobileAds::LoadCount(const std::string& unit) {
  auto& loads = State().loads;
  // Looks up with find and not operator[], so that asking about a unit adds no entry for it.
  auto it = loads.find(unit);
  return it == loads.end() ? 0 : it->second;
}

int MobileAds::TotalLoads() {
  int n = 0;
  for (auto& [unit, count] : State().loads) n += count;
  return n;
}

// ---- full-screen adverts ----

FullScreenAd::FullScreenAd(Format format, std::string unit, int serial, bool personalised)
    : format_(format), unit_(std::move(unit)), serial_(serial), personalised_(personalised) {}

FullScreenAd::~FullScreenAd() {
  // At shutdown the engine may go before the advert, and then there is nothing left to destroy the
  // view with.
  if (engine::Engine::Exists())
    if (engine::GameObject* v = view_.get()) engine::Engine::Current().Destroy(*v);
}

void FullScreenAd::Load(Format format, const std::string& unit, const AdRequest& request,
                        Loaded done) {
  // done gets either an advert and no error, or a null advert and an error. The advert is made
  // only on arrival, so the caller holds nothing while it waits.
  int serial = CountLoad(unit);
  Answer answer = AnswerFor(unit);
  bool personalised = Personalised(request);
  ServiceQueue::PostAfter(
      answer.delay, [format, unit, serial, answer, personalised, done = std::move(done)] {
        std::optional<AdError> error = Arrived(answer.error);
        std::shared_ptr<FullScreenAd> ad;
        if (!error) ad = std::make_shared<FullScreenAd>(format, unit, serial, personalised);
        if (done) done(ad, error);
      });
}

void FullScreenAd::LoadAppOpen(const std::string& unit, ScreenOrientation, const AdRequest& request,
                               Loaded done) {
  Load(Format::AppOpen, unit, request, std::move(done));
}

std::shared_ptr<FullScreenAd> FullScreenAd::Showing() {
  return State().showing;
}

bool FullScreenAd::CanShowAd() const {
  // Close does not clear shown_, so an advert has one showing and the next needs a new load.
  return !shown_ && !destroyed_;
}

std::string FullScreenAd::GetResponseInfo() const {
  return "{ResponseId: stand-in-" + std::to_string(serial_) + ", Unit: " + unit_ +
         ", Adapter: GoogleMobileAdsMediationAdapter}";
}

void FullScreenAd::Raise(std::function<void()> fn) {
  // self keeps the advert alive until fn has run, which lets callers capture a bare this.
  // shared_from_this needs an owning shared_ptr, so this must not be called from the constructor
  // or destructor.
  Deliver([self = shared_from_this(), fn = std::move(fn)] { fn(); });
}

void FullScreenAd::Show(std::function<void(Reward)> onReward) {
  NetworkState& s = State();
  std::optional<AdError> error;
  // The first reason that fits is reported: an advert already closed gives code 1 even when
  // another is on screen. A refusal leaves shown_ as it was, so one turned away with code 5 can be
  // shown later.
  if (destroyed_)
    error = AdError{4, "The ad has been destroyed."};
  else if (shown_)
    error = AdError{1, "The ad has already been shown."};
  else if (MobileAds::AdvertOnScreen())
    error = AdError{5, "Another ad is on screen."};
  else if (std::count(Settings().ads.openFails.begin(), Settings().ads.openFails.end(), unit_))
    error = AdError{6, "The ad could not be presented."};
  if (error) {
    engine::Log("Ads network: cannot show " + unit_ + ": " + error->message);
    Raise([this, e = *error] { OnAdFullScreenContentFailed.Raise(e); });
    return;
  }
  shown_ = true;
  onReward_ = std::move(onReward);
  s.showing = shared_from_this();
  ViewKind kind = format_ == Format::Interstitial           ? ViewKind::Interstitial
                  : format_ == Format::Rewarded             ? ViewKind::Rewarded
                  : format_ == Format::RewardedInterstitial ? ViewKind::RewardedInterstitial
                                                            : ViewKind::AppOpen;
  // Weak, since the view's callbacks would otherwise keep alive the advert whose destructor
  // removes the view. State's `showing` is what holds the advert while it is on screen.
  std::weak_ptr<FullScreenAd> weak = weak_from_this();
  view_ = &DrawFullScreen(
      kind, personalised_,
      [weak] {
        if (auto ad = weak.lock()) ad->Close();
      },
      [weak] {
        if (auto ad = weak.lock()) ad->EarnReward();
      });
  Raise([this] { OnAdFullScreenContentOpened.Raise(); });
}

void FullScreenAd::EarnReward() {
  // Only the two rewarded formats pay, and each advert pays once, however often the view reports
  // it.
  if (rewardEarned_ || format_ == Format::Interstitial || format_ == Format::AppOpen) return;
  rewardEarned_ = true;
  if (onReward_) Raise([this] { onReward_(Reward{}); });
}

void FullScreenAd::Close() {
  engine::GameObject* v = view_.get();
  // The view doubles as the mark of an open advert: a second Close finds none and returns, so the
  // closed event is raised once.
  if (!v) return;
  engine::Engine::Current().Destroy(*v);
  view_.Reset();
  NetworkState& s = State();
  auto self = shared_from_this();  // alive until its closed event has run
  if (s.showing.get() == this) s.showing.reset();
  Raise([this] { OnAdFullScreenContentClosed.Raise(); });
}

void FullScreenAd::Destroy() {
  // Bars later showings only; an advert already on screen stays until Close.
  destroyed_ = true;
}

// ---- banners ----

BannerView::BannerView(std::string unit, AdSize size, AdPosition position)
    : unit_(std::move(unit)), size_(size), position_(position) {}

std::shared_ptr<BannerView> BannerView::Create(const std::string& unit, AdSize size,
                                               AdPosition position) {
  auto view = std::make_shared<BannerView>(unit, size, position);
  auto& banners = State().banners;
  // Banners that are gone are cleared before the new one is added, so the list does not grow with
  // every banner ever made.
  std::erase_if(banners, [](const std::weak_ptr<BannerView>& w) { return w.expired(); });
  banners.push_back(view);
  return view;
}

BannerView::~BannerView() {
  if (engine::Engine::Exists())
    if (engine::GameObject* v = view_.get()) engine::Engine::Current().Destroy(*v);
}

void BannerView::Raise(std::function<void()> fn) {
  Deliver([self = shared_from_this(), fn = std::move(fn)] { fn(); });
}

void BannerView::LoadAd(const AdRequest& request) {
  ++loads_;
  request_ = request;
  CountLoad(unit_);
  Answer answer = AnswerFor(unit_);
  bool personalised = Personalised(request);
  std::weak_ptr<BannerView> weak = weak_from_this();
  ServiceQueue::PostAfter(answer.delay, [weak, answer, personalised] {
    auto self = weak.lock();
    // A banner dropped while its load was under way gets no event.
    if (!self) return;
    std::optional<AdError> error = Arrived(answer.error);
    // A failed refresh keeps the advert that was there.
    if (!error) {
      self->loaded_ = true;
      if (self->personalised_ != personalised)
        if (engine::GameObject* v = self->view_.get()) {
          engine::Engine::Current().Destroy(*v);  // drawn anew with its new label
          self->view_.Reset();
        }
      // Set before Redraw, which hands it to DrawBanner when a new view is needed.
      self->personalised_ = personalised;
    }
    self->Redraw();
    if (error)
      self->Raise([raw = self.get(), e = *error] { raw->OnBannerAdLoadFailed.Raise(e); });
    else
      self->Raise([raw = self.get()] { raw->OnBannerAdLoaded.Raise(); });
  });
}

void BannerView::Show() {
  visible_ = true;
  Redraw();
}

void BannerView::Hide() {
  visible_ = false;
  Redraw();
}

void BannerView::SetPosition(AdPosition position) {
  position_ = position;
  Redraw();
}

void BannerView::Open() {
  if (!loaded_ || !visible_ || MobileAds::AdvertOnScreen()) return;
  const MobileAds::LeaveGameCheck& check = State().leaveGameCheck;
  if (!check) {
    engine::Log("Ads network: no check before leaving the game; the page stays shut");
    return;
  }
  std::weak_ptr<BannerView> weak = weak_from_this();
  // The tap only asks: the game's check receives the step that opens the page, and the page opens
  // when that step is run.
  check([weak] {
    if (auto self = weak.lock()) self->OpenPage();
  });
}

void BannerView::OpenPage() {
  // Asked again, because another advert may have come up between the tap and the answer of the
  // check.
  if (MobileAds::AdvertOnScreen()) return;
  std::weak_ptr<BannerView> weak = weak_from_this();
  // The close action is made before DrawFullScreen returns the page, so it reads the page through
  // this shared holder. Emptying the holder makes a second close do nothing, and pagesOpen goes
  // down once for each page closed, even if the banner itself is gone.
  auto page = std::make_shared<engine::Ref<engine::GameObject>>();
  ++State().pagesOpen;
  *page = &DrawFullScreen(
      ViewKind::BannerPage, personalised_,
      [weak, page] {
        engine::GameObject* g = page->get();
        if (!g) return;
        engine::Engine::Current().Destroy(*g);
        page->Reset();
        --State().pagesOpen;
        if (auto self = weak.lock())
          self->Raise([raw = self.get()] { raw->OnAdFullScreenContentClosed.Raise(); });
      },
      {});
  Raise([this] { OnAdFullScreenContentOpened.Raise(); });
}

void BannerView::Redraw() {
  // A visible, loaded banner is drawn if it has no view, then placed and shown; otherwise its view
  // is hidden and kept for next time. Placing it on each pass is what makes SetPosition take
  // effect, and a position set while hidden waits in position_ until Show.
  engine::GameObject* v = view_.get();
  if (visible_ && loaded_) {
    if (!v) {
      std::weak_ptr<BannerView> weak = weak_from_this();
      v = &DrawBanner(size_, position_, personalised_, [weak] {
        if (auto self = weak.lock()) self->Open();
      });
      view_ = v;
    }
    PlaceBanner(*v, size_, position_);
    v->SetActive(true);
  } else if (v) {
    v->SetActive(false);
  }
}

std::vector<std::shared_ptr<BannerView>> BannerViews() {
  // The handles own their banners and come in order of creation, with hidden and unloaded banners
  // included and dropped ones left out.
  std::vector<std::shared_ptr<BannerView>> out;
  for (auto& w : State().banners)
    if (auto v = w.lock()) out.push_back(v);
  return out;
}

}  // namespace services::ads
