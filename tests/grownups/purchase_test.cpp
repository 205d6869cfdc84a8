// Gems bought with real money on the real main menu: the grown-up check, the
// store's sheet with its price, and what each answer of the store gives.
#include <gtest/gtest.h>

#include "engine/platform/input.h"
#include "game/grownups/grown_up_check.h"
#include "services/settings.h"
#include "services/store.h"
#include "tests/support/menu_fixture.h"

namespace {

using services::PurchaseOutcome;

class PurchaseTest : public MainMenuTest {
 protected:
  void SetUp() override {
    MainMenuTest::SetUp();
    services::Settings().scriptPlaying = true;
    services::Settings().grownUpCheck = {12, 7};
    ProfileDone();
    OpenMainMenu();
    ASSERT_TRUE(Tap("ShopButton"));
  }
  int SavedGems() { return SaveFile()["Gems"].get<int>(); }
  // The pack's confirm button, then the grown-up's answer.
  void AskAndAnswer(const std::string& pack) {
    ASSERT_TRUE(Tap(pack));
    ASSERT_TRUE(Tap("GetGemsWihRealPrice/ConfirmButton"));
    ASSERT_TRUE(Shown("GrownUpCheckPanel"));
    EXPECT_FALSE(Shown("StoreSheet"));  // nothing of the store before the answer
    ASSERT_TRUE(Tap("GrownUpAnswerField"));
    platform().Inject(engine::platform::InputEvent::Typed("84"));
    Frames(1);
    ASSERT_TRUE(Tap("GrownUpConfirmButton"));
    Frames(1);
  }
};

TEST_F(PurchaseTest, PacksShowTheStoresPricesAndCoinPacksTheirGems) {
  services::Settings().store.products["gems_150"].price = "US$ 3.49";
  eng().LoadSceneNow("MainMenu");  // the prices are the store's when the shop is built
  Frames(1);
  ASSERT_TRUE(Tap("ShopButton"));
  EXPECT_EQ(TextOf("GemPack0/Price/CostsText"), "€0.99");
  EXPECT_EQ(TextOf("GemPack1/Price/CostsText"), "US$ 3.49");
  EXPECT_EQ(TextOf("CoinPack0/Price/CostsText"), "10 gems");
  EXPECT_TRUE(Shown("CoinPack0/Price/CostsIcon"));
  ASSERT_TRUE(Tap("GemPack1"));
  EXPECT_EQ(TextOf("GetGemsWihRealPrice/PriceText"), "US$ 3.49");
}

struct Case {
  PurchaseOutcome outcome;
  const char* says;  // what the result note says
  int gems;          // granted
};

TEST_F(PurchaseTest, EachAnswerOfTheStoreSaysWhatCameOfItAndGivesOnlyWhatWasPaid) {
  const Case cases[] = {
      {PurchaseOutcome::Approved, "Thank you! 50 gems were added.", 50},
      {PurchaseOutcome::Declined, "The payment was declined. Nothing was bought.", 0},
      {PurchaseOutcome::Cancelled, "The purchase was cancelled. Nothing was bought.", 0},
      {PurchaseOutcome::Failed, "The store had a problem. Nothing was bought.", 0},
  };
  int gems = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    services::Settings().store.outcome = c.outcome;
    AskAndAnswer("GemPack0");
    ASSERT_TRUE(Shown("StoreSheet"));
    EXPECT_EQ(TextOf("StoreSheet/StorePriceText"), "€0.99");
    EXPECT_EQ(TextOf("StoreSheet/ProductText"), "50 gems");
    ASSERT_TRUE(Tap("StoreBuyButton"));
    EXPECT_FALSE(Shown("StoreSheet"));
    Advance(0.5f);
    ASSERT_TRUE(Shown("PurchaseResultPopup"));
    EXPECT_EQ(TextOf("PurchaseResultText"), c.says);
    EXPECT_EQ(Shown("PurchaseResultPopup/ResultGem"), c.gems > 0);
    gems += c.gems;
    EXPECT_EQ(SavedGems(), gems);
    EXPECT_EQ(TextOf("GemsText"), std::to_string(gems));
    EXPECT_TRUE(services::store::Unconsumed().empty());
    ASSERT_TRUE(Tap("PurchaseResultPopup/OkButton"));
  }
}

TEST_F(PurchaseTest, TheSheetsCancelAndAnOfflineStoreGiveNothing) {
  AskAndAnswer("GemPack2");
  ASSERT_TRUE(Tap("StoreCancelButton"));
  Frames(2);
  EXPECT_EQ(TextOf("PurchaseResultText"), "The purchase was cancelled. Nothing was bought.");
  ASSERT_TRUE(Tap("PurchaseResultPopup/OkButton"));

  services::Settings().store.outcome = PurchaseOutcome::Offline;
  AskAndAnswer("GemPack2");
  EXPECT_FALSE(Shown("StoreSheet"));
  EXPECT_EQ(TextOf("PurchaseResultText"),
            "The store cannot be reached. Nothing was bought. Please try again later.");
  EXPECT_EQ(SavedGems(), 0);
}

TEST_F(PurchaseTest, APendingPaymentGivesTheGemsOnceItIsApproved) {
  services::Settings().store.outcome = PurchaseOutcome::PendingThenApproved;
  services::Settings().store.pendingSeconds = 5;
  AskAndAnswer("GemPack1");
  ASSERT_TRUE(Tap("StoreBuyButton"));
  Advance(0.5f);
  EXPECT_EQ(TextOf("PurchaseResultText"),
            "The payment is waiting to be approved. The gems come as soon as it is.");
  ASSERT_TRUE(Tap("PurchaseResultPopup/OkButton"));
  ASSERT_TRUE(Tap("ShopPanel/CloseButton"));
  Advance(4);
  EXPECT_EQ(SavedGems(), 0);
  Advance(1.2f);
  EXPECT_TRUE(Shown("PurchaseResultPopup"));  // over the menu, the shop closed
  EXPECT_EQ(TextOf("PurchaseResultText"), "Thank you! 150 gems were added.");
  EXPECT_EQ(SavedGems(), 150);
}

// The store approved while the menu was gone (the game closed before its
// answer came): the next main menu grants it, and every later one does not.
TEST_F(PurchaseTest, APurchaseApprovedWhileTheGameWasAwayIsGrantedOnceAtTheNextStart) {
  AskAndAnswer("GemPack0");
  ASSERT_TRUE(Tap("StoreBuyButton"));
  while (services::store::Unconsumed().empty()) eng().Step(kFrame);  // approved at the store
  eng().LoadSceneNow("MainMenu");  // the menu that waited for the answer is gone
  Frames(2);
  EXPECT_EQ(SavedGems(), 50);
  EXPECT_EQ(TextOf("PurchaseResultText"), "Thank you! 50 gems were added.");
  EXPECT_TRUE(services::store::Unconsumed().empty());
  for (int start = 0; start < 2; ++start) {
    eng().LoadSceneNow("MainMenu");
    Frames(2);
  }
  EXPECT_EQ(SavedGems(), 50);
  EXPECT_EQ(SaveFile()["Purchases"].size(), 1u);
}

}  // namespace
