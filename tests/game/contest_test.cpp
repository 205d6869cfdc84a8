/*
 * Checks the money and the scoring of a contest: purchases, the totals of both dolls, the
 * multiplier arrow, and the coin and gem counters. Most tests open the gameplay screen, set the
 * wallet, score sheet or reward directly, trigger a tap or a method, then compare the value in
 * memory with its label and often with the save file. Where chance or time matters, the random
 * draws are fed beforehand and the clock is advanced by hand. The plain arithmetic behind the
 * scores and counters is also tested without a screen.
 */
#include <string>
#include <vector>

#include "engine/storage/preferences.h"
#include "game/contest/vs_anim_play.h"
#include "game/economy/coin_handler.h"
#include "game/economy/coins_adder.h"
#include "tests/game/gameplay_fixture.h"

namespace {

// Tries both sides of the price in each currency: with a price of p, a balance of p buys and
// leaves 0, while p - 1 is refused and stays as it was.
TEST_F(GamePlayTest, PurchaseSucceedsAtExactlyThePriceAndNotOneBelow) {
  struct Case {
    bool gems;
    int balanceOverPrice;
    bool bought;
  };
  const Case cases[] = {{false, 0, true}, {false, -1, false}, {true, 0, true}, {true, -1, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.gems ? "gems " : "coins ") + std::to_string(k.balanceOverPrice));
    OpenGamePlay(game::ContestMode);
    int cat = -1, index = -1;
    // The loop ends once an item is found, and cat is set after the search in the same pass, so
    // cat and index belong together.
    for (int c = 0; c < game::kCategoryCount && index < 0; ++c) {
      index = FindItem(c, [&](auto& i, int) {
        // An item with both locks counts as a coin item, so the gem case asks for gemsLock without
        // coinLock. Items with a video lock are left out.
        return i.isLocked && !i.videoLock && (k.gems ? !i.coinLock && i.gemsLock : i.coinLock);
      });
      cat = c;
    }
    ASSERT_GE(index, 0);
    dress().SelectedCatagory(cat);
    TapItem(cat, index);
    game::ItemInfo& item = Item(cat, index);
    int price = k.gems ? item.requiredGems : item.requiredCoins;
    // A reference into the wallet, so the checks after the tap read the new balance. The price is
    // copied before the tap.
    int32_t& balance = k.gems ? data().Gems : data().Coins;
    balance = price + k.balanceOverPrice;
    const int otherBefore = k.gems ? data().Coins : data().Gems;
    ASSERT_TRUE(Tap(k.gems ? "ItemUnlockWithGemsOrVideoPopup/BuyButton"
                           : "ItemUnlockWithCoinOrVideoPopup/BuyButton"));
    nlohmann::json file = SaveFile();
    // The save file keeps a locked flag for each item, by category name and then item index; true
    // means still locked.
    bool lockedInFile = file["DressUpElements"][std::string(game::kCategoryNames[cat])][index];
    if (k.bought) {
      EXPECT_EQ(balance, 0);
      EXPECT_FALSE(item.isLocked);
      EXPECT_FALSE(lockedInFile);
      EXPECT_EQ(file[k.gems ? "Gems" : "Coins"], 0);
      EXPECT_FALSE(
          Shown(k.gems ? "ItemUnlockWithGemsOrVideoPopup" : "ItemUnlockWithCoinOrVideoPopup"));
      EXPECT_FALSE(Shown("Item_" + std::string(game::kCategoryNames[cat]) + "_" +
                         std::to_string(index) + (k.gems ? "/GemBadge" : "/CoinBadge")));
      EXPECT_EQ((k.gems ? reward().gemsTxt : reward().coinTxt)->text, "0");
    } else {
      EXPECT_EQ(balance, price - 1);
      EXPECT_TRUE(item.isLocked);
      EXPECT_TRUE(Shown(k.gems ? "GemsNotEnoughPopup" : "CoinNotEnoughPopup"));
    }
    // Holds for both outcomes: neither a purchase nor a refusal may touch the other currency.
    EXPECT_EQ(k.gems ? data().Coins : data().Gems, otherBefore);
  }
}

