/*
 * Runs the daily gift streak and its tiles. While the popup's object is shown, a one-second loop
 * reads the stored claim time and streak day, decides whether a gift can be claimed, and refreshes
 * the status line and the tiles. A claimable gift arms the current day's tile; the tap on it
 * selects the item and calls back into the popup, which stores the new claim time and streak day,
 * pays coins for an item owned before, and shows the reveal. The streak itself lives in the
 * preferences, while the members hold what is armed and shown.
 */
#include "game/economy/daily_reward.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "game/collection/book_record.h"
#include "game/content/language.h"
#include "game/economy/coins_adder.h"
#include "game/menus/sound_manager.h"
#include "game/state/pref_keys.h"
#include "game/state/utc_clock.h"

namespace game {

namespace {
constexpr float kStateCheckSeconds = 1;  // the open panel checks the streak this often
}  // namespace

using engine::Ref;
using engine::storage::Preferences;

namespace {
// A gift's name: what it is for the doll.
game::Words GiftName(DailyRewardSelectedItem category) {
  // The category's number is the index, so the order here has to match DailyRewardSelectedItem; a
  // number outside the table gets the general gift title.
  static const std::array<game::Words, kDailyRewardCategoryCount> names = {
      Say("daily.gift.eyes"),  Say("daily.gift.mouth"),   Say("daily.gift.hair"),
      Say("daily.gift.frock"), Say("daily.gift.glasses"), Say("daily.gift.hairband"),
      Say("daily.gift.wings")};
  const int c = static_cast<int>(category);
  return c >= 0 && c < kDailyRewardCategoryCount ? names[c] : Say("daily.gift_title");
}
}  // namespace

// ---- a day tile ----

void RewardPref::SetRewardDate(int day, int currentStreak, DailyReward& popup) {
  if (DayText) ShowWords(*DayText, Say("daily.day").With("day", day + 1));
  // With streak day 3 and nothing special pending, tiles 0, 1 and 2 are ticked, which the player
  // reads as Day 1 to Day 3.
  if (ItemImage) ItemImage->sprite = day < popup.ClaimedThisWeek() ? tickIcon : itemPicture;
  const bool claimNow = day == currentStreak && popup.canClaimReward;
  if (Background) Background->sprite = claimNow ? CurrentStreakImage : DefaultImage;
  if (claimNow) {
    if (ClaimBtn) ClaimBtn->SetEnabled(true);
    return;
  }
  // This runs every second, so infoBound_ keeps the listener from being added again each time, and
  // armed_ keeps the info action off a button that holds the claim.
  if (ClaimBtn && !infoBound_ && !armed_) {
    infoBound_ = true;
    ClaimBtn->SetEnabled(true);
    Ref<DailyReward> owner(&popup);
    ClaimBtn->AddListener([owner, day] {
      if (DailyReward* reward = owner.get()) reward->ShowInfo(day);
    });
  }
}

void RewardPref::Deliver_Reward(std::function<void(bool owned)> onClaimed) {
  engine::ui::Button* button = ClaimBtn.get();
  if (!button) return;
  button->SetEnabled(true);
  button->RemoveAllListeners();
  // The info listener went with the others, so the flag is cleared to let SetRewardDate bind it
  // again once the claim is over.
  infoBound_ = false;
  armed_ = true;
  Ref<RewardPref> self(this);
  button->AddListener([self, onClaimed = std::move(onClaimed)] {
    RewardPref* tile = self.get();
    // The claim listener stays on the button after its tap; armed_ makes later taps pass through
    // it without a second claim.
    if (!tile || !tile->armed_) return;
    // Cleared before onClaimed, which refreshes the tiles: SetRewardDate gives the info action
    // only to a tile that is no longer armed.
    tile->armed_ = false;
    bool owned = false;
    if (DressUpDailyReward* items = tile->picker.get()) {
      // Has to be asked before SelectItem, which unlocks the item; afterwards every gift would
      // count as owned.
      owned = !items->IsLocked(tile->rewarditem, tile->id);
      items->selectedItem = tile->rewarditem;
      items->SelectItem(tile->id);
    }
    tile->addlist();
    if (onClaimed) onClaimed(owned);
  });
}

void RewardPref::Disarm() {
  if (!armed_) return;
  armed_ = false;
  // infoBound_ is already false from the arming, so the next SetRewardDate gives the tile its info
  // action.
  if (engine::ui::Button* button = ClaimBtn.get()) button->RemoveAllListeners();
}

void RewardPref::addlist() {
  if (claimedParticles) claimedParticles->Play();
  PlaySound(&SoundManager::itemUnlockClick);
}

// ---- the streak ----

std::string CountdownText(double seconds) {
  // A negative span shows as zero and fractions are cut: 3725.9 gives "01:02:05". Hours wrap at
  // 24, so 90000 gives "01:00:00".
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
  first = true;  // opened by the gift button: a ready gift says so once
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
  // The stored time is read at least once a second, so the flag limits this message to one for the
  // component's life.
  if (!moment && !reportedBadClaimTime_) {
    reportedBadClaimTime_ = true;
    engine::Log("Daily reward: the stored claim time \"" + text +
                "\" cannot be read; counting it as no claim");
  }
  return moment;
}

void DailyReward::UpdateRewardState() {
  // Claimable unless a recent claim says otherwise, so a player with no readable claim gets a gift
  // at once.
  canClaimReward = true;
  Preferences& prefs = Preferences::Shared();
  if (std::optional<int64_t> last = LastClaim()) {
    const double now = UtcClock::Now();
    if (static_cast<double>(*last) > now) {
      // The clock was set back: count from now, so the reward stays locked
      // for at most one cooldown instead of until the clock catches up.
      engine::Log("Daily reward: the last claim lies in the future; counting from now");
      *last = static_cast<int64_t>(std::floor(now));
      // Stored back so that later checks measure from this same moment and the cooldown runs down.
      prefs.SetString(PrefKeys::LastClaimTime, FormatUtc(*last));
    }
    // With the default limits, 10 hours keeps the gift locked, 30 hours frees it with the streak
    // kept, and 49 hours frees it with the streak back at Day 1. Exactly 24 or 48 hours still
    // counts as claimable with the streak kept.
    const double hours = (now - static_cast<double>(*last)) / 3600.0;
    if (hours > claimDeadLine) {
      // With the key gone, later checks find no claim, so the Day 1 gift stays claimable however
      // long the player waits.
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
    // checkList asks UpdateRewardUI for one arming. The old tile used it up, so without this the
    // new day's tile would get no claim action.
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
      // The popup was opened earlier, but a restarted streak can still need its new tile armed.
      checkList = false;
      ClaimReward();
    }
  } else {
    if (std::optional<int64_t> last = LastClaim()) {
      // A claim at 10:00 looked at 12:30 leaves 21:30:00 on the countdown.
      const double next = static_cast<double>(*last) + claimCooldown * 3600.0;
      if (Status) Status->text = CountdownText(next - UtcClock::Now());
    }
    // Set while locked, so the first check after the cooldown arms the next tile.
    checkList = true;
    if (Indicate) Indicate->SetActive(false);
  }
  const int streak = CurrentStreak();
  for (size_t day = 0; day < rewardsPrefebs.size(); ++day)
    if (RewardPref* tile = rewardsPrefebs[day].get())
      tile->SetRewardDate(static_cast<int>(day), streak, *this);
}

// Nothing is paid here: this arms the current day's tile, and the player's tap makes the claim.
// armedDay_ remembers the tile so that UpdateRewardState can disarm it if the streak moves.
void DailyReward::ClaimReward() {
  if (!canClaimReward) return;
  const int streak = CurrentStreak();
  if (streak >= static_cast<int>(rewardsPrefebs.size())) {
    engine::Log("Daily reward: no tile for day " + std::to_string(streak + 1));
    return;
  }
  RewardPref* tile = rewardsPrefebs[streak].get();
  if (!tile) return;
  armedDay_ = streak;
  Ref<DailyReward> self(this);
  Ref<RewardPref> claimed(tile);
  tile->Deliver_Reward([self, claimed](bool owned) {
    DailyReward* reward = self.get();
    if (reward && claimed) reward->OnClaimed(*claimed, owned);
  });
}

void DailyReward::OnClaimed(RewardPref& tile, bool owned) {
  // Cleared before UpdateRewardState runs below, which would otherwise take the tapped tile for
  // one left behind by a changed streak.
  armedDay_ = -1;
  CountClaimedDay();  // before the streak moves on: a first count starts from it
  Preferences& prefs = Preferences::Shared();
  // Rounded down to whole seconds, so the stored moment is not later than now and the next check
  // does not take it for a future claim.
  prefs.SetString(PrefKeys::LastClaimTime,
                  FormatUtc(static_cast<int64_t>(std::floor(UtcClock::Now()))));
  // Day 7 is stored as 6, and (6 + 1) % 7 starts the week again at 0. The test avoids a division
  // by zero when no days are set.
  prefs.SetInt(PrefKeys::CurrentStreak,
               maxStreakCount > 0 ? (CurrentStreak() + 1) % maxStreakCount : 0);
  // A gift owned already would give nothing: its coins come instead.
  if (owned) PayCoins(*this, wallet.get(), kOwnedGiftCoins);
  // Kept for WearGift, which runs later from the reveal's button.
  giftCategory_ = DressUpCategoryOf(tile.rewarditem);
  giftIndex_ = tile.id;
  if (giftPicture) giftPicture->sprite = tile.itemPicture;
  if (giftName) ShowWords(*giftName, GiftName(tile.rewarditem));
  Show(giftCoins, owned);
  Show(wearItButton, !owned);
  Show(PopupReward, false);
  Show(giftReveal, true);
  first = true;  // the next day's gift opens its popup once
  UpdateRewardState();
}

int DailyReward::ClaimedThisWeek() {
  // The days before the current one; all seven while the day after Day 7's
  // claim has not come yet.
  const int streak = CurrentStreak();
  // Streak 0 is ambiguous: after Day 7's claim it means seven ticks until the cooldown ends, then
  // none. canClaimReward tells the two apart, so it has to be up to date here.
  return streak == 0 && !canClaimReward && LastClaim() ? maxStreakCount : streak;
}

void DailyReward::ShowInfo(int day) {
  // A claimed day says so; a day to come names itself.
  const bool claimed = day < ClaimedThisWeek();
  if (infoText)
    ShowWords(*infoText,
              claimed ? Say("daily.claimed") : Say("daily.unlock_on").With("day", day + 1));
  if (engine::GameObject* info = Popup_info.get()) info->SetActive(true);
}

void DailyReward::WearGift() {
  // giftIndex_ stays -1 until a gift has been claimed through this component.
  if (giftIndex_ < 0 || !wearGift) return;
  Show(giftReveal, false);
  wearGift(giftCategory_, giftIndex_);
}

}  // namespace game
