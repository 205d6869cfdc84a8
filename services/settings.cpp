/*
 * Turns the optional services.json into a ServiceSettings and keeps one copy for the running
 * engine. SettingsFromFile starts from the defaults and passes the larger sections to their own
 * readers, which overwrite just the values they find usable, so a missing file, section or key
 * leaves the default in place. Settings() does that read on its first call for an engine and
 * afterwards returns the same object, which callers may change. ScriptedGrownUpQuestion draws on
 * that shared object too.
 */
#include "services/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json_text.h"
#include "services/per_engine.h"

namespace services {
namespace {

using Json = nlohmann::json;

// Leaves `out` untouched when it returns false, so callers keep their earlier value. The type is
// checked first because get_ref throws on a value that is not a string.
bool ParseFill(const Json& j, Fill& out) {
  if (!j.is_string()) return false;
  const std::string& s = j.get_ref<const std::string&>();
  if (s == "fill")
    out = Fill::Fill;
  else if (s == "nofill")
    out = Fill::NoFill;
  else if (s == "fail")
    out = Fill::FailAfterDelay;
  else if (s == "offline")
    out = Fill::Offline;
  else
    return false;
  return true;
}

// A missing key or a value of the wrong type is passed over without a log line. Booleans have
// their own branch because JSON keeps them apart from numbers: "ready": 1 does not count as true.
// Numbers are converted to T with no range check, unlike in ReadDelay.
template <class T>
void Read(const Json& object, const char* key, T& out) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) out = it->template get<bool>();
  } else {
    if (it->is_number()) out = it->template get<T>();
  }
}

// A delay in seconds, kept within 0 to 60 s: a wrong value in the file can
// slow a service down but never stop it answering.
constexpr double kMaxDelaySeconds = 60;
void ReadDelay(const Json& object, const char* key, float& out) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_number()) {
    engine::Log(std::string("services.json: ") + key + " is not a number; it stays " +
                std::to_string(out));
    return;
  }
  const double value = it->get<double>();
  // NaN is caught before the clamp, which would hand it back because its comparisons are all
  // false. A value of 90 becomes 60 and -1 becomes 0; both then differ from `value` and are
  // logged.
  const double kept = std::isnan(value) ? 0 : std::clamp(value, 0.0, kMaxDelaySeconds);
  if (kept != value)
    engine::Log(std::string("services.json: ") + key + " " + it->dump() + " is out of range; " +
                std::to_string(kept) + " s is used");
  out = static_cast<float>(kept);
}

void ReadAds(const Json& j, AdsSettings& ads) {
  if (auto it = j.find("fill"); it != j.end() && !ParseFill(*it, ads.fill))
    engine::Log("services.json: unknown fill " + it->dump());
  if (auto it = j.find("units"); it != j.end() && it->is_object())
    for (auto& [unit, value] : it->items()) {
      // A unit with an unknown fill is skipped, so no entry is made for it.
      Fill f;
      if (ParseFill(value, f)) ads.units[unit] = f;
    }
  ReadDelay(j, "loadLatency", ads.loadLatency);
  ReadDelay(j, "failDelay", ads.failDelay);
  ReadDelay(j, "initLatency", ads.initLatency);
  ReadDelay(j, "rewardAfter", ads.rewardAfter);
  if (auto it = j.find("adapters"); it != j.end() && it->is_array()) {
    // An array in the file replaces the whole default list rather than adding to it, so an empty
    // array leaves no adapters. Entries without a string className are dropped.
    ads.adapters.clear();
    for (auto& a : *it)
      if (a.is_object() && a.contains("className") && a["className"].is_string()) {
        AdapterSetting s{a["className"].get<std::string>(), true, "Ready"};
        Read(a, "ready", s.ready);
        if (!s.ready) s.description = "Timed out";
        ads.adapters.push_back(s);
      }
  }
}

// Logs the unknown value itself, so callers need not, and leaves `out` as it was when it returns
// false.
bool ParseOutcome(const Json& j, PurchaseOutcome& out) {
  static const std::pair<const char*, PurchaseOutcome> kNames[] = {
      {"approved", PurchaseOutcome::Approved},   {"declined", PurchaseOutcome::Declined},
      {"cancelled", PurchaseOutcome::Cancelled}, {"pending", PurchaseOutcome::PendingThenApproved},
      {"failed", PurchaseOutcome::Failed},       {"offline", PurchaseOutcome::Offline}};
  if (j.is_string())
    for (const auto& [name, outcome] : kNames)
      if (j.get_ref<const std::string&>() == name) {
        out = outcome;
        return true;
      }
  engine::Log("services.json: unknown store outcome " + j.dump());
  return false;
}

