// The daily reward streak and its item picker on the real main menu, over a
// fed wall clock.
#include "game/economy/daily_reward.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/collection/book_record.h"
#include "game/dressup/dress_up.h"
#include "game/dressup/dress_up_daily_reward.h"
#include "game/menus/main_menu_manager.h"
#include "game/state/pref_keys.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"
#include "game/state/utc_clock.h"
#include "tests/support/menu_fixture.h"

namespace {

namespace keys = game::PrefKeys;
using game::DailyRewardSelectedItem;
using game::DressUpDailyReward;
constexpr int kEyes = 2;  // the dress-up category of Day 1's item

class DailyRewardTest : public MainMenuTest {
 protected:
  void SetUp() override {
    MainMenuTest::SetUp();
    ProfileDone();
  }
  void OpenPanel() {
    OpenMainMenu();
    ASSERT_TRUE(Tap("DailyRewardButton"));
    Advance(0.1f);
  }
  game::DailyReward& reward() { return Get<game::DailyReward>("DailyRewardPanel"); }
  game::RewardPref& tile(int day) { return Get<game::RewardPref>("Day" + std::to_string(day)); }
  bool Armed(int day) { return tile(day).armed(); }
  // Claims the armed tile through the screen: the popup closed, the tile
  // tapped, the gift's reveal closed.
  void ClaimArmed(int day) {
    if (Shown("PopupReward")) {
      ASSERT_TRUE(Tap("PopupReward/ClaimButton"));
    }
    ASSERT_TRUE(Tap("Day" + std::to_string(day)));
    ASSERT_TRUE(Shown("GiftRevealPopup"));
    ASSERT_TRUE(Tap("GiftRevealPopup/CloseButton"));
  }
  bool EyesLockedInSave(int index) {
    return SaveFile()["DressUpElements"]["eyes"][index].get<bool>();
  }
};

TEST_F(DailyRewardTest, FirstStartIsClaimableAndTheClaimUnlocksTheTilesItem) {
  OpenPanel();
  EXPECT_EQ(TextOf("DailyRewardPanel/StatusText"), "Reward");
  EXPECT_TRUE(Shown("DailyRewardPanel/Indicate"));
  EXPECT_TRUE(Shown("PopupReward"));
  EXPECT_TRUE(Armed(1));
  ASSERT_TRUE(EyesLockedInSave(6));
  ClaimArmed(1);
  EXPECT_EQ(prefs().GetString(keys::LastClaimTime), "2026-03-01T10:00:00Z");
  EXPECT_EQ(prefs().GetInt(keys::CurrentStreak), 1);
  EXPECT_EQ(game::LoadBookRecord().daysClaimed, 1);  // the collection book counts it
  EXPECT_FALSE(EyesLockedInSave(6));
  EXPECT_EQ(tile(1).ItemImage->sprite, tile(1).tickIcon);
  EXPECT_FALSE(Armed(1));
  game::UtcClock::AdvanceForTests(1);
  Advance(1.0f);
  EXPECT_EQ(TextOf("DailyRewardPanel/StatusText"), "23:59:59");
  EXPECT_FALSE(Shown("DailyRewardPanel/Indicate"));
  EXPECT_FALSE(Armed(2));
}

TEST_F(DailyRewardTest, TheStreakOverTime) {
  struct Case {
    double hours;
    bool claimable;
    int streak;  // stored after the update
    const char* status;
  };
  const Case cases[] = {
      {23 + 59 / 60.0 + 59 / 3600.0, false, 1, "00:00:01"},
      {24, true, 1, "Reward"},
      {30, true, 1, "Reward"},
      {48, true, 1, "Reward"},
      {49, true, 0, "Reward"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hours);
    prefs().DeleteKey(keys::LastClaimTime);
    prefs().SetInt(keys::CurrentStreak, 0);
    game::UtcClock::FeedForTests(kStart);
    OpenPanel();
    ClaimArmed(1);
    game::UtcClock::FeedForTests(kStart + c.hours * 3600);
    Advance(1.1f);
    EXPECT_EQ(reward().canClaimReward, c.claimable);
    EXPECT_EQ(prefs().GetInt(keys::CurrentStreak), c.streak);
    EXPECT_EQ(TextOf("DailyRewardPanel/StatusText"), c.status);
    EXPECT_EQ(prefs().HasKey(keys::LastClaimTime), c.hours <= 48);
    // The tile armed is the current day's, and only it.
    for (int day = 1; day <= 7; ++day)
      EXPECT_EQ(Armed(day), c.claimable && day == c.streak + 1) << day;
  }
}

TEST_F(DailyRewardTest, ATileArmedBeforeTheStreakRestartsGivesWayToDayOne) {
  OpenPanel();
  ClaimArmed(1);
  game::UtcClock::FeedForTests(kStart + 47 * 3600);
  Advance(1.1f);
  ASSERT_TRUE(Armed(2));
  game::UtcClock::FeedForTests(kStart + 49 * 3600);
  Advance(1.1f);
  EXPECT_FALSE(Armed(2));
  EXPECT_TRUE(Armed(1));
  if (Shown("PopupReward")) {
    ASSERT_TRUE(Tap("PopupReward/ClaimButton"));
  }
  ASSERT_TRUE(Tap("Day2"));  // only says when it opens
  EXPECT_TRUE(Shown("InfoPopup"));
  EXPECT_EQ(prefs().GetInt(keys::CurrentStreak), 0);
  ASSERT_TRUE(Tap("InfoPopup/OkButton"));
  ASSERT_TRUE(Tap("Day1"));
  EXPECT_EQ(prefs().GetInt(keys::CurrentStreak), 1);
}

TEST_F(DailyRewardTest, DaySevenWrapsToDayOne) {
  prefs().SetInt(keys::CurrentStreak, 6);
  OpenPanel();
  EXPECT_TRUE(Armed(7));
  ClaimArmed(7);
  EXPECT_EQ(prefs().GetInt(keys::CurrentStreak), 0);
  game::UtcClock::AdvanceForTests(24 * 3600);
  Advance(1.1f);
  EXPECT_TRUE(Armed(1));
}

TEST_F(DailyRewardTest, APanelClosedAndOpenedAgainKeepsCounting) {
  OpenPanel();
  ClaimArmed(1);
  game::MainMenuManager::Instance->DailyRewardPanel(game::ClosePanel);
  game::UtcClock::AdvanceForTests(10);
  Advance(3);
  ASSERT_TRUE(Tap("DailyRewardButton"));
  Advance(0.1f);
  EXPECT_EQ(TextOf("DailyRewardPanel/StatusText"), "23:59:50");
  game::UtcClock::AdvanceForTests(5);
  Advance(1.0f);
  EXPECT_EQ(TextOf("DailyRewardPanel/StatusText"), "23:59:45");
}

TEST_F(DailyRewardTest, StoredValuesThatMakeNoSenseAreReadSafely) {
  engine::LogCapture log;
  prefs().SetString(keys::LastClaimTime, "01/03/2026 10:00:00");
  prefs().SetInt(keys::CurrentStreak, 9);
  OpenPanel();
  Advance(2);
  EXPECT_TRUE(reward().canClaimReward);  // no claim to count from
  EXPECT_TRUE(Armed(1));
  EXPECT_EQ(prefs().GetInt(keys::CurrentStreak), 0);
  int said = 0;
  for (const std::string& line : log.lines())
    said += line.find("cannot be read") != std::string::npos;
  EXPECT_EQ(said, 1);
  EXPECT_TRUE(log.Contains("out of range"));
}

TEST_F(DailyRewardTest, AClockSetBackLocksTheRewardForOneDayAtMost) {
  prefs().SetString(keys::LastClaimTime,
                    game::FormatUtc(static_cast<int64_t>(kStart) + 5 * 365 * 86400));
  prefs().SetInt(keys::CurrentStreak, 3);
  OpenPanel();
  game::UtcClock::AdvanceForTests(1);
  Advance(1.0f);
  EXPECT_FALSE(reward().canClaimReward);
  EXPECT_EQ(TextOf("DailyRewardPanel/StatusText"), "23:59:59");
  game::UtcClock::AdvanceForTests(24 * 3600);
  Advance(1.1f);
  EXPECT_TRUE(reward().canClaimReward);
  EXPECT_TRUE(Armed(4));
}

TEST_F(DailyRewardTest, ADayThatIsNotCurrentTellsWhenItOpens) {
  OpenPanel();
  ASSERT_TRUE(Tap("PopupReward/ClaimButton"));
  ASSERT_TRUE(Tap("Day5"));
  EXPECT_TRUE(Shown("InfoPopup"));
  EXPECT_EQ(TextOf("InfoPopup/MessageText"), "This gift opens on Day 5.");
  // The tile's info action is bound once, however many refreshes ran.
  Advance(5);
  EXPECT_EQ(tile(5).ClaimBtn->listenerCount(), 1u);
}

TEST_F(DailyRewardTest, NothingIsClaimableWhileTheCooldownRuns) {
  OpenPanel();
  ClaimArmed(1);
  reward().ClaimReward();
  for (int day = 1; day <= 7; ++day) EXPECT_FALSE(Armed(day));
}

// ---- what the child sees ----

// Two weeks of daily gifts, each claimed a day after the last, over gifts
// owned and not owned: a new gift is unlocked and can be worn at once, one
// owned already pays 50 coins; either way the reveal shows it big with its
// name, and the claimed days are ticked when the panel opens again.
TEST_F(DailyRewardTest, TwoWeeksOfGiftsOwnedAndNotOwned) {
  struct Case {
    int week, day;  // day 1..7
    bool owned;     // the gift's item is unlocked before the claim
    const char* name;
  };
  const Case cases[] = {{1, 1, false, "New eyes!"},      {1, 2, true, "New lipstick!"},
                        {1, 3, false, "New hair!"},      {1, 4, false, "A new dress!"},
                        {1, 5, false, "New glasses!"},   {1, 6, true, "A new hairband!"},
                        {1, 7, false, "New wings!"},     {2, 1, true, "New eyes!"},
                        {2, 2, false, "New lipstick!"},  {2, 3, true, "New hair!"},
                        {2, 4, true, "A new dress!"},    {2, 5, true, "New glasses!"},
                        {2, 6, true, "A new hairband!"}, {2, 7, true, "New wings!"}};
  for (const Case& k : cases) {
    SCOPED_TRACE("week " + std::to_string(k.week) + " day " + std::to_string(k.day));
    // The gift's item, locked or owned as the case says, in the save file.
    OpenMainMenu();
    const game::RewardPref& gift = tile(k.day);
    const std::string category(
        game::kCategoryNames[static_cast<int>(game::DressUpCategoryOf(gift.rewarditem))]);
    const int item = gift.id;
    game::SaveData& save = data();
    (*save.DressUpElements.List(static_cast<int>(game::DressUpCategoryOf(gift.rewarditem))))[item] =
        !k.owned;
    game::SaveGame();
    OpenPanel();
    for (int day = 1; day <= 7; ++day)  // this week's claims are ticked
      EXPECT_EQ(tile(day).ItemImage->sprite == tile(day).tickIcon, day < k.day) << day;
    ASSERT_TRUE(Armed(k.day));
    const int coins = SaveFile()["Coins"];
    ASSERT_TRUE(Tap("PopupReward/ClaimButton"));
    ASSERT_TRUE(Tap("Day" + std::to_string(k.day)));
    ASSERT_TRUE(Shown("GiftRevealPopup"));
    EXPECT_EQ(Get<engine::ui::Image>("GiftRevealPopup/GiftPicture").sprite,
              tile(k.day).itemPicture);
    EXPECT_EQ(TextOf("GiftRevealPopup/GiftNameText"), k.name);
    EXPECT_EQ(Shown("GiftRevealPopup/WearItButton"), !k.owned);
    EXPECT_EQ(Shown("GiftRevealPopup/GiftCoins"), k.owned);
    EXPECT_EQ(SaveFile()["Coins"], coins + (k.owned ? 50 : 0));
    EXPECT_FALSE(SaveFile()["DressUpElements"][category][item]);
    EXPECT_EQ(tile(k.day).ItemImage->sprite, tile(k.day).tickIcon);
    ASSERT_TRUE(Tap("GiftRevealPopup/CloseButton"));
    EXPECT_EQ(prefs().GetInt(keys::CurrentStreak), k.day % 7);
    game::UtcClock::AdvanceForTests(24 * 3600 + 60);
  }
}

// Only the gift to claim now looks ready; the others say what they are,
// naming their day.
TEST_F(DailyRewardTest, OnlyTheClaimableTileLooksReadyAndTheOthersNameTheirDay) {
  OpenPanel();
  ClaimArmed(1);
  Advance(1.1f);
  // Tomorrow's tile looks like the others and says when it opens.
  EXPECT_EQ(tile(2).Background->sprite, tile(2).DefaultImage);
  ASSERT_TRUE(Tap("Day2"));
  EXPECT_EQ(TextOf("InfoPopup/MessageText"), "This gift opens on Day 2.");
  ASSERT_TRUE(Tap("InfoPopup/OkButton"));
  ASSERT_TRUE(Tap("Day1"));  // claimed: says so, and claims nothing again
  EXPECT_EQ(TextOf("InfoPopup/MessageText"), "You have won this gift already!");
  ASSERT_TRUE(Tap("InfoPopup/OkButton"));
  EXPECT_EQ(prefs().GetInt(keys::CurrentStreak), 1);
  game::UtcClock::AdvanceForTests(24 * 3600);
  Advance(1.1f);
  EXPECT_EQ(tile(2).Background->sprite, tile(2).CurrentStreakImage);
  EXPECT_TRUE(Armed(2));
}

// The gift popup the child closed stays closed until the gift button opens
// the panel again.
TEST_F(DailyRewardTest, AClosedGiftPopupStaysClosedUntilTheGiftButton) {
  OpenPanel();
  ASSERT_TRUE(Shown("PopupReward"));
  ASSERT_TRUE(Tap("PopupReward/ClaimButton"));
  Advance(5);
  EXPECT_FALSE(Shown("PopupReward"));
  game::MainMenuManager::Instance->DailyRewardPanel(game::ClosePanel);
  ASSERT_TRUE(Tap("DailyRewardButton"));
  Advance(0.1f);
  EXPECT_TRUE(Shown("PopupReward"));
  EXPECT_TRUE(Armed(1));
}

TEST(UtcText, RoundTripsToTheSecondAndRejectsOtherText) {
  EXPECT_EQ(game::FormatUtc(0), "1970-01-01T00:00:00Z");
  EXPECT_EQ(game::FormatUtc(1772359200), "2026-03-01T10:00:00Z");
  EXPECT_EQ(game::ParseUtc("2024-02-29T23:59:59Z"), std::optional<int64_t>(1709251199));
  for (int64_t t : {int64_t{0}, int64_t{951782400}, int64_t{1772359200}, int64_t{4102444799}})
    EXPECT_EQ(game::ParseUtc(game::FormatUtc(t)), std::optional<int64_t>(t));
  for (const char* bad : {"", "2023-02-29T00:00:00Z", "2026-13-01T00:00:00Z", "2026-03-01 10:00:00",
                          "2026-03-01T24:00:00Z", "2026-03-01T10:00:00", "x026-03-01T10:00:00Z"})
    EXPECT_FALSE(game::ParseUtc(bad)) << bad;
}

// ---- the item picker ----

class PickerTest : public DailyRewardTest {
 protected:
  DressUpDailyReward& picker() { return *DressUpDailyReward::Instance; }
  void Pick(DailyRewardSelectedItem category, int index) {
    picker().selectedItem = category;
    picker().SelectItem(index);
  }
  std::vector<bool> Locks(const char* category) {
    return SaveFile()["DressUpElements"][category].get<std::vector<bool>>();
  }
};

TEST_F(PickerTest, AClaimedItemCanBeWornOnTheGamePlayScreen) {
  OpenPanel();
  ClaimArmed(1);
  ASSERT_FALSE(EyesLockedInSave(6));
  eng().LoadSceneNow("GamePlay");
  Frames(1);
  game::DressUp& dress = *game::DressUp::Instance;
  game::ItemInfo& item = *(*dress.ItemList(kEyes))[6];
  EXPECT_FALSE(item.isLocked);
  dress.SelectedCatagory(kEyes);
  dress.SelectItem(6);
  EXPECT_EQ(game::Tarvin_SaveLoad::Instance->char_loaded->eyesIndex, 6);
  EXPECT_TRUE(game::Tarvin_SaveLoad::Instance->char_loaded->eyesTrue);
}

TEST_F(PickerTest, OnlyLockedItemsReservedForTheRewardAreUnlocked) {
  OpenMainMenu();
  const auto before = SaveFile()["DressUpElements"];
  // Hair 0 is unlocked, hair 3 locked but not reserved, indices out of range.
  Pick(DailyRewardSelectedItem::hair, 0);
  Pick(DailyRewardSelectedItem::hair, 3);
  Pick(DailyRewardSelectedItem::hair, -1);
  Pick(DailyRewardSelectedItem::hair, 99);
  Pick(static_cast<DailyRewardSelectedItem>(12), 9);
  EXPECT_EQ(SaveFile()["DressUpElements"], before);
  // A selection that stopped leaves nothing pending for the next completion.
  picker().DailyRewardedCompleted();
  EXPECT_EQ(SaveFile()["DressUpElements"], before);
  Pick(DailyRewardSelectedItem::hair, 9);
  std::vector<bool> hair = Locks("hair");
  EXPECT_FALSE(hair[9]);
  EXPECT_TRUE(hair[3]);
}

TEST_F(PickerTest, ASecondClaimInTheSameCategoryFindsTheMarksCleared) {
  OpenMainMenu();
  // Make frock 6 a second reserved item of this visit.
  game::ItemInfo& second = *picker().List(DailyRewardSelectedItem::frock)[6];
  ASSERT_TRUE(second.isLocked);
  second.dailyRewardLock = true;
  Pick(DailyRewardSelectedItem::frock, 4);
  EXPECT_FALSE(Locks("frock")[4]);
  EXPECT_FALSE(second.dailyRewardLock);
  Pick(DailyRewardSelectedItem::frock, 6);
  EXPECT_TRUE(Locks("frock")[6]);
}

TEST_F(PickerTest, TheCopiesTakeNoTapsAndMatchTheGamePlayCatalogue) {
  OpenMainMenu();
  for (int c = 0; c < game::kDailyRewardCategoryCount; ++c) {
    const auto& list = picker().List(static_cast<DailyRewardSelectedItem>(c));
    ASSERT_FALSE(list.empty());
    for (const auto& item : list)
      EXPECT_FALSE(item->gameObject().GetComponent<engine::ui::Button>());
  }
  // A fresh install pads the lock lists from the copies: the same lists the
  // gameplay screen would make.
  const auto menuLocks = SaveFile()["DressUpElements"];
  eng().LoadSceneNow("GamePlay");
  Frames(1);
  for (const char* c : {"eyes", "mouth", "hair", "frock", "glasses", "hairband", "wings"})
    EXPECT_EQ(SaveFile()["DressUpElements"][c], menuLocks[c]) << c;
}

}  // namespace
