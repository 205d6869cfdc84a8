// The small decorative motions, on objects of a test scene.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/motion/small_motions.h"
#include "tests/support/test_support.h"

namespace {

using engine::Vec3;

// Puts one motion at a time on a bare object, lets time run and compares its scale, angle or
// position with values worked out beforehand. SetUp loads an empty scene first, because Add hangs
// its objects on the scene root. Frames is used where the exact frame matters, Advance for a span
// of seconds.
class MotionTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng().RegisterScene("Test", 0, [](engine::GameObject&) {});
    eng().LoadSceneNow("Test");
  }
  engine::GameObject& Add(const std::string& name) { return eng().sceneRoot()->AddChild(name); }
};

TEST_F(MotionTest, ThePulseGoesExactlyToNinetyPercentAndBack) {
  engine::GameObject& g = Add("Heart");
  g.localScale = {2, 2, 2};
  g.AddComponent<game::ScalePingPong>();
  float smallest = 2;
  int framesToSmallest = 0;
  for (int i = 0; i < 200; ++i) {
    Frames(1);
    // The strict comparison records the first frame at the smallest scale, not a later one that
    // equals it.
    if (g.localScale.x < smallest) {
      smallest = g.localScale.x;
      framesToSmallest = i + 1;
    }
    EXPECT_GE(g.localScale.x, 1.8f);
    EXPECT_LE(g.localScale.x, 2.0f);
  }
  EXPECT_EQ(smallest, 1.8f);  // lands on the target, never past it
  // The speed of 0.5 a second applies to the whole vector: 0.2 on each of three axes is a distance
  // of about 0.346, so the way down takes about 0.69 s.
  EXPECT_NEAR(framesToSmallest * kFrame, 0.2f * std::sqrt(3.0f) / 0.5f, 2 * kFrame);
}

TEST_F(MotionTest, TheRestCountsRealTimeAndSurvivesBeingHidden) {
  engine::GameObject& g = Add("Star");
  auto& pulse = g.AddComponent<game::ScalePingPong>();
  pulse.canWait = true;
  pulse.waitTime = 1;
  Advance(0.8f);  // one pulse of a scale of 1: 0.35 s each way
  ASSERT_FALSE(pulse.canScale);
  ASSERT_EQ(g.localScale, (Vec3{1, 1, 1}));
  eng().clock().Pause();
  // The rest of 1 s began before the pause, so 1.1 s of real time is enough to end it.
  Advance(1.1f);
  EXPECT_TRUE(pulse.canScale);  // the rest ended while the game stood still
  EXPECT_EQ(g.localScale, (Vec3{1, 1, 1}));
  eng().clock().Resume();
  Advance(0.8f);
  ASSERT_FALSE(pulse.canScale);  // resting again
  g.SetActive(false);
  // Hidden for longer than the whole rest, so a rest that was lost on hiding would leave the pulse
  // stopped for good.
  Advance(2);
  g.SetActive(true);
  Advance(0.2f);
  EXPECT_LT(g.localScale.x, 1.0f);  // pulsing again, not stuck
}

TEST_F(MotionTest, RotateTurnsAboutTheVerticalAxisAndKeepsTheTilt) {
  engine::GameObject& g = Add("Coin");
  g.localEulerAngles = {30, 0, 0};
  g.AddComponent<game::Rotate>();
  Advance(1);
  EXPECT_NEAR(g.localEulerAngles.y, 100, 0.1f);
  EXPECT_EQ(g.localEulerAngles.x, 30);
  Advance(3);  // 400 degrees in all: one turn and 40
  EXPECT_NEAR(g.localEulerAngles.y, 40, 0.1f);
}

TEST_F(MotionTest, CatMoveRisesAndCountsItsLaps) {
  struct Case {
    const char *label, *after;
  };
  // Text that is not wholly a number counts as zero, so "12abc" becomes 1 and not 13. The largest
  // int stays as it is instead of overflowing.
  const Case cases[] = {
      {"7", "8"}, {"lap", "1"}, {"", "1"}, {"12abc", "1"}, {"2147483647", "2147483647"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    engine::GameObject& g = Add("Balloon");
    g.AddComponent<engine::ui::Image>();
    g.AddChild("Count").AddComponent<engine::ui::Text>().text = c.label;
    g.SetPosition({1, 3.5f, 0});
    g.AddComponent<game::CatMove>();
    Frames(30);  // half a second: up to exactly 4, not past it
    EXPECT_NEAR(g.position().y, 4, 1e-4f);
    EXPECT_EQ(g.child(0)->GetComponent<engine::ui::Text>()->text, c.label);
    // The balloon reached the top at 4 on the frame before; this one drops it to -4, keeps its x
    // and counts the lap.
    Frames(1);
    EXPECT_EQ(g.position().y, -4);
    EXPECT_EQ(g.position().x, 1);
    EXPECT_EQ(g.child(0)->GetComponent<engine::ui::Text>()->text, c.after);
    eng().Destroy(g);
    Frames(1);
  }
}

}  // namespace
