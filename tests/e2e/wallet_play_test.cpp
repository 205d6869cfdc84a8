// Coins on the gameplay screen, played as a child plays: its spin machine
// pays into the wallet, and coins spent on an item fly from the coin bar to
// the item.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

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
    std::ifstream in(data.path() / "SavedGame.json");
    std::stringstream ss;
    ss << in.rdbuf();
    return nlohmann::json::parse(ss.str())["Coins"];
  }
  std::string TextOf(const std::string& path) {
    auto found = game->engine().FindAll(path, true);
    if (found.empty()) return "";
    auto* text = found.front()->GetComponent<engine::ui::Text>();
    return text ? text->text : "";
  }
};

TEST_F(WalletPlayTest, TheGamePlaySpinButtonOpensTheSpinMachineThatPays) {
  ASSERT_EQ(Play("wait 5.3\ntap ContestModeButton\nwait 5.3\n"
                 "tap SpinPanelButton\n"
                 "expect Character hidden\n"
                 "expect SpinVideoButton shown\n"
                 "tap SpinVideoButton\n"
                 "wait 1\n"
                 "expect RewardedAdvert shown\n"
                 "wait 5.2\n"
                 "tap AdvertCloseButton\n"
                 "expect SpinPanel/CloseButton hidden\n"
                 "wait 11.5\n"
                 "expect ClaimPanel shown\n"),
            "");
  const int before = SavedCoins();
  const int prize = std::stoi(TextOf("SpinRewardText"));
  EXPECT_GE(prize, 10);
  EXPECT_LE(prize, 100);
  ASSERT_EQ(Play("tap SpinClaimButton\nwait 1.5\nexpect ClaimPanel hidden\n"
                 "expect-text CoinsText " +
                 std::to_string(before + prize) +
                 "\n"
                 "tap SpinPanel/CloseButton\n"
                 "expect Character shown\nexpect DoneButton shown\n"),
            "");
  EXPECT_EQ(SavedCoins(), before + prize);
}

}  // namespace
