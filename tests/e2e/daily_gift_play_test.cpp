// A daily gift from its claim to the doll wearing it, played through the app
// from a first start: the reveal names the gift, "Wear it" opens the dressing
// screen with the gift on, and a gift still to come names its day there.
#include <gtest/gtest.h>

#include "game/dressup/dress_up.h"
#include "game/state/save_data.h"
#include "tests/support/app_fixture.h"

namespace {

class DailyGiftPlayTest : public testing_support::AppScriptTest {
 protected:
  DailyGiftPlayTest() { profileDone = false; }
};

TEST_F(DailyGiftPlayTest, TheRevealedGiftIsWornAtOnceAndAGiftToComeNamesItsDay) {
  ASSERT_EQ(Play("wait 5.5\n"
                 "tap NameField\n"
                 "type Mia\n"
                 "tap ProfileSaveButton\n"
                 "tap ProfileSaveButton\n"
                 "tap ProfileSaveButton\n"
                 "wait 1.2\n"
                 "tap PopupReward/ClaimButton\n"
                 "tap Day1\n"
                 "expect GiftRevealPopup shown\n"
                 "expect-text GiftRevealPopup/GiftNameText New eyes!\n"
                 "expect GiftRevealPopup/GiftCoins hidden\n"
                 "tap WearItButton\n"
                 "wait 5.5\n"
                 "expect Character shown\n"
                 "expect eyesScroller shown\n"
                 "expect Item_eyes_6/Selected shown\n"
                 // Day 3's gift, still to come, says which day it is.
                 "tap Category_hair\n"
                 "tap Item_hair_9\n"
                 "expect-text ItemUnlockFromDailyRewardPopup/Text The gift of Day 3: come back "
                 "each day to win it!\n"),
            "");
  game::DressUp& dress = *game::DressUp::Instance;
  EXPECT_EQ(dress.eyes->sprite, dress.eyesSprites[6]);
  EXPECT_EQ(game::SaveData::Instance->playingMode, game::DesignMode);  // dressing, no contest
}

}  // namespace
