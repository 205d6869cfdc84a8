// Coins on the gameplay screen, played as a child plays: its spin machine
// pays into the wallet, and coins spent on an item fly from the coin bar to
// the item.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/platform/picture.h"
#include "engine/storage/store_writer.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "tests/support/app_fixture.h"

namespace {

// Rewarded videos and banners fill; interstitials do not, so closing a panel
// leaves the screen in view.
class WalletPlayTest : public testing_support::AppScriptTest {
 protected:
  WalletPlayTest() : AppScriptTest(5, true) {
    std::ifstream in(std::filesystem::path(DRESSUP_SOURCE_DIR) / "tools/docs_services.json");
    nlohmann::json services = nlohmann::json::parse(in);
    services["consent"] = {{"formRequired", false}, {"latency", 0}};
    std::ofstream(data.path() / "services.json") << services.dump();
  }
  int SavedCoins() {
    engine::storage::WaitForStoreWrites();
    std::ifstream in(data.path() / "SavedGame.json");
    std::stringstream ss;
    ss << in.rdbuf();
    return nlohmann::json::parse(ss.str())["Coins"];
  }
  // The mean difference of the channels of two screenshots over an object's box.
  double MeanDifference(const std::string& a, const std::string& b, const std::string& path) {
    auto p = engine::platform::LoadImageFile(a), q = engine::platform::LoadImageFile(b);
    auto found = game->engine().FindAll(path, true);
    if (!p || !q || found.empty()) return 255;
    engine::platform::Quad box = engine::ui::WorldQuad(*found.front());
    double sum = 0;
    long n = 0;
    for (float y = box.p[0].y; y < box.p[2].y; y += 3)
      for (float x = box.p[0].x; x < box.p[2].x; x += 3) {
        int px = static_cast<int>(x + p->width / 2.0f), py = static_cast<int>(p->height / 2.0f - y);
        const uint8_t *u = p->At(px, py), *v = q->At(px, py);
        for (int k = 0; k < 3; ++k) sum += std::abs(u[k] - v[k]);
        n += 3;
      }
    return n ? sum / static_cast<double>(n) : 255;
  }
  // The largest channel difference of two screenshots at a canvas point.
  int PointDifference(const std::string& a, const std::string& b, engine::Vec2 at) {
    auto p = engine::platform::LoadImageFile(a), q = engine::platform::LoadImageFile(b);
    if (!p || !q) return 255;
    int px = static_cast<int>(at.x + p->width / 2.0f),
        py = static_cast<int>(p->height / 2.0f - at.y);
    const uint8_t *u = p->At(px, py), *v = q->At(px, py);
    int most = 0;
    for (int k = 0; k < 3; ++k) most = std::max(most, std::abs(u[k] - v[k]));
    return most;
  }
  std::string TextOf(const std::string& path) {
    auto found = game->engine().FindAll(path, true);
    if (found.empty()) return "";
    auto* text = found.front()->GetComponent<engine::ui::Text>();
    return text ? text->text : "";
  }
};

TEST_F(WalletPlayTest, TheGamePlaySpinButtonOpensTheSpinMachineThatPays) {
  const std::string before = (data.path() / "before.png").string(),
                    open = (data.path() / "open.png").string(),
                    machine = (data.path() / "machine.png").string(),
                    claim = (data.path() / "claim.png").string();
  ASSERT_EQ(Play("wait 5.3\ntap ContestModeButton\nwait 5.3\n"
                 "screenshot " +
                 before +
                 "\n"
                 "tap SpinPanelButton\n"
                 "screenshot " +
                 open +
                 "\n"
                 "expect Character hidden\n"
                 "expect SpinVideoButton shown\n"
                 "tap SpinVideoButton\n"
                 "wait 1\n"
                 "expect RewardedAdvert shown\n"
                 "wait 5.2\n"
                 "tap AdvertCloseButton\n"
                 "expect SpinPanel/CloseButton hidden\n"
                 "wait 11\n"
                 "screenshot " +
                 machine +
                 "\n"
                 "wait 2.5\n"
                 "screenshot " +
                 claim +
                 "\n"
                 "expect ClaimPanel shown\n"),
            "");
  // The prize's panel comes over the machine without darkening the rest.
  EXPECT_LT(PointDifference(machine, claim, {-300, -500}), 8) << "a dark box grows with the prize";
  // The coin bar stays in full view over the machine's shade.
  EXPECT_LT(MeanDifference(before, open, "CoinsBar"), 8) << "the spin machine hides the coin bar";
  const int coins = SavedCoins();
  const int prize = std::stoi(TextOf("SpinRewardText"));
  EXPECT_GE(prize, 10);
  EXPECT_LE(prize, 100);
  ASSERT_EQ(Play("tap SpinClaimButton\nwait 1.5\nexpect ClaimPanel hidden\n"
                 "expect-text CoinsText " +
                 std::to_string(coins + prize) +
                 "\n"
                 "tap SpinPanel/CloseButton\n"
                 "expect Character shown\nexpect DoneButton shown\n"),
            "");
  EXPECT_EQ(SavedCoins(), coins + prize);
}

// Coins spent on an item fly from the coin bar to the item and vanish there;
// the balance shows the price taken at once.
TEST_F(WalletPlayTest, CoinsSpentOnAnItemFlyFromTheCoinBarToTheItem) {
  ASSERT_EQ(Play("wait 5.3\ntap ContestModeButton\nwait 5.3\n"
                 "tap Category_hair\ntap Item_hair_5\n"
                 "expect-text ItemUnlockWithCoinOrVideoPopup/PriceText 150\n"
                 "tap BuyButton\nwait 0.2\nexpect-text CoinsText 150\n"),
            "");
  const engine::Vec2 item = engine::ui::WorldCenter(*game->engine().FindAll("Item_hair_5").front());
  const engine::Vec2 bar =
      engine::ui::WorldCenter(*game->engine().FindAll("CoinsBar/Icon").front());
  // The shown coins and their mean distance to the item.
  auto flying = [&](float& distance) {
    int shown = 0;
    distance = 0;
    for (engine::GameObject* c : game->engine().FindAll("CoinHandler/FlyingCoin")) {
      if (!c->activeInHierarchy()) continue;
      engine::Vec2 p = engine::ui::WorldCenter(*c);
      distance += std::hypot(p.x - item.x, p.y - item.y);
      ++shown;
    }
    if (shown) distance /= static_cast<float>(shown);
    return shown;
  };
  float early = 0, later = 0;
  ASSERT_GT(flying(early), 0) << "no coins fly when coins are spent";
  EXPECT_LT(early, std::hypot(bar.x - item.x, bar.y - item.y));
  ASSERT_EQ(Play("wait 0.3\n"), "");
  ASSERT_GT(flying(later), 0);
  EXPECT_LT(later, early) << "the coins do not fly towards the item";
  ASSERT_EQ(Play("wait 1.5\nexpect-text CoinsText 150\n"), "");
  EXPECT_EQ(flying(later), 0) << "coins are left on the screen";
  EXPECT_EQ(SavedCoins(), 150);
}

}  // namespace