// Feeds the opponent's draws: the tier, the top, then item 0 of everything.
void FeedOpponent(engine::Random& random, int tier, int top) {
  std::vector<int> draws = {tier, top};
  // Each tier band adds to the one below: tier 4 gives 5 items, tier 7 gives 5 + 4 = 9, tier 8
  // gives 12 and tier 11 gives 16. These match the categories column of the test below.
  size_t items = 5 + (tier >= 5 ? 4 : 0) + (tier >= 8 ? 3 : 0) + (tier >= 11 ? 4 : 0);
  draws.resize(2 + items, 0);
  random.FeedInts(draws);
}

// The cases are the first and last tier of each band (0 to 4, 5 to 7, 8 to 10, 11 to 14), so a
// threshold moved by one fails. Both tops have to give the same count and total.
TEST_F(GamePlayTest, OpponentTierDecidesWhatItWearsAndItsTotal) {
  struct Case {
    int tier, total, categories;
  };
  const Case cases[] = {{0, 30, 5},  {4, 30, 5},   {5, 53, 9},   {7, 53, 9},
                        {8, 70, 12}, {10, 70, 12}, {11, 93, 16}, {14, 93, 16}};
  for (const Case& k : cases) {
    for (int top : {0, 1}) {
      SCOPED_TRACE("tier " + std::to_string(k.tier) + " top " + std::to_string(top));
      OpenGamePlay(game::ContestMode);
      FeedOpponent(eng().random(), k.tier, top);
      dress().OpponentDressing();
      int worn = 0;
      // The flags are 0 or 1, so their sum is the number of categories worn. It reaches 16 of 17
      // at most here, because a frock and a shirt exclude each other.
      for (int cat = 0; cat < 17; ++cat) worn += *sheet().OpponentFlag(cat);
      EXPECT_EQ(worn, k.categories);
      for (int group = 0; group < 3; ++group) sheet().AddOpponentScore(group);
      EXPECT_EQ(sheet().oppo_TotalScore, k.total);
      EXPECT_EQ(dress().oppo_ScoreTxt->text, std::to_string(k.total));
      EXPECT_EQ(dress().opponentElement.shirt->gameObject().activeSelf(), top == 1);
      EXPECT_EQ(dress().opponentElement.frock->gameObject().activeSelf(), top == 0);
      EXPECT_TRUE(
          dress().opponentElement.pant->activeSelf());  // trousers always, under a frock too
    }
  }
}

// One category is worth 100/17, about 5.88, and the rounding goes to the nearest: 4 give 23.5 and
// become 24, 5 give 29.4 and become 29.
TEST(Scoring, GroupCountsBecomeRoundedPercentagesOf17) {
  const int expected[7] = {0, 6, 12, 18, 24, 29, 35};
  for (int count = 0; count <= 6; ++count)
    EXPECT_EQ(game::GroupPercentage(count, 17), expected[count]) << count;
}

// Each group is rounded by itself, so a full doll misses 100: groups of 6, 6 and 5 would give 35 +
// 35 + 29 = 99. One item fewer in a group of 6 turns 35 into 29, hence 93.
TEST_F(GamePlayTest, FullyDressedDollsTotal93Or99AndGroupsAddUp) {
  OpenGamePlay(game::ContestMode);
  for (int cat = 0; cat < 17; ++cat) *sheet().PlayerFlag(cat) = 1;
  for (int group = 0; group < 3; ++group) sheet().AddPlayerScore(group);
  EXPECT_EQ(sheet().playerTotalScore, 99);
  // Opened again so that the second total does not build on the 99.
  OpenGamePlay(game::ContestMode);
  for (int cat = 0; cat < 17; ++cat) *sheet().PlayerFlag(cat) = cat == Cat(C::shirt) ? 0 : 1;
  for (int group = 0; group < 3; ++group) sheet().AddPlayerScore(group);
  EXPECT_EQ(sheet().playerTotalScore, 93);
  EXPECT_EQ(dress().playerScoreTxt->text, "93");
  sheet().AddPlayerScore(7);  // no such group: the label is refreshed, nothing added
  EXPECT_EQ(sheet().playerTotalScore, 93);
}

