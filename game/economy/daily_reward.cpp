#include "game/economy/daily_reward.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "game/content/language.h"
#include "game/menus/sound_manager.h"
#include "game/state/pref_keys.h"
#include "game/state/utc_clock.h"

namespace game {

namespace {
constexpr float kStateCheckSeconds = 1;  // the open panel checks the streak this often
}  // namespace

using engine::Ref;
using engine::storage::Preferences;

// ---- a day tile ----

void RewardPref::SetRewardDate(int day, int currentStreak, DailyReward& popup) {
  if (DayText) ShowWords(*DayText, Say("daily.day").With("day", day + 1));
  if (day == currentStreak) {
    if (ClaimBtn) ClaimBtn->SetEnabled(true);
    if (Background) Background->sprite = CurrentStreakImage;
    return;
  }
  if (ClaimBtn && !infoBound_ && !armed_) {
    infoBound_ = true;
    Ref<DailyReward> owner(&popup);
    ClaimBtn->AddListener([owner, day] {
      DailyReward* reward = owner.get();
      if (!reward) return;
      if (reward->infoText)
        ShowWords(*reward->infoText, Say("daily.unlock_on").With("day", day + 1));
      if (engine::GameObject* info = reward->Popup_info.get()) info->SetActive(true);
    });
  }
  if (Background) Background->sprite = DefaultImage;
}

void RewardPref::Deliver_Reward(std::function<void()> onClaimed) {
  engine::ui::Button* button = ClaimBtn.get();
  if (!button) return;
  button->SetEnabled(true);
  button->RemoveAllListeners();
  infoBound_ = false;
  armed_ = true;
  Ref<RewardPref> self(this);
  button->AddListener([self, onClaimed = std::move(onClaimed)] {
    RewardPref* tile = self.get();
    if (!tile || !tile->armed_) return;
    tile->armed_ = false;
    if (onClaimed) onClaimed();
    if (tile->ItemImage) tile->ItemImage->sprite = tile->tickIcon;
    if (DressUpDailyReward* items = tile->picker.get()) {
      items->selectedItem = tile->rewarditem;
      items->SelectItem(tile->id);
    }
    tile->addlist();
  });
}

void RewardPref::Disarm() {
  if (!armed_) return;
  armed_ = false;
  if (engine::ui::Button* button = ClaimBtn.get()) button->RemoveAllListeners();
}

void RewardPref::addlist() {
  if (claimedParticles) claimedParticles->Play();
  PlaySound(&SoundManager::itemUnlockClick);
  if (ClaimBtn) ClaimBtn->SetEnabled(false);
}

// ---- the streak ----

std::string CountdownText(double seconds) {
  if (seconds < 0) seconds = 0;
  const int64_t whole = static_cast<int64_t>(seconds);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(whole / 3600 % 24),
                static_cast<int>(whole / 60 % 60), static_cast<int>(whole % 60));
  return text;
}

void DailyReward::Awake() {
  InitPref();
}

void DailyReward::InitPref() {
  rewardsPrefebs.clear();
  for (int i = 0; i < maxStreakCount && i < static_cast<int>(rewardPref.size()); ++i)
    rewardsPrefebs.push_back(rewardPref[i]);
}

void DailyReward::OnEnable() {
  StartCoroutine(RewardStateUpdater());
}

engine::Routine DailyReward::RewardStateUpdater() {
  for (;;) {
    UpdateRewardState();
    co_await engine::Wait(kStateCheckSeconds);
  }
}

int DailyReward::CurrentStreak() {
  Preferences& prefs = Preferences::Shared();
  const int streak = prefs.GetInt(PrefKeys::CurrentStreak, 0);
  if (streak >= 0 && streak < maxStreakCount) return streak;
  engine::Log("Daily reward: the stored streak day " + std::to_string(streak) +
              " is out of range; starting at Day 1");
  prefs.SetInt(PrefKeys::CurrentStreak, 0);
  return 0;
}

