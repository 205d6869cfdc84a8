// The wardrobe's later items played as a child plays them: at the end of
// each row of the item bars, dressed on the doll (a tunic over trousers
// among them), one bought with coins, the look kept in the archive and worn
// again after the game is started anew.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/app_fixture.h"
#include "tests/support/worn_items.h"

namespace {

using C = game::DressUpSelectedItem;

// Free items appended to the first release's rows, and where they are worn.
struct Worn {
  C category;
  int index;
};
constexpr Worn kLook[] = {{C::skin, 8},   {C::blushon, 9}, {C::eyes, 10},
                          {C::mouth, 10}, {C::hair, 11},   {C::pant, 8},
                          {C::frock, 10}, {C::coat, 6},    {C::shoes, 10}};
constexpr Worn kBought{C::socks, 9};  // 100 coins
constexpr int kPrice = 100;

std::string Name(C c) {
  return std::string(game::kCategoryNames[static_cast<int>(c)]);
}

class WardrobePlayTest : public testing_support::AppScriptTest {
 protected:
  static void ExpectWorn(const Worn& w) {
    EXPECT_EQ(testing_support::WornProblem(w.category, w.index), "");
  }
};

TEST_F(WardrobePlayTest, NewItemsAreWornOneIsBoughtAndTheKeptLookWearsThemAfterARestart) {
  std::string script = "wait 5.3\ntap DesignModeButton\nwait 5.3\nexpect ArchiveButton shown\n";
  for (const Worn& w : kLook) {
    const std::string item = "Item_" + Name(w.category) + "_" + std::to_string(w.index);
    script += "tap Category_" + Name(w.category) + "\ntap " + item + "\nexpect " + item +
              "/Selected shown\n";
  }
  // The sailor tunic keeps the trousers on.
  script += "expect Character/pant shown\nexpect Character/frock shown\n";
  const std::string socks = "Item_socks_" + std::to_string(kBought.index);
  script += "tap Category_socks\ntap " + socks +
            "\nexpect-text ItemUnlockWithCoinOrVideoPopup/PriceText " + std::to_string(kPrice) +
            "\ntap ItemUnlockWithCoinOrVideoPopup/BuyButton\nwait 0.2\nexpect-text CoinsText " +
            std::to_string(300 - kPrice) + "\ntap " + socks + "\nexpect " + socks +
            "/Selected shown\n";
  ASSERT_EQ(Play(script), "");
  for (const Worn& w : kLook) ExpectWorn(w);
  ExpectWorn(kBought);
  ASSERT_EQ(Play("tap DoneButton\ntap SaveToArchiveButton\nwait 0.5\nexpect ArchivePanel shown\n"
                 "expect ArchiveEntry0 shown\n"),
            "");

  StartAgain();
  const nlohmann::json file = SaveFile();
  EXPECT_FALSE(file["DressUpElements"]["socks"].at(kBought.index).get<bool>())
      << "the bought socks are locked again";
  EXPECT_EQ(file["Coins"], 300 - kPrice);
  ASSERT_EQ(file["Characters"].size(), 1u);
  const nlohmann::json& kept = file["Characters"][0];
  for (const Worn& w : kLook)
    EXPECT_EQ(kept[Name(w.category) + "Index"], w.index) << Name(w.category);
  EXPECT_EQ(kept["socksIndex"], kBought.index);

  ASSERT_EQ(
      Play(std::string(testing_support::kEditFirstKeptLook) + "expect Character/pant shown\n"), "");
  for (const Worn& w : kLook) ExpectWorn(w);
  ExpectWorn(kBought);
}

}  // namespace
