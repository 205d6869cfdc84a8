/*
 * Counts adverts and play time per UTC day in a map in memory and saves that map as JSON. Awake
 * fills it through Take, Update and the advert hook add to today's entry, and Write trims and
 * saves it; the figures are read from the map, not from the file. The keys are "yyyy-mm-dd" text,
 * whose alphabetical order is also date order, and the trimming depends on that.
 */
#include "game/grownups/usage_log.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "game/state/first_copy.h"
#include "game/state/utc_clock.h"

namespace game {

using engine::storage::Json;

void UsageLog::FullScreenAdvertShown() {
  if (UsageLog* log = Instance.get()) {
    ++log->TodayEntry().fullScreenAdverts;
    // Written at once, which also saves the play time gathered so far.
    log->Write();
  }
}

void UsageLog::Awake() {
  if (!KeepTheFirstCopy(*this, Instance)) return;
  file_ = engine::storage::StoreFile(engine::storage::DataFolder() / "usage.json");
  file_.Load([this](const Json& j) { return Take(j); });
  // Write does nothing until this is set. A second copy returns above without it, so the Write in
  // its OnDestroy cannot replace the file with an empty list.
  loaded_ = true;
}

// Keeps each usable day and returns false if even one was dropped or the list is missing.
bool UsageLog::Take(const Json& j) {
  auto list = j.find("days");
  if (list == j.end() || !list->is_array()) return false;
  bool clean = true;
  for (const Json& d : *list) {
    // The order matters: the value() tests turn a missing key into null and fail it, so the
    // lookups with [] after them find a number.
    const bool usable = d.is_object() && d.contains("day") && d["day"].is_string() &&
                        d["day"].get_ref<const std::string&>().size() == 10 &&
                        d.value("fullScreenAdverts", Json()).is_number_unsigned() &&
                        d.value("playSeconds", Json()).is_number() &&
                        d["playSeconds"].get<double>() >= 0 &&
                        std::isfinite(d["playSeconds"].get<double>());
    if (!usable) {
      clean = false;
      continue;
    }
    Day& day = days_[d["day"].get<std::string>()];
    // Capped while still 64 bits wide, so that a huge count cannot overflow the int.
    day.fullScreenAdverts =
        static_cast<int>(std::min<uint64_t>(d["fullScreenAdverts"].get<uint64_t>(), 1u << 30));
    // A day has no more than 86400 seconds.
    day.playSeconds = std::min(d["playSeconds"].get<double>(), 86400.0);
  }
  return clean;
}

std::string UsageLog::Today() {
  return FormatUtc(static_cast<int64_t>(UtcClock::Now())).substr(0, 10);
}

UsageLog::Day& UsageLog::TodayEntry() {
  return days_[Today()];
}

void UsageLog::Update() {
  const float dt = engine::Engine::Current().clock().unscaledDeltaTime;
  // The date is looked up each frame, so play past midnight UTC goes to the new day.
  TodayEntry().playSeconds += dt;
  unwrittenSeconds_ += dt;
  if (unwrittenSeconds_ >= kWriteEverySeconds) Write();
}

void UsageLog::Write() {
  if (!loaded_) return;
  // Reset even if the save then fails: the counts stay in memory and go out with the next write,
  // not on every frame.
  unwrittenSeconds_ = 0;
  while (days_.size() > static_cast<size_t>(kDaysKept)) days_.erase(days_.begin());  // the oldest
  Json list = Json::array();
  // Seconds are rounded only in the saved copy; the map keeps the fractions.
  for (const auto& [day, d] : days_)
    list.push_back({{"day", day},
                    {"fullScreenAdverts", d.fullScreenAdverts},
                    {"playSeconds", std::round(d.playSeconds)}});
  if (!file_.Save(Json{{"days", list}}.dump(2) + "\n"))
    engine::Log("usage.json was not updated; the grown-ups' corner counts from memory");
}

int UsageLog::AdvertsToday() const {
  return AdvertsInLastDays(1);
}

int UsageLog::AdvertsInLastDays(int days) const {
  const int64_t now = static_cast<int64_t>(UtcClock::Now());
  int count = 0;
  for (int back = 0; back < days; ++back) {
    // UTC days are all 86400 s here, so each step back lands on the date before. For 7 days `back`
    // runs from 0 to 6, within the eight days kept. Using find leaves missing days out of the map.
    auto it = days_.find(FormatUtc(now - int64_t{86400} * back).substr(0, 10));
    if (it != days_.end()) count += it->second.fullScreenAdverts;
  }
  return count;
}

double UsageLog::PlaySecondsToday() const {
  auto it = days_.find(Today());
  return it == days_.end() ? 0 : it->second.playSeconds;
}

}  // namespace game
