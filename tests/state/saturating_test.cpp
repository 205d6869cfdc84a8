// Additions to balances and counters stop at the ends of the 32-bit range.
#include "game/state/saturating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/ui/text.h"
#include "game/economy/coins_adder.h"
#include "tests/state/save_fixture.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(SaturatingTest, AdditionsStopAtTheEndsOfTheRange) {
  struct Case {
    int32_t a, b, sum;
  };
  const Case cases[] = {{2, 3, 5},          {kMax, 1, kMax},       {kMax - 5, 10, kMax},
                        {kMin, -1, kMin},   {kMin + 5, -10, kMin}, {kMax, kMin, -1},
                        {kMax, kMax, kMax}, {kMin, kMin, kMin},    {5, -10, -5}};
  for (const Case& c : cases)
    EXPECT_EQ(game::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

// The gem counter pays in steps; each one stops at the top of the range.
TEST_F(SaveTest, GemsPaidAtTheTopOfTheRangeStayThere) {
  saver().LoadProgress();
  data().Gems = kMax - 3;
  saver().SaveProgress(false);  // the counter reloads the file before its first frame
  engine::GameObject& holder = eng().sceneRoot()->AddChild("Gems");
  auto& label = holder.AddComponent<engine::ui::Text>();
  auto& gems = holder.AddComponent<game::GemsAdder>();
  gems.gems = &label;
  gems.addGems = 50;
  gems.addNow = true;
  Advance(2);
  EXPECT_EQ(data().Gems, kMax);
  EXPECT_EQ(label.text, std::to_string(kMax));
  EXPECT_EQ(ReadSaveJson()["Gems"], kMax);
}

}  // namespace
