/*
 * Tests of dressing the doll on the gameplay screen: the lock lists and badges, the garments that
 * push each other out, and what a selection, a second tap, a removal or a locked item does. Each
 * test opens the screen in a mode first, then drives the dress-up code and compares the doll's
 * parts with the catalogue, the record, the score sheet or the save file. SelectItem takes only an
 * index, so SelectedCatagory has to name the category before it. The mode matters, since contest
 * and design keep a selection in different places.
 */
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/dressup/dice.h"
#include "scenes/doll.h"
#include "tests/game/gameplay_fixture.h"

namespace {

// The locked flags as the catalogue gives them, in item order, so that they compare directly with
// a list read from the save file.
std::vector<bool> Authored(const game::Catalogue& c, C cat) {
  std::vector<bool> out;
  for (const auto& item : c.Items(cat)) out.push_back(item.locked);
  return out;
}

TEST_F(GamePlayTest, LockListsArePaddedFromTheAuthoredStateAndThenKept) {
  OpenGamePlay(game::ContestMode);
  const game::Catalogue& c = game::Content::Get().catalogue();
  nlohmann::json first = SaveFile()["DressUpElements"];
  for (int cat = 0; cat < game::kCategoryCount; ++cat)
    EXPECT_EQ(first[std::string(game::kCategoryNames[cat])].get<std::vector<bool>>(),
              Authored(c, static_cast<C>(cat)))
        << game::kCategoryNames[cat];

  // A later visit ignores the authored state of items that have an entry:
  // eyes keep a short list (padded again from its end), hair a long one.
  int locked = FindItem(Cat(C::eyes), [](auto& i, int) { return i.isLocked; });
  // The index sizes a list and picks an item below, so a negative one has to end the test here.
  ASSERT_GE(locked, 0);
  // The short list ends exactly at the locked item: with `locked` at 3 it holds four entries, 0 to
  // 3, all open, and the padding has to start at item 4.
  data().DressUpElements.eyes.assign(static_cast<size_t>(locked) + 1, false);
  data().DressUpElements.hair.assign(40, true);
  game::Tarvin_SaveLoad::Instance->SaveProgress(false);
  OpenGamePlay(game::ContestMode);
  auto eyes = SaveFile()["DressUpElements"]["eyes"].get<std::vector<bool>>();
  auto authoredEyes = Authored(c, C::eyes);
  ASSERT_EQ(eyes.size(), authoredEyes.size());
  for (size_t i = 0; i < eyes.size(); ++i)
    EXPECT_EQ(eyes[i],
              i <= static_cast<size_t>(locked) ? false : static_cast<bool>(authoredEyes[i]))
        << i;
  EXPECT_FALSE(Item(Cat(C::eyes), locked).isLocked);
  EXPECT_EQ(SaveFile()["DressUpElements"]["hair"].size(), 40u);  // extra entries stay
  // The saved entry decides even for the first hair, because all forty entries were set to locked.
  EXPECT_TRUE(Item(Cat(C::hair), 0).isLocked);
}

// Each case drops the highest kind still set, so the expected badge moves one rank down: video,
// coins, gems, daily, then none.
TEST_F(GamePlayTest, BadgeFollowsTheFirstLockKindInRankOrder) {
  OpenGamePlay(game::ContestMode);
  struct Case {
    bool video, coins, gems, daily;
    const char* badge;  // nullptr: no badge
  };
  const Case cases[] = {
      {true, true, true, true, "VideoBadge"}, {false, true, true, true, "CoinBadge"},
      {false, false, true, true, "GemBadge"}, {false, false, false, true, "DailyBadge"},
      {false, false, false, false, nullptr},
  };
  for (const Case& k : cases) {
    game::ItemInfo& item = Item(Cat(C::skin), 1);
    // The badges are cleared by hand first, so one left over from the case before cannot pass for
    // this case's result.
    for (auto* badge :
         {&item.videoLockIcon, &item.coinLockIcon, &item.gemsLockIcon, &item.dailyRewardLockIcon})
      (*badge)->SetActive(false);
    item.isLocked = true;
    item.videoLock = k.video;
    item.coinLock = k.coins;
    item.gemsLock = k.gems;
    item.dailyRewardLock = k.daily;
    dress().GetItemsInfo(true);
    for (const char* badge : {"VideoBadge", "CoinBadge", "GemBadge", "DailyBadge"})
      EXPECT_EQ(Shown("Item_skin_1/" + std::string(badge)),
                k.badge && std::string(k.badge) == badge)
          << badge << " for case " << (k.badge ? k.badge : "none");
  }
  // Unlocked: no badge and no lock kind kept.
  game::ItemInfo& item = Item(Cat(C::skin), 1);
  item.isLocked = false;
  // Two kinds are set on purpose, so that the check below sees them cleared and not merely never
  // set.
  item.videoLock = item.coinLock = true;
  dress().GetItemsInfo(false);
  EXPECT_FALSE(item.videoLock || item.coinLock || item.gemsLock || item.dailyRewardLock);
  EXPECT_FALSE(Shown("Item_skin_1/VideoBadge"));
}

// The cases run on one doll, and each starts from what the one before left on. Frock 1 takes off
// the trousers that came with shirt 0, so frock 2 has to bring them back; frock 4 takes them off
// again and shirt 1 returns them.
TEST_F(GamePlayTest, FrockShirtAndTrousersReplaceEachOther) {
  OpenGamePlay(game::DesignMode);
  for (int cat : {Cat(C::frock), Cat(C::shirt)})
    for (auto& item : *dress().ItemList(cat)) item->isLocked = false;
  struct Case {
    C category;
    int index;
    bool frock, shirt, trousers;
  };
  const Case cases[] = {
      {C::shirt, 0, false, true, true},  {C::frock, 1, true, false, false},
      {C::frock, 2, true, false, true},  {C::frock, 3, true, false, true},
      {C::frock, 4, true, false, false}, {C::shirt, 1, false, true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(game::kCategoryNames[Cat(k.category)]) + " " +
                 std::to_string(k.index));
    dress().SelectedCatagory(Cat(k.category));
    dress().SelectItem(k.index);
    EXPECT_EQ(dress().frock->gameObject().activeSelf(), k.frock);
    EXPECT_EQ(dress().shirt->gameObject().activeSelf(), k.shirt);
    EXPECT_EQ(dress().pant->activeSelf(), k.trousers);
    EXPECT_EQ(record().pantTrue, k.trousers);
    EXPECT_EQ(record().frockTrue, k.frock);
    EXPECT_EQ(record().shirtTrue, k.shirt);
    // A garment that is replaced loses its point, unlike one taken off with UnEquip, which keeps
    // it.
    EXPECT_EQ(sheet().frockScore, k.frock ? 1 : 0);
    EXPECT_EQ(sheet().shirtScore, k.shirt ? 1 : 0);
    // No sleeve of the other garment stays in view.
    for (const auto& sleeve : k.frock ? dress().shirtSleeves : dress().frockSleeves)
      EXPECT_FALSE(sleeve->gameObject().activeSelf());
  }
}

// Which frocks keep the trousers is the catalogue's tunic flag, not a place in
// the list: with the flag moved to frocks 1 and 4, they keep the trousers,
// taps and the dice alike, and frocks 2 and 3 no longer do.
TEST_F(GamePlayTest, TheTunicFlagKeepsTheTrousersWhereverTheFrockIs) {
  OpenGamePlay(game::DesignMode);
  // This is a copy, so moving the flags leaves the shared catalogue as it is; filling the sprites
  // from the copy is what brings the new flags to the dress-up code.
  game::Catalogue moved = game::Content::Get().catalogue();
  auto& frocks = moved.categories[Cat(C::frock)];
  for (size_t i = 0; i < frocks.size(); ++i) frocks[i].keepsTrousers = i == 1 || i == 4;
  scenes::FillItemSprites(moved, dress());
  for (int cat : {Cat(C::frock), Cat(C::shirt)})
    for (auto& item : *dress().ItemList(cat)) item->isLocked = false;
  for (int frock = 0; frock < 6; ++frock) {
    SCOPED_TRACE("frock " + std::to_string(frock));
    dress().SelectedCatagory(Cat(C::shirt));
    // Starting every round with the trousers on means that finding them off afterwards is the
    // frock's doing, not a leftover of the previous frock.
    dress().SelectItem(0);  // trousers on
    dress().SelectedCatagory(Cat(C::frock));
    dress().SelectItem(frock);
    const bool kept = frock == 1 || frock == 4;
    EXPECT_EQ(dress().pant->activeSelf(), kept);
    EXPECT_EQ(record().pantTrue, kept);
  }
  // The dice puts trousers under a frock exactly when the frock keeps them.
  int frocksDiced = 0;
  // Fixed seeds make the thirty rolls the same on each run.
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    eng().random().Seed(seed);
    bool frock = false, trousers = false;
    int index = -1;
    for (const game::DicePick& p : game::RollDice(dress(), eng().random())) {
      // Both assignments belong to the if, joined by the comma. The picks are only gathered here
      // and compared after the loop, so their order within a roll does not matter.
      if (p.category == C::frock) frock = true, index = p.index;
      if (p.category == C::pant) trousers = true;
    }
    if (!frock) continue;
    ++frocksDiced;
    EXPECT_EQ(trousers, index == 1 || index == 4) << "seed " << seed << " frock " << index;
  }
  // Rolls without a frock are skipped above, so at least six with one are required to keep the
  // check from passing on nothing.
  EXPECT_GT(frocksDiced, 5);
}

