/*
 * Loads, saves and counts up the collection book's JSON entry in the shared preferences.
 * SaveBookRecord replaces the whole entry, so a change is made by loading the record, altering it
 * and saving it again; this keeps the other field. A missing or unreadable entry yields a usable
 * record whose day count comes from the streak.
 */
#include "game/collection/book_record.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "game/state/pref_keys.h"

namespace game {

namespace {

// The days the streak shows claimed: the day to claim next, or one when the
// last claim was the streak's seventh (it starts again at 0).
int StreakDays(const engine::storage::Preferences& prefs) {
  if (prefs.GetString(PrefKeys::LastClaimTime).empty()) return 0;
  return std::max(1, prefs.GetInt(PrefKeys::CurrentStreak, 0));
}

}  // namespace

bool BookRecord::Celebrated(const std::string& page) const {
  return std::find(celebrated.begin(), celebrated.end(), page) != celebrated.end();
}

BookRecord LoadBookRecord() {
  const auto& prefs = engine::storage::Preferences::Shared();
  BookRecord record;
  record.daysClaimed = StreakDays(prefs);
  const std::string text = prefs.GetString(PrefKeys::CollectionBook);
  if (text.empty()) return record;
  // The false turns exceptions off: malformed text gives a value that is no object, both lookups
  // then give j.end(), and the check below catches it.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  const auto days = j.is_object() ? j.find("daysClaimed") : j.end();
  const auto pages = j.is_object() ? j.find("celebrated") : j.end();
  if (days == j.end() || !days->is_number_integer() || pages == j.end() || !pages->is_array()) {
    engine::Log("The collection book's record cannot be read; it starts again from the streak");
    return record;
  }
  // Clamped while still 64 bits wide, so the cast cannot wrap: -5 becomes 0 and 3000000000 becomes
  // 2147483647.
  record.daysClaimed = static_cast<int>(
      std::clamp<int64_t>(days->get<int64_t>(), 0, std::numeric_limits<int32_t>::max()));
  for (const auto& page : *pages)
    if (page.is_string()) record.celebrated.push_back(page.get<std::string>());
  return record;
}

void SaveBookRecord(const BookRecord& record) {
  const nlohmann::json j = {{"daysClaimed", record.daysClaimed}, {"celebrated", record.celebrated}};
  engine::storage::Preferences::Shared().SetString(PrefKeys::CollectionBook, j.dump());
}

void CountClaimedDay() {
  BookRecord record = LoadBookRecord();
  // At the largest value the count stays put, since a further increment would overflow.
  if (record.daysClaimed < std::numeric_limits<int32_t>::max()) ++record.daysClaimed;
  SaveBookRecord(record);
}

}  // namespace game
