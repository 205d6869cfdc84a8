#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/storage/store_file.h"

namespace game {

// What the grown-ups' corner tells of the game's use, per UTC day: the
// full-screen adverts shown and the time played in the foreground. Kept in
// "usage.json" in the data folder under the store rules (the last eight
// days), never read back from the analytics events. Play time is written at
// most once a minute and when the game goes away, so a crash loses at most
// that minute (it is also written when the game quits). The object keeps itself across scene loads;
// a second copy destroys itself.
class UsageLog : public engine::Component {
 public:
  static inline engine::Ref<UsageLog> Instance;
  static constexpr int kDaysKept = 8;
  static constexpr double kWriteEverySeconds = 60;

  // The advert facade's hook: a full-screen advert (interstitial, rewarded,
  // rewarded interstitial, app-open) has opened. Nothing without a log.
  static void FullScreenAdvertShown();

  void Awake() override;
  void Update() override;
  void OnDestroy() override { Write(); }

  int AdvertsToday() const;
  // Today and the days before it, `days` in all.
  int AdvertsInLastDays(int days) const;
  double PlaySecondsToday() const;
  // Writes what is not written yet.
  void Write();

 private:
  struct Day {
    int fullScreenAdverts = 0;
    double playSeconds = 0;
  };
  static std::string Today();
  bool Take(const engine::storage::Json& j);
  Day& TodayEntry();

  engine::storage::StoreFile file_{std::filesystem::path()};
  std::map<std::string, Day> days_;  // by "yyyy-mm-dd", UTC
  double unwrittenSeconds_ = 0;
  bool loaded_ = false;
};

}  // namespace game