TEST_F(GamePlayTest, MultiplierZonesMultiplyTheContestTotal) {
  OpenGamePlay(game::ContestMode);
  reward().levelEndEarnScore = 93;
  const int expected[5] = {186, 279, 372, 465, 558};
  // Zone n multiplies by n + 2, so 93 becomes 186 in zone 0 and 558 in zone 4.
  for (int zone = 0; zone < 5; ++zone) {
    reward().TaskDone(zone);
    EXPECT_EQ(reward().multipliedForTests(), expected[zone]);
    EXPECT_EQ(reward().multipulCoinsTxt->text, std::to_string(expected[zone]));
  }
  // There is no zone 5, so the amount from zone 4 stays.
  reward().TaskDone(5);
  EXPECT_EQ(reward().multipliedForTests(), 558);
}

TEST_F(GamePlayTest, ArrowReportsOnlyZonesItEntersAsArrowChild) {
  OpenGamePlay(game::ContestMode);
  reward().levelEndEarnScore = 10;
  engine::GameObject& zone = *eng().FindAll("x4", true).at(0);
  engine::GameObject& tip = *eng().FindAll("ArrowChild", true).at(0);
  tip.GetComponent<game::MultiScoreing>()->OnTriggerEnter2D(zone);
  EXPECT_EQ(reward().multipliedForTests(), 40);
  // The name decides whether a touch counts: under another name, entering x6 leaves 40 and does
  // not give 60.
  tip.SetName("Arrow");
  engine::GameObject& x6 = *eng().FindAll("x6", true).at(0);
  tip.GetComponent<game::MultiScoreing>()->OnTriggerEnter2D(x6);
  EXPECT_EQ(reward().multipliedForTests(), 40);
}

TEST_F(GamePlayTest, CoinCounterPaysAtOnceAndSavesATenthOfASecondLater) {
  OpenGamePlay(game::ContestMode);
  auto* adder = eng().FindAll("CoinsBar").at(0)->GetComponent<game::CoinsAdder>();
  ASSERT_NE(adder, nullptr);
  ASSERT_EQ(reward().coinsAdder.get(), adder);
  adder->addCoins = 50;
  adder->addNow = true;
  Frames(1);
  EXPECT_EQ(data().Coins, 350);
  EXPECT_EQ(reward().coinTxt->text, "350");
  // The wallet and its label already show the 50 coins, while the file still holds the 300 from
  // before.
  EXPECT_EQ(SaveFile()["Coins"], 300);
  eng().clock().timeScale = 0;  // the save waits in real time
  Advance(0.12f);
  EXPECT_EQ(SaveFile()["Coins"], 350);
}

TEST_F(GamePlayTest, GemCounterAddsInStepsAndSavesAtTheEnd) {
  OpenGamePlay(game::ContestMode);
  auto* adder = eng().FindAll("GemsBar").at(0)->GetComponent<game::GemsAdder>();
  ASSERT_NE(adder, nullptr);
  adder->addGems = 25;
  adder->addNow = true;
  Frames(1);
  EXPECT_EQ(data().Gems, 2);  // the first of ten steps of 2, then the remainder 5
  EXPECT_EQ(reward().gemsTxt->text, "2");
  eng().clock().timeScale = 0;  // the steps wait in real time
  Advance(1.1f);
  EXPECT_EQ(data().Gems, 25);
  EXPECT_EQ(reward().gemsTxt->text, "25");
  EXPECT_EQ(SaveFile()["Gems"], 25);
}

// A step is the amount divided by the iterations, rounded down but at least 1. Small amounts
// therefore take fewer steps: 7 gems take seven steps of 1, and 0 gems take none.
TEST(Wallet, GemAdditionsAreCutIntoVisibleSteps) {
  struct Case {
    int add, iterations, perStep, remainder, steps;
  };
  const Case cases[] = {
      {25, 10, 2, 5, 10}, {7, 10, 1, 0, 7}, {3, 10, 1, 0, 3}, {0, 10, 1, 0, 0}, {40, 10, 4, 0, 10}};
  for (const Case& k : cases) {
    game::GemSteps s = game::SplitGems(k.add, k.iterations);
    EXPECT_EQ(s.perStep, k.perStep) << k.add;
    EXPECT_EQ(s.remainder, k.remainder) << k.add;
    EXPECT_EQ(s.steps, k.steps) << k.add;
    // No gem may be lost or made up by the split: 2 * 10 + 5 = 25.
    EXPECT_EQ(s.perStep * s.steps + s.remainder, k.add) << k.add;
  }
}

