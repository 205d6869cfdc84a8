// The software renderer's fast paths (baked tints, unblended copies of opaque
// pictures and fills, translucent fills blended by our own loop) must draw
// what the plain draw calls draw: the same frame is captured with the fast
// paths on and off and compared pixel for pixel.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/builders.h"
#include "tests/support/app_fixture.h"
#include "tests/support/frames.h"

namespace {
using namespace testing_support;

class FastPathScreensTest : public testing_support::AppScriptTest {};

TEST_F(FastPathScreensTest, MainScreensDrawTheSamePixelsWithAndWithoutFastPaths) {
  struct Screen {
    const char* name;
    const char* script;  // played from where the previous screen left off
  };
  const Screen screens[] = {
      {"main menu", "wait 5.3\n"},
      {"gameplay, dressed and tinted",
       "tap ContestModeButton\nwait 5.3\ntap Category_skin\ntap Item_skin_1\n"
       "tap Category_hair\ntap Item_hair_1\ntap Category_frock\ntap Item_frock_1\nwait 1\n"},
      {"scoring", "tap DoneButton\ntap SubmitButton\nwait 8\n"},
      {"reward", "wait 10.5\n"},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.name);
    ASSERT_EQ(Play(s.script), "");
    auto [fast, plain] = FastAndPlain(game->platform());
    Difference d = Compare(fast, plain);
    EXPECT_LE(d.largest, 1) << d.pixels << " pixels differ";
    EXPECT_GT(Colours(fast), 50u) << "the screen should show its pictures";
  }
}

}  // namespace
