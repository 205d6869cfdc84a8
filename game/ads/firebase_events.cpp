/*
 * Turns advert steps into named analytics events and checks that the analytics service can be
 * used. LogSender looks a step up in a table, and Firebase_Log writes its name to the debug log
 * and the service. The dependency check crosses threads: Start hands a worker a weak link to a
 * mailbox, and Update polls that mailbox until an answer arrives, then sets app or logs the
 * failure.
 */
#include "game/ads/firebase_events.h"

#include "engine/core/log.h"

namespace game {

const char* EventNameOf(AdEvents value) {
  // The position in the table is the enumeration's value, so a new value needs its row at the same
  // place: SmallBanner_Load_MediumEcpm is 23 and finds "Admob_AB_LoadRequest_M_Ecpm".
  static const char* const kNames[] = {
      "AdmobInitializing",
      "AdmobInitialized",
      "Admob_iAd_LoadRequest_H_Ecpm",
      "Admob_iAd_ShowCall_H_Ecpm",
      "Admob_iAd_WillDisplay_H_Ecpm",
      "Admob_iAd_Displayed_H_Ecpm",
      "Admob_iAd_NoInventery_H_Ecpm",
      "Admob_iAd_Closed_H_Ecpm",
      nullptr,  // 8: interstitial loaded
      "Admob_rAd_LoadRequest_H_Ecpm",
      nullptr,  // 10 to 16: the rewarded video's steps
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      "Admob_riAd_LoadRequest_H_Ecpm",
      nullptr,  // 18, 19: rewarded interstitial show request, no inventory
      nullptr,
      "Admob_riAd_Displayed_H_Ecpm",
      nullptr,  // 21, 22: rewarded interstitial closed, reward earned
      nullptr,
      "Admob_AB_LoadRequest_M_Ecpm",
      "Admob_AB_LoadRequest_L_Ecpm",
      "Admob_AB_ShowCall_M_Ecpm",
      "Admob_AB_ShowCall_L_Ecpm",
      "Admob_AB_Loaded_M_Ecpm",
      "Admob_AB_Loaded_L_Ecpm",
      "Admob_AB_Displayed_M_Ecpm",
      "Admob_AB_Displayed_L_Ecpm",
      "Admob_AB_NoInventory_M_Ecpm",
      "Admob_AB_NoInventory_L_Ecpm",
      "Admob_MB_LoadRequest_M_Ecpm",
      "Admob_MB_LoadRequest_L_Ecpm",
      "Admob_MB_ShowCall_M_Ecpm",
      "Admob_MB_ShowCall_L_Ecpm",
      "Admob_MB_Loaded_M_Ecpm",
      "Admob_MB_Loaded_L_Ecpm",
      "Admob_MB_Displayed_M_Ecpm",
      "Admob_MB_Displayed_L_Ecpm",
      "Admob_MB_NoInventory_M_Ecpm",
      "Admob_MB_NoInventory_L_Ecpm",
  };
  // The last value is 42, hence 43 rows. This catches a missing or extra row, but not two rows
  // swapped.
  static_assert(std::size(kNames) == 43);
  auto i = static_cast<int32_t>(value);
  return i >= 0 && i < 43 ? kNames[i] : nullptr;
}

void Firebase_Events::LogSender(AdEvents Log) {
  // A step without a name is dropped here, so it reaches neither the debug log nor the service.
  if (const char* name = EventNameOf(Log)) Firebase_Log(name);
}

void Firebase_Events::Firebase_Log(const std::string& log) {
  Logging::Log("ADV -> " + log);
  services::analytics::LogEvent(log);
}

void Firebase_Events::Start() {
  // The continuation runs on the service's worker thread: it only posts the
  // answer, which a frame step applies while this component still exists.
  mailbox_ = std::make_shared<Mailbox>();
  // Held weakly so that the callback does not keep the mailbox alive: once the component has gone,
  // lock() gives null and the late answer is discarded.
  std::weak_ptr<Mailbox> box = mailbox_;
  services::analytics::CheckAndFixDependenciesAsync(
      [box](services::analytics::DependencyStatus status) {
        if (auto m = box.lock()) {
          std::lock_guard<std::mutex> lock(m->mutex);
          m->result = status;
        }
      });
}

void Firebase_Events::Update() {
  if (!mailbox_) return;
  std::optional<services::analytics::DependencyStatus> result;
  {
    // The answer is copied under the lock and acted on outside it. The inner block must end before
    // the reset below, which may destroy the mailbox and its mutex.
    std::lock_guard<std::mutex> lock(mailbox_->mutex);
    result = mailbox_->result;
  }
  if (!result) return;
  // Dropping the mailbox marks the check as finished: later frames return at the first line, so
  // the answer is applied once.
  mailbox_.reset();
  if (*result == services::analytics::DependencyStatus::Available)
    app = services::analytics::DefaultInstance();
  else
    Logging::Log(std::string("Could not resolve all Firebase dependencies: ") +
                 services::analytics::NameOf(*result));
}

void Logging::Log(const std::string& message) {
  engine::Log(message);
}

}  // namespace game
