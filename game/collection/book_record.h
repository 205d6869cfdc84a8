#pragma once
// What the collection book keeps beyond the save, the catalogue and the
// ribbons, in one preference entry ("CollectionBook", a JSON text): how many
// daily gifts were ever claimed, and which full pages were celebrated.
#include <string>
#include <vector>

namespace game {

struct BookRecord {
  int daysClaimed = 0;
  std::vector<std::string> celebrated;  // page ids ("hair", "looks")

  bool Celebrated(const std::string& page) const;
};

// The record in the preferences. Without the entry (a player from before the
// book), the days claimed start from the streak the daily gifts keep; an
// entry that cannot be read is logged and read as that too.
BookRecord LoadBookRecord();
void SaveBookRecord(const BookRecord& record);
// One more daily gift claimed (the daily gifts call it on each claim).
void CountClaimedDay();

}  // namespace game