TEST_F(GamePlayTest, SleevesAndLegsFollowTheItemsPictures) {
  OpenGamePlay(game::DesignMode);
  const game::Catalogue& c = game::Content::Get().catalogue();
  for (int cat : {Cat(C::frock), Cat(C::pant)})
    for (auto& item : *dress().ItemList(cat)) item->isLocked = false;
  dress().SelectedCatagory(Cat(C::frock));
  for (size_t i = 0; i < c.Items(C::frock).size(); ++i) {
    const auto& sleeves = c.Items(C::frock)[i].sleeves;
    dress().SelectItem(static_cast<int>(i));
    // Sleeves 0 and 1 are the upper pair, 2 and 3 the lower. Both lower pictures bring all four
    // parts into view; only the two upper ones bring parts 0 and 1; any other mix, such as a
    // single lower picture, shows none.
    bool lower = !sleeves[2].empty() && !sleeves[3].empty();
    bool upperOnly =
        sleeves[2].empty() && sleeves[3].empty() && !sleeves[0].empty() && !sleeves[1].empty();
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(dress().frockSleeves[k]->gameObject().activeSelf(), lower || (upperOnly && k < 2))
          << "frock " << i << " sleeve " << k;
  }
  dress().SelectedCatagory(Cat(C::pant));
  for (size_t i = 0; i < c.Items(C::pant).size(); ++i) {
    const auto& legs = c.Items(C::pant)[i].legs;
    dress().SelectItem(static_cast<int>(i));
    // The legs are checked when both have a picture or neither has; trousers with just one leg
    // picture are held only to their main picture below.
    if (legs[0].empty() == legs[1].empty()) {
      EXPECT_EQ(dress().pantRightLeg->gameObject().activeSelf(), !legs[0].empty())
          << "trousers " << i;
      EXPECT_EQ(dress().pantLeftLeg->gameObject().activeSelf(), !legs[1].empty())
          << "trousers " << i;
    }
    EXPECT_EQ(dress().PantPicture()->sprite, c.Items(C::pant)[i].picture);
  }
}

