#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "services/event.h"

namespace engine {
class GameObject;
}

// The stand-in advertising network: start-up with its adapters, full-screen
// formats and banner views loaded by unit identifier, answers that arrive in
// a later frame, and adverts drawn over the game. How each unit fills comes
// from services::Settings().ads.
namespace services::ads {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class AdSize { Banner, MediumRectangle };
enum class AppState { Background = 0, Foreground = 1 };
enum class ScreenOrientation { Portrait, Landscape };

struct AdapterStatus {
  enum class State { NotReady = 0, Ready = 1 };
  State InitializationState = State::NotReady;
  std::string Description;
};
// Adapter class name and status, in the network's enumeration order.
using AdapterStatusMap = std::vector<std::pair<std::string, AdapterStatus>>;

struct AdError {
  int code = 0;
  std::string message;
  std::string ToString() const;
};

// What one request tells the network about whom the advert is for. An
// advert may be personalised only for a request that is neither tagged
// child-directed nor asks for a non-personalised advert, made while the
// configuration does not tag the app child-directed and consent allows it.
struct AdRequest {
  bool tagForChildDirectedTreatment = false;
  bool nonPersonalised = false;
};

struct Reward {
  std::string type = "coins";
  double amount = 1;
};

// Who the adverts may be chosen for. The game is for children: it asks for
// the child-directed treatment and the most restrictive content rating.
struct RequestConfiguration {
  bool tagForChildDirectedTreatment = false;
  bool tagForUnderAgeOfConsent = false;
  std::string maxAdContentRating;  // "G", "PG", "T", "MA" or empty
};

class MobileAds {
 public:
  // Starts the network; the adapter status map arrives in a later frame.
  static void Initialize(std::function<void(const AdapterStatusMap&)> done);
  static bool initialized();
  // Whether advert events and callbacks are held for the main thread's next
  // frame (true) or raised at once where they happen (false).
  static void SetRaiseAdEventsOnMainThread(bool on);
  static bool raiseAdEventsOnMainThread();
  static void SetRequestConfiguration(const RequestConfiguration& config);
  static const RequestConfiguration& requestConfiguration();
  // Runs an action on the main thread during the next frame.
  static void RunOnMainThread(std::function<void()> action);
  // Told when the app goes to the background and comes back (from the
  // platform's events).
  static void SubscribeAppStateChanged(std::function<void(AppState)> handler);
  // Tells the subscribers (the platform's events come this way; tests call it
  // directly).
  static void RaiseAppState(AppState state);
  // A full-screen advert or an advert's page (a banner's, opened by a tap)
  // is on screen.
  static bool AdvertOnScreen();
  // What an advertiser's page (leaving the game) waits for: the check is
  // given what to do once it is passed. Without one no page opens.
  using LeaveGameCheck = std::function<void(std::function<void()> onPassed)>;
  static void SetLeaveGameCheck(LeaveGameCheck check);
  // Loads since start, per unit identifier (tests read these).
  static int LoadCount(const std::string& unit);
  static int TotalLoads();
};

// One full-screen advert: each load makes a new one with its own events.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  enum class Format { Interstitial, Rewarded, RewardedInterstitial, AppOpen };
  using Loaded = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

  static void Load(Format format, const std::string& unit, const AdRequest& request, Loaded done);
  // App-open adverts are loaded for a screen orientation.
  static void LoadAppOpen(const std::string& unit, ScreenOrientation orientation,
                          const AdRequest& request, Loaded done);
  // The advert on screen now, if any.
  static std::shared_ptr<FullScreenAd> Showing();

  Format format() const { return format_; }
  const std::string& unit() const { return unit_; }
  // Loaded, never shown, not destroyed.
  bool CanShowAd() const;
  // Shows it over the game. Rewarded formats call onReward when the viewer
  // has earned the reward. Fails to open (event) when it cannot be shown or
  // another advert is on screen.
  void Show(std::function<void(Reward)> onReward = {});
  void Destroy();
  std::string GetResponseInfo() const;
  // Closes it as the viewer's close button does (tests, the script driver).
  void Close();
  bool rewardEarned() const { return rewardEarned_; }
  bool personalised() const { return personalised_; }

  Event<> OnAdFullScreenContentOpened;
  Event<> OnAdFullScreenContentClosed;
  Event<AdError> OnAdFullScreenContentFailed;

  FullScreenAd(Format format, std::string unit, int serial, bool personalised);
  ~FullScreenAd();

 private:
  friend class AdvertCountdown;
  void EarnReward();
  void Raise(std::function<void()> fn);
  Format format_;
  std::string unit_;
  int serial_;
  bool shown_ = false;
  bool destroyed_ = false;
  bool rewardEarned_ = false;
  bool personalised_;
  std::function<void(Reward)> onReward_;
  engine::Ref<engine::GameObject> view_;
};

// A banner view: created at a position (and shown at once, as real banners
// are), loaded with a request, then shown, hidden and moved. It draws nothing
// until an advert has loaded into it.
class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  static std::shared_ptr<BannerView> Create(const std::string& unit, AdSize size,
                                            AdPosition position);
  ~BannerView();

  void LoadAd(const AdRequest& request);
  // What the network does when it refreshes a loaded banner: the last
  // request again.
  void Refresh() { LoadAd(request_); }
  void Show();
  void Hide();
  void SetPosition(AdPosition position);
  // The viewer taps the advert: its page opens full screen until closed,
  // once the leave-game check is passed.
  void Open();

  const std::string& unit() const { return unit_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  bool visible() const { return visible_; }
  bool loaded() const { return loaded_; }
  int loads() const { return loads_; }
  // The advert it holds was chosen for the viewer.
  bool personalised() const { return personalised_; }

  Event<> OnBannerAdLoaded;
  Event<AdError> OnBannerAdLoadFailed;
  Event<> OnAdFullScreenContentOpened;
  Event<> OnAdFullScreenContentClosed;

  BannerView(std::string unit, AdSize size, AdPosition position);

 private:
  void Raise(std::function<void()> fn);
  void Redraw();
  void OpenPage();
  std::string unit_;
  AdSize size_;
  AdPosition position_;
  bool visible_ = true;
  bool loaded_ = false;
  bool personalised_ = false;
  int loads_ = 0;
  AdRequest request_;
  engine::Ref<engine::GameObject> view_;
};

// Every banner view that exists, oldest first (tests and the script driver).
std::vector<std::shared_ptr<BannerView>> BannerViews();

}  // namespace services::ads
