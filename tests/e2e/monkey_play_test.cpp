// A short random play of the real scenes, from a first start with the
// consent form and adverts that fill: whatever a child taps, drags or types,
// the game neither crashes nor damages its save file (the sanitizer pass
// checks the rest). scripts/soak.sh plays the long runs.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/monkey.h"
#include "tests/support/app_fixture.h"

namespace {

constexpr long kActions = 300;

class MonkeyPlayTest : public testing_support::AppScriptTest,
                       public ::testing::WithParamInterface<uint32_t> {
 protected:
  MonkeyPlayTest() : AppScriptTest(GetParam(), /*services=*/true) {}
};

TEST_P(MonkeyPlayTest, PlaysEveryActionAndKeepsAReadableSave) {
  app::MonkeyReport r = app::Monkey(*game, GetParam()).Play(kActions);
  EXPECT_EQ(r.actions, kActions);
  EXPECT_FALSE(game->quitting());
  EXPECT_GT(r.taps, kActions / 4);
  EXPECT_TRUE(r.scenes.count("MainMenu")) << "never got past the start";

  nlohmann::json save =
      nlohmann::json::parse(std::ifstream(data.path() / "SavedGame.json"), nullptr, false);
  ASSERT_TRUE(save.is_object());
  EXPECT_GE(save.value("Coins", -1), 0);
  EXPECT_GE(save.value("Gems", -1), 0);
}

INSTANTIATE_TEST_SUITE_P(TwoSeeds, MonkeyPlayTest, ::testing::Values(1u, 2u));

}  // namespace