TEST_F(GamePlayTest, SkinTintsTheBodyAndCountsByMode) {
  for (int mode : {game::ContestMode, game::DesignMode}) {
    OpenGamePlay(mode);
    // Tone 0 is passed over because the record is expected to hold 0 in contest mode, and the two
    // results could not be told apart.
    int tone = FindItem(Cat(C::skin), [](auto& i, int index) { return index > 0 && !i.isLocked; });
    ASSERT_GT(tone, 0);
    TapItem(Cat(C::skin), tone);
    EXPECT_EQ(dress().bodyParts[0]->color, dress().skinColors[tone]);
    EXPECT_EQ(sheet().skinScore, mode == game::ContestMode ? 1 : 0) << mode;
    EXPECT_EQ(record().skinTrue, mode == game::DesignMode) << mode;
    EXPECT_EQ(record().skinIndex, mode == game::DesignMode ? tone : 0) << mode;
  }
}

TEST_F(GamePlayTest, TappingTheWornItemAgainDoesNothingUntilTheCategoryChanges) {
  OpenGamePlay(game::DesignMode);
  dress().SelectedCatagory(Cat(C::hair));
  int hair = FindItem(Cat(C::hair), [](auto& i, int index) { return index > 0 && !i.isLocked; });
  TapItem(Cat(C::hair), hair);
  EXPECT_EQ(record().hairIndex, hair);
  auto before = std::filesystem::last_write_time(dataDir() / "SavedGame.json");
  // The record is spoiled by hand, so a tap that did anything would show as the hair's index
  // coming back.
  record().hairIndex = 0;  // a second tap would write it back
  TapItem(Cat(C::hair), hair);
  EXPECT_EQ(record().hairIndex, 0);
  EXPECT_EQ(std::filesystem::last_write_time(dataDir() / "SavedGame.json"), before);
  // Leaving the category and returning makes the same item count as a new choice, so the tap
  // writes the record again.
  dress().SelectedCatagory(Cat(C::eyes));
  dress().SelectedCatagory(Cat(C::hair));
  TapItem(Cat(C::hair), hair);
  EXPECT_EQ(record().hairIndex, hair);
}