// A distance of 100 gives steps of 4, and 30 gives 1. A distance of 1 still moves by 1, since a
// step of 0 would never reach the target.
TEST(Wallet, CountUpStepsAtLeastOneTowardsTheTarget) {
  EXPECT_EQ(game::CountUpStep(0, 100, 1), 4);
  EXPECT_EQ(game::CountUpStep(100, 0, 1), -4);
  EXPECT_EQ(game::CountUpStep(0, 1, 1), 1);
  EXPECT_EQ(game::CountUpStep(1, 0, 1), -1);
  EXPECT_EQ(game::CountUpStep(0, 30, 1), 1);
}

TEST_F(GamePlayTest, VersusPickNamesAnOpponentAndSavesIt) {
  OpenGamePlay(game::ContestMode);
  // Fed before the coroutine starts, as it takes its draws while it runs.
  eng().random().FeedInts({0, 22});
  screen().StartCoroutine(game::VsAnimPlay::Instance->chooseOppoData());
  Advance(0.6f);
  EXPECT_EQ(data().OpponentName, "Kareena");
  EXPECT_EQ(SaveFile()["OpponentName"], "Kareena");
}

}  // namespace

namespace {

TEST_F(GamePlayTest, SweepingArrowSetsTheMultipliedAmountFromTheZonesItCrosses) {
  OpenGamePlay(game::ContestMode);
  // As in a contest: the panel opens, the total comes a second later.
  engine::Show(screen().levelCompletePanel, true);
  Advance(1);
  // The total arrives after the arrow has already entered a zone, so setting it has to apply that
  // zone's multiplier at once: 10 * 6 = 60.
  reward().SetLevelEndEarnScore(10);
  EXPECT_EQ(reward().multipliedForTests(), 60);  // the arrow is over x6 by then
  Advance(2);
  // Where the arrow stands after two more seconds is left open; the bounds are the x2 and x6
  // products of 10.
  EXPECT_GE(reward().multipliedForTests(), 20);
  EXPECT_LE(reward().multipliedForTests(), 60);
  EXPECT_EQ(reward().multipulCoinsTxt->text, std::to_string(reward().multipliedForTests()));
}

}  // namespace

namespace {

// The flying-coin display counts its own balance, kept in the preferences
// store and never mixed with the wallet.
class CoinDisplayTest : public testing_support::UiTest {};

TEST_F(CoinDisplayTest, CountUpRaisesEveryStepAndEndsOnTheTarget) {
  // The reset comes before the reference is taken, so prefs refers to the store the handler will
  // use and no earlier balance is left in it.
  engine::storage::Preferences::ResetSharedForTests();
  auto& prefs = engine::storage::Preferences::Shared();
  prefs.SetInt("CoinCounter", 100);
  auto& handler = root().AddChild("CoinHandler").AddComponent<game::CoinHandler>();
  std::vector<int32_t> shown;
  // The callback holds a reference to the local vector, so it has to be removed by its id before
  // the test ends.
  int id = game::CoinHandler::AddUpdateCoin([&](int32_t v) { shown.push_back(v); });
  handler.Coins_Update(false, 0.2f, {0, 0});
  Advance(1.5f);
  // From 0 to 100 in steps of 4 makes 25 values. The starting value is not reported, so the first
  // one is 4.
  ASSERT_EQ(shown.size(), 25u);
  EXPECT_EQ(shown.front(), 4);
  EXPECT_EQ(shown.back(), 100);
  EXPECT_EQ(prefs.GetInt("Coins"), 100);
  EXPECT_EQ(prefs.GetInt("CoinCounter"), 100);  // read and written back unchanged

  shown.clear();
  // Now the count runs down, from the 100 reached above to 0, so the first value reported is 96.
  prefs.SetInt("CoinCounter", 0);
  handler.Coins_Update(false, 0.2f, {0, 0});
  Advance(1.5f);
  ASSERT_EQ(shown.size(), 25u);
  EXPECT_EQ(shown.front(), 96);
  EXPECT_EQ(shown.back(), 0);
  game::CoinHandler::RemoveUpdateCoin(id);
  // The store is shared by the whole process, so the balances set here must not reach later tests.
  engine::storage::Preferences::ResetSharedForTests();
}

}  // namespace
