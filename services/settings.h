#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace services {

// How the stand-in advertising network answers a load of one unit.
enum class Fill {
  Fill,            // an advert arrives after the load latency
  NoFill,          // "no fill" arrives after the load latency
  FailAfterDelay,  // an internal error arrives after the failure delay
  Offline,         // a network error arrives after the load latency
};

struct AdapterSetting {
  std::string className;
  bool ready = true;
  std::string description;
};

struct AdsSettings {
  Fill fill = Fill::Fill;              // every unit not listed below
  std::map<std::string, Fill> units;   // by unit identifier
  std::vector<std::string> openFails;  // units whose adverts fail to open
  float loadLatency = 0.4f;            // real seconds
  float failDelay = 2.0f;
  float initLatency = 0.2f;
  float interstitialCloseAfter = 3.0f;  // the close button appears (5 s at most)
  float rewardAfter = 5.0f;             // a rewarded advert's countdown
  std::vector<AdapterSetting> adapters{{"GoogleMobileAdsMediationAdapter", true, "Ready"}};

  Fill FillOf(const std::string& unit) const {
    auto it = units.find(unit);
    return it == units.end() ? fill : it->second;
  }
};

// How the stand-in consent service answers.
struct ConsentSettings {
  bool updateFails = false;   // the consent-information update reports an error
  bool formFails = false;     // the form cannot be loaded or shown
  bool formRequired = true;   // a form is needed while no choice is stored
  bool canRequestAds = true;  // false: adverts may never be requested
  float latency = 0.3f;       // real seconds for the update and the form's load
};

struct AnalyticsSettings {
  bool dependenciesAvailable = true;
};

// The game's cap on the full-screen adverts it starts by itself, in real
// seconds of play in the foreground. Kept here, the one place of its
// figures, so that tests can set them from services.json.
struct CapSettings {
  double firstAfter = 180;  // none before this much play in a run
  double every = 180;       // then one per this much play at most
  double awayAtLeast = 30;  // an app-open advert needs this long in the background
};

// How the stand-in store answers a purchase.
enum class PurchaseOutcome {
  Approved,             // paid: the purchase is the game's to grant
  Declined,             // the payment was refused
  Cancelled,            // the buyer left the store's sheet
  PendingThenApproved,  // waits for a payment, then is approved
  Failed,               // the store had an error
  Offline,              // the store cannot be reached: no sheet opens
};

struct ProductSetting {
  std::string price;                       // as the store writes it: "€0.99"
  std::optional<PurchaseOutcome> outcome;  // the store's outcome when not set
};

struct StoreSettings {
  PurchaseOutcome outcome = PurchaseOutcome::Approved;
  std::map<std::string, ProductSetting> products{
      {"gems_50", {"€0.99", {}}}, {"gems_150", {"€2.99", {}}}, {"gems_400", {"€5.99", {}}}};
  float latency = 0.4f;         // real seconds from a tap on the sheet to its answer
  float pendingSeconds = 5.0f;  // a pending payment's wait before it is approved

  PurchaseOutcome OutcomeOf(const std::string& product) const {
    auto it = products.find(product);
    return it != products.end() && it->second.outcome ? *it->second.outcome : outcome;
  }
};

// The grown-up check's question for a script that has to pass it
// ("grownUpCheck": {"first": 12, "second": 7} asks 12 x 7). Only a game that
// a script plays takes it (see ScriptedGrownUpQuestion); a player always
// gets a question drawn at random.
struct GrownUpCheckSettings {
  int first = 0, second = 0;  // 0: not set
};

// The settings of the three stand-ins: the defaults above, changed by the
// file "services.json" in the data folder when there is one (read once per
// run), and by tests, which change the returned record directly.
//
//   {"ads": {"fill": "fill" | "nofill" | "fail" | "offline",
//            "units": {"<unit id>": "nofill", ...},
//            "loadLatency": 0.4, "failDelay": 2, "initLatency": 0.2, "rewardAfter": 5,
//            "adapters": [{"className": "...", "ready": true}]},
//    "consent": {"updateFails": false, "formFails": false,
//                "formRequired": true, "canRequestAds": true, "latency": 0.3},
//    "analytics": {"dependenciesAvailable": true},
//    "cap": {"firstAfter": 180, "every": 180, "awayAtLeast": 30},
//    "store": {"outcome": "approved" | "declined" | "cancelled" | "pending" | "failed"
//                         | "offline",
//              "products": {"gems_50": {"price": "€0.99", "outcome": "declined"}, ...},
//              "latency": 0.4, "pendingSeconds": 5},
//    "grownUpCheck": {"first": 12, "second": 7}}
struct ServiceSettings {
  AdsSettings ads;
  ConsentSettings consent;
  AnalyticsSettings analytics;
  CapSettings cap;
  StoreSettings store;
  GrownUpCheckSettings grownUpCheck;
  // Not read from the file: set by the script driver (a script given on the
  // command line, or by the test build of the browser page) and by tests.
  bool scriptPlaying = false;
};

ServiceSettings& Settings();
// What services.json in the data folder says, over the defaults (Settings()
// reads it once per run): unusable values are logged and left out, delays
// kept within 0 to 60 s.
ServiceSettings SettingsFromFile();

struct Question {
  int first = 0, second = 0;
};
// The grown-up check's question from services.json, only while a script
// plays the game and only when both numbers are set; otherwise none.
std::optional<Question> ScriptedGrownUpQuestion();

}  // namespace services