TEST_F(GamePlayTest, TakingOffRestoresDefaultsOrHidesButKeepsTheScore) {
  OpenGamePlay(game::ContestMode);
  int coat = FindItem(Cat(C::coat), [](auto& i, int) { return !i.isLocked; });
  // Eyes fall back to item 0 when taken off, so another item must be worn first for the change to
  // show; a coat is simply hidden, so any open one will do.
  int eyes = FindItem(Cat(C::eyes), [](auto& i, int index) { return index > 0 && !i.isLocked; });
  dress().SelectedCatagory(Cat(C::coat));
  dress().SelectItem(coat);
  EXPECT_TRUE(dress().coat->gameObject().activeSelf());
  dress().UnEquip();
  EXPECT_FALSE(dress().coat->gameObject().activeSelf());
  EXPECT_EQ(sheet().coatScore, 1);
  dress().SelectedCatagory(Cat(C::eyes));
  dress().SelectItem(eyes);
  EXPECT_EQ(dress().eyes->sprite, dress().eyesSprites[eyes]);
  dress().UnEquip();
  EXPECT_TRUE(dress().eyes->gameObject().activeSelf());
  EXPECT_EQ(dress().eyes->sprite, dress().eyesSprites[0]);
}

TEST_F(GamePlayTest, LockedItemOpensThePopupOfItsKindWithItsPrice) {
  OpenGamePlay(game::ContestMode);
  const int cat = Cat(C::hair);
  // Items that also have the video lock are left out, since video ranks before coins and would
  // decide the kind.
  int coinItem =
      FindItem(cat, [](auto& i, int) { return i.isLocked && i.coinLock && !i.videoLock; });
  ASSERT_GE(coinItem, 0) << "the catalogue has a coin-priced hair";
  dress().SelectedCatagory(cat);
  auto worn = dress().hair->sprite;
  TapItem(cat, coinItem);
  EXPECT_TRUE(Shown("ItemUnlockWithCoinOrVideoPopup"));
  EXPECT_EQ(screen().coinUnlockPanelTxt->text, std::to_string(Item(cat, coinItem).requiredCoins));
  EXPECT_EQ(dress().hair->sprite, worn);
  // No item counts as selected after a tap on a locked one.
  EXPECT_EQ(dress().currentSelectionForTests(), -1);
  // The popup takes the taps: the item behind it cannot be tapped.
  std::string why;
  EXPECT_FALSE(engine::ui::TapPoint(eng(), *eng().FindAll("Item_hair_0").at(0), why));
}

}  // namespace
