// The later bags, glasses, hairbands, toys, wings, tails and rooms, played
// through the app and its script driver: a pirate look on the pirate ship
// (bought with the coins a new game starts with) kept in the archive and
// opened again after a restart, then a sports-day look on the sports field
// entered in a contest, where the doll on the stage wears it and it scores.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/contest/scoring_and_comparing.h"
#include "tests/support/app_fixture.h"
#include "tests/support/worn_items.h"

namespace {

using C = game::DressUpSelectedItem;
using Look = std::vector<std::pair<C, int>>;

// All free but the pirate ship, which costs 200 coins.
const Look kPirateLook = {{C::bag, 8},    {C::glasses, 7}, {C::hairband, 7},
                          {C::puppet, 6}, {C::wings, 6},   {C::tail, 7}};
const Look kSportsDay = {{C::bag, 7},   {C::glasses, 6}, {C::hairband, 6}, {C::puppet, 8},
                         {C::wings, 8}, {C::tail, 8},    {C::bg, 9}};
constexpr int kPirateShip = 11;

std::string Dress(const Look& look) {
  std::string script;
  for (const auto& [category, index] : look) {
    const std::string name(game::kCategoryNames[static_cast<int>(category)]);
    script += "tap Category_" + name + "\ntap Item_" + name + "_" + std::to_string(index) + "\n";
  }
  return script;
}

class AccessoriesPlayTest : public testing_support::AppScriptTest {
 protected:
  static void ExpectWorn(const Look& look) {
    for (const auto& [category, index] : look)
      EXPECT_EQ(testing_support::WornProblem(category, index), "");
  }
};

TEST_F(AccessoriesPlayTest, APirateLookKeptAndReopenedThenASportsDayContest) {
  ASSERT_EQ(Play("wait 5.3\n"
                 "tap DesignModeButton\n"
                 "wait 5.3\n" +
                 Dress(kPirateLook) +
                 "tap Category_bg\n"
                 "tap Item_bg_11\n"
                 "expect-text ItemUnlockWithCoinOrVideoPopup/PriceText 200\n"
                 "tap ItemUnlockWithCoinOrVideoPopup/BuyButton\n"
                 "expect-text CoinsText 100\n"
                 "tap Item_bg_11\n"
                 "tap DoneButton\n"
                 "tap SaveToArchiveButton\n"
                 "wait 0.5\n"
                 "expect ArchivePanel shown\n"),
            "");
  Look pirates = kPirateLook;
  pirates.emplace_back(C::bg, kPirateShip);
  ExpectWorn(pirates);
  nlohmann::json saved = SaveFile();
  const nlohmann::json& kept = saved["Characters"][0];
  for (const auto& [category, index] : pirates) {
    const std::string name(game::kCategoryNames[static_cast<int>(category)]);
    EXPECT_EQ(kept[name + "Index"], index) << name;
    EXPECT_EQ(kept[name + "True"], true) << name;
  }
  EXPECT_EQ(saved["DressUpElements"]["bg"][kPirateShip], false);  // bought for good
  EXPECT_EQ(saved["Coins"], 100);

  StartAgain();
  ASSERT_EQ(Play(testing_support::kEditFirstKeptLook), "");
  ExpectWorn(pirates);

  ASSERT_EQ(Play("tap HomeButton\n"
                 "wait 5.3\n"
                 "tap ContestModeButton\n"
                 "wait 5.3\n" +
                 Dress(kSportsDay) +
                 "tap DoneButton\n"
                 "tap SubmitButton\n"
                 "wait 3\n"
                 "expect ScoringPanel shown\n"),
            "");
  ExpectWorn(kSportsDay);
  ASSERT_EQ(Play("wait 14\n"
                 "expect LevelCompletePanel shown\n"),
            "");
  // Every accessory of the look is scored for the player.
  auto& sheet = *game::ScoringAndComparing::Instance;
  for (C category : {C::bag, C::glasses, C::hairband, C::puppet, C::wings, C::tail})
    EXPECT_EQ(*sheet.PlayerFlag(static_cast<int>(category)), 1)
        << game::kCategoryNames[static_cast<int>(category)];
}

}  // namespace