std::optional<int64_t> DailyReward::LastClaim() {
  Preferences& prefs = Preferences::Shared();
  const std::string text = prefs.GetString(PrefKeys::LastClaimTime);
  if (text.empty()) return std::nullopt;
  std::optional<int64_t> moment = ParseUtc(text);
  if (!moment && !reportedBadClaimTime_) {
    reportedBadClaimTime_ = true;
    engine::Log("Daily reward: the stored claim time \"" + text +
                "\" cannot be read; counting it as no claim");
  }
  return moment;
}

void DailyReward::UpdateRewardState() {
  canClaimReward = true;
  Preferences& prefs = Preferences::Shared();
  if (std::optional<int64_t> last = LastClaim()) {
    const double now = UtcClock::Now();
    if (static_cast<double>(*last) > now) {
      // The clock was set back: count from now, so the reward stays locked
      // for at most one cooldown instead of until the clock catches up.
      engine::Log("Daily reward: the last claim lies in the future; counting from now");
      *last = static_cast<int64_t>(std::floor(now));
      prefs.SetString(PrefKeys::LastClaimTime, FormatUtc(*last));
    }
    const double hours = (now - static_cast<double>(*last)) / 3600.0;
    if (hours > claimDeadLine) {
      prefs.DeleteKey(PrefKeys::LastClaimTime);
      prefs.SetInt(PrefKeys::CurrentStreak, 0);
    } else if (hours < claimCooldown) {
      canClaimReward = false;
    }
  }
  // A tile armed for a day that is no longer the current one (the streak
  // restarted meanwhile) gives way to the current day's tile.
  const int streak = CurrentStreak();
  if (armedDay_ >= 0 && armedDay_ != streak) {
    if (armedDay_ < static_cast<int>(rewardsPrefebs.size()))
      if (RewardPref* tile = rewardsPrefebs[armedDay_].get()) tile->Disarm();
    armedDay_ = -1;
    checkList = true;
  }
  StartCoroutine(UpdateRewardUI());
}

engine::Routine DailyReward::UpdateRewardUI() {
  if (canClaimReward) {
    if (Indicate) Indicate->SetActive(true);
    if (Status) ShowWords(*Status, Say("daily.reward"));
    if (first) {
      co_await engine::NextFrame();
      if (PopupReward) PopupReward->SetActive(true);
      first = false;
      if (checkList) {
        checkList = false;
        ClaimReward();
      }
    } else if (checkList) {
      checkList = false;
      ClaimReward();
    }
  } else {
    if (std::optional<int64_t> last = LastClaim()) {
      const double next = static_cast<double>(*last) + claimCooldown * 3600.0;
      if (Status) Status->text = CountdownText(next - UtcClock::Now());
    }
    checkList = true;
    if (Indicate) Indicate->SetActive(false);
  }
  const int streak = CurrentStreak();
  for (size_t day = 0; day < rewardsPrefebs.size(); ++day)
    if (RewardPref* tile = rewardsPrefebs[day].get())
      tile->SetRewardDate(static_cast<int>(day), streak, *this);
}

void DailyReward::ClaimReward() {
  if (!canClaimReward) return;
  first = true;
  const int streak = CurrentStreak();
  if (streak >= static_cast<int>(rewardsPrefebs.size())) {
    engine::Log("Daily reward: no tile for day " + std::to_string(streak + 1));
    return;
  }
  RewardPref* tile = rewardsPrefebs[streak].get();
  if (!tile) return;
  armedDay_ = streak;
  Ref<DailyReward> self(this);
  tile->Deliver_Reward([self] {
    if (DailyReward* reward = self.get()) reward->OnClaimed();
  });
}

void DailyReward::OnClaimed() {
  armedDay_ = -1;
  Preferences& prefs = Preferences::Shared();
  prefs.SetString(PrefKeys::LastClaimTime,
                  FormatUtc(static_cast<int64_t>(std::floor(UtcClock::Now()))));
  prefs.SetInt(PrefKeys::CurrentStreak,
               maxStreakCount > 0 ? (CurrentStreak() + 1) % maxStreakCount : 0);
  UpdateRewardState();
}

}  // namespace game