void ReadStore(const Json& j, StoreSettings& store) {
  if (auto it = j.find("outcome"); it != j.end()) ParseOutcome(*it, store.outcome);
  if (auto it = j.find("products"); it != j.end() && it->is_object())
    for (auto& [product, value] : it->items()) {
      if (!value.is_object()) continue;
      // The subscript enters the product even when its object is empty; price and outcome are then
      // overwritten only by usable values.
      ProductSetting& p = store.products[product];
      if (auto price = value.find("price"); price != value.end() && price->is_string())
        p.price = price->get<std::string>();
      PurchaseOutcome outcome;
      if (auto o = value.find("outcome"); o != value.end() && ParseOutcome(*o, outcome))
        p.outcome = outcome;
    }
  ReadDelay(j, "latency", store.latency);
  ReadDelay(j, "pendingSeconds", store.pendingSeconds);
}

void ReadConsent(const Json& j, ConsentSettings& c) {
  Read(j, "updateFails", c.updateFails);
  Read(j, "formFails", c.formFails);
  Read(j, "formRequired", c.formRequired);
  Read(j, "canRequestAds", c.canRequestAds);
  ReadDelay(j, "latency", c.latency);
}

// Where the settings come from: "services.json" in the data folder. The
// browser page keeps its data folder in the browser's storage, where a file
// would stay for good: it reads only the file the test build of the page
// hands over in DRESSUP_SERVICES_FILE, which the page players get never sets.
std::optional<std::filesystem::path> SettingsFile() {
#ifdef __EMSCRIPTEN__
  const char* file = std::getenv("DRESSUP_SERVICES_FILE");
  // A variable set to an empty string counts as unset, and the defaults are used.
  if (!file || !*file) return std::nullopt;
  return std::filesystem::path(file);
#else
  return engine::storage::DataFolder() / "services.json";
#endif
}

}  // namespace

ServiceSettings SettingsFromFile() {
  ServiceSettings s;
  const auto file = SettingsFile();
  if (!file) return s;
  auto j = engine::storage::ReadJsonObjectFile(*file);
  if (!j) return s;
  if (auto it = j->find("ads"); it != j->end() && it->is_object()) ReadAds(*it, s.ads);
  if (auto it = j->find("consent"); it != j->end() && it->is_object()) ReadConsent(*it, s.consent);
  if (auto it = j->find("analytics"); it != j->end() && it->is_object())
    Read(*it, "dependenciesAvailable", s.analytics.dependenciesAvailable);
  if (auto it = j->find("cap"); it != j->end() && it->is_object()) {
    Read(*it, "firstAfter", s.cap.firstAfter);
    Read(*it, "every", s.cap.every);
    Read(*it, "awayAtLeast", s.cap.awayAtLeast);
  }
  if (auto it = j->find("store"); it != j->end() && it->is_object()) ReadStore(*it, s.store);
  if (auto it = j->find("grownUpCheck"); it != j->end() && it->is_object()) {
    // The checks run left to right, so the comparisons and get<int> see only an integer. With
    // "first": 12 and "second": 7.5 the result is {12, 0}, and the 0 makes ScriptedGrownUpQuestion
    // return nullopt.
    auto factor = [&it](const char* key) {  // a whole number from 1 to 999, else none
      auto v = it->find(key);
      return v != it->end() && v->is_number_integer() && *v >= 1 && *v <= 999 ? v->get<int>() : 0;
    };
    s.grownUpCheck = {factor("first"), factor("second")};
  }
  engine::Log("Service settings read from services.json");
  return s;
}

namespace {
// PerEngine default-constructs its type, so this member initialiser is what triggers the file
// read. Edits to the file after that are not seen until another engine runs.
struct LoadedSettings {
  ServiceSettings value = SettingsFromFile();
};
}  // namespace

// The reference is good only while this engine lives: the first call under the next engine
// destroys the object and reads the file again.
ServiceSettings& Settings() {
  return PerEngine<LoadedSettings>().value;
}

// Needs scriptPlaying, which the file reader never sets, as well as two factors above 0.
std::optional<Question> ScriptedGrownUpQuestion() {
  const ServiceSettings& s = Settings();
  if (!s.scriptPlaying || s.grownUpCheck.first <= 0 || s.grownUpCheck.second <= 0)
    return std::nullopt;
  return Question{s.grownUpCheck.first, s.grownUpCheck.second};
}

}  // namespace services
