// Gems bought as a grown-up buys them, in the real app played by scripts: the
// shop, the grown-up check, the store's sheet, the gems; the app killed
// between the store's approval and the grant, whose next start grants the
// purchase once; and the grown-ups' corner behind the same check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/storage/store_writer.h"
#include "services/store.h"
#include "tests/support/app_fixture.h"

namespace {

class PurchasePlayTest : public testing_support::AppScriptTest {
 protected:
  PurchasePlayTest() : AppScriptTest(3, true) {
    std::ofstream(data.path() / "services.json")
        << R"({"consent": {"formRequired": false, "latency": 0}, "ads": {"fill": "nofill"},
               "grownUpCheck": {"first": 12, "second": 7}})";
  }
  int SavedGems() {
    engine::storage::WaitForStoreWrites();
    std::ifstream in(data.path() / "SavedGame.json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str())["Gems"];
  }
  void StartAgain() {
    game.reset();
    app::Options o;
    o.headless = true;
    game = std::make_unique<app::App>(o);
  }
  const std::string kToTheSheet =
      "wait 6\n"
      "tap ShopButton\n"
      "expect-text GemPack0/Price/CostsText €0.99\n"
      "tap GemPack0\n"
      "expect-text GetGemsWihRealPrice/PriceText €0.99\n"
      "tap GetGemsWihRealPrice/ConfirmButton\n"
      "expect GrownUpCheckPanel shown\n"
      "tap GrownUpAnswerField\n"
      "type 84\n"
      "tap GrownUpConfirmButton\n"
      "expect StoreSheet shown\n"
      "expect-text StorePriceText €0.99\n";
};

TEST_F(PurchasePlayTest, AGrownUpBuysGems) {
  ASSERT_EQ(Play(kToTheSheet + "tap StoreBuyButton\n"
                               "wait 0.6\n"
                               "expect-text PurchaseResultText Thank you! 50 gems were added.\n"
                               "tap PurchaseResultPopup/OkButton\n"
                               "expect-text GemsText 50\n"),
            "");
  EXPECT_EQ(SavedGems(), 50);
}

TEST_F(PurchasePlayTest, KilledBetweenTheApprovalAndTheGrantItIsGrantedOnceAtTheNextStart) {
  ASSERT_EQ(Play(kToTheSheet + "tap StoreBuyButton\n"), "");
  // Frame by frame until the store has approved; the app dies before it hears.
  int frames = 0;
  while (services::store::Unconsumed().empty() && frames++ < 120) game->engine().Step(1.0f / 60);
  ASSERT_EQ(services::store::Unconsumed().size(), 1u);
  StartAgain();
  EXPECT_EQ(SavedGems(), 0);
  ASSERT_EQ(Play("wait 6\n"
                 "expect-text PurchaseResultText Thank you! 50 gems were added.\n"
                 "expect-text GemsText 50\n"),
            "");
  EXPECT_EQ(SavedGems(), 50);
  StartAgain();
  ASSERT_EQ(Play("wait 6\n"
                 "expect PurchaseResultPopup hidden\n"
                 "expect-text GemsText 50\n"),
            "");
  EXPECT_EQ(SavedGems(), 50);
}

// The phone's back key on the store's sheet cancels it, as its cancel
// button does: nothing is bought.
TEST_F(PurchasePlayTest, TheBackKeyOnTheStoresSheetCancelsIt) {
  ASSERT_EQ(Play(kToTheSheet + "key Back\n"
                               "wait 0.6\n"
                               "expect-text PurchaseResultText The purchase was cancelled. "
                               "Nothing was bought.\n"
                               "tap PurchaseResultPopup/OkButton\n"
                               "expect-text GemsText 0\n"),
            "");
  EXPECT_EQ(SavedGems(), 0);
}

TEST_F(PurchasePlayTest, AGrownUpOpensTheCornerAChildCannot) {
  ASSERT_EQ(Play("wait 6\n"
                 "tap SettingsButton\n"
                 "tap GrownUpsCornerButton\n"
                 "expect GrownUpCheckPanel shown\n"
                 // A child's guesses: three wrong answers shut the check for a minute.
                 "tap GrownUpAnswerField\n"
                 "type 19\n"
                 "tap GrownUpConfirmButton\n"
                 "tap GrownUpAnswerField\n"
                 "type 12\n"
                 "tap GrownUpConfirmButton\n"
                 "tap GrownUpAnswerField\n"
                 "type 7\n"
                 "tap GrownUpConfirmButton\n"
                 "expect GrownUpCheckPanel hidden\n"
                 "tap GrownUpsCornerButton\n"
                 "expect GrownUpAnswerField hidden\n"
                 "expect GrownUpsCornerPanel hidden\n"
                 "tap GrownUpCheckPanel/CloseButton\n"
                 "wait 60\n"
                 // A minute later a grown-up answers.
                 "tap GrownUpsCornerButton\n"
                 "tap GrownUpAnswerField\n"
                 "type 84\n"
                 "tap GrownUpConfirmButton\n"
                 "expect GrownUpsCornerPanel shown\n"
                 "expect-text AdvertsTodayText Full-screen adverts today: 0\n"
                 "expect-text PlayTimeTodayText Play time today: 1 min\n"
                 "tap GrownUpsCornerPanel/CloseButton\n"
                 "expect GrownUpsCornerPanel hidden\n"),
            "");
}

}  // namespace
