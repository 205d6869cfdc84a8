// Trigger contacts, sparkles and the animator.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/animator.h"
#include "engine/ui/builders.h"
#include "engine/ui/collider.h"
#include "engine/ui/particle_effect.h"
#include "tests/support/ui_fixture.h"

namespace {
using engine::GameObject;
namespace ui = engine::ui;

// Writes one line per contact, the object told of it first: "A<-B" means A heard of B. The log
// must be set before a frame runs, as the pointer is used unchecked.
class Recorder : public engine::Component {
 public:
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter2D(GameObject& other) override {
    log->push_back(gameObject().name() + "<-" + other.name());
  }
};

class MotionTest : public testing_support::UiTest {
 protected:
  // Boxes are 100 wide, so two on the same height overlap when their centres are less than 100
  // apart.
  GameObject& Body(const std::string& name, engine::Vec2 at, bool trigger) {
    GameObject& g = ui::AddRectObject(root(), name, at, {100, 100});
    g.AddComponent<ui::Collider2D>().isTrigger = trigger;
    g.AddComponent<Recorder>().log = &log;
    return g;
  }
  std::vector<std::string> log;
};

TEST_F(MotionTest, ATriggerEnterIsReportedOncePerEntryToBothObjects) {
  GameObject& arrow = Body("ArrowChild", {-500, 0}, true);
  Body("x2", {0, 0}, false);
  Frames(1);
  EXPECT_TRUE(log.empty());
  arrow.localPosition.x = -60;  // overlapping
  // Five frames of lasting overlap add one pair of lines, not five.
  Frames(5);
  EXPECT_EQ(log, (std::vector<std::string>{"ArrowChild<-x2", "x2<-ArrowChild"}));
  arrow.localPosition.x = -300;  // out
  Frames(2);
  arrow.localPosition.x = 40;  // in again
  Frames(2);
  // The second entry adds two lines, one for each object.
  EXPECT_EQ(log.size(), 4u);
  arrow.SetActive(false);  // hidden, then shown while overlapping: a new entry
  Frames(1);
  arrow.SetActive(true);
  Frames(1);
  EXPECT_EQ(log.size(), 6u);
}

TEST_F(MotionTest, TurnedCollidersOverlapByTheirTrueShape) {
  GameObject& arrow = Body("ArrowChild", {0, 0}, true);
  // Turned by 45 degrees, the bar reaches about 113 from its centre along each axis: (150 + 10) *
  // 0.707.
  arrow.GetComponent<ui::Rect>()->size = {300, 20};
  arrow.localEulerAngles = {0, 0, 45};
  // Its corner nearest the bar is (90, -90), inside that bounding box but about 127 from the bar's
  // long axis, where the bar is only 10 thick to each side.
  Body("Zone", {140, -140}, false);  // inside the turned bar's bounding box, off the bar
  Frames(1);
  EXPECT_TRUE(log.empty());
  Body("OnTheBar", {100, 100}, false);
  Frames(1);
  // One contact, told to both objects; the Zone still adds nothing.
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(MotionTest, TwoPlainCollidersDoNotTrigger) {
  // The centres are 10 apart, so the boxes do overlap; what is lacking is a trigger on either
  // side.
  Body("A", {0, 0}, false);
  Body("B", {10, 0}, false);
  Frames(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(MotionTest, SparklesBurstAndFadeWithoutTouchingTheGameRandomSource) {
  GameObject& slot = ui::AddRectObject(root(), "hair", {0, 0}, {100, 100});
  GameObject& child = slot.AddChild("Sparkle");
  child.SetActive(false);
  auto& sparkle = child.AddComponent<ui::ParticleEffect>();
  sparkle.color = {1, 0.8f, 0.2f, 1};
  // The first draw of a separate source with the fixture's seed. The engine's own source must give
  // the same number at the end, which it would not if the sparkles had drawn from it.
  int expected = engine::Random(1234).Range(0, 1000000);
  child.SetActive(true);  // shown: plays
  EXPECT_TRUE(sparkle.isPlaying());
  EXPECT_EQ(sparkle.liveParticles(), static_cast<size_t>(sparkle.count));
  Frames(6);
  auto frame = Draw();
  int lit = 0;
  // Probes a grid of points 4 apart and counts those with a red channel above 100, as the sparkle
  // colour is full in red.
  for (float y = -200; y < 200; y += 4)
    for (float x = -200; x < 200; x += 4) lit += Pixel(frame, {x, y})[0] > 100;
  EXPECT_GT(lit, 5);
  // With the 6 before, 66 frames or 1.1 seconds have passed, and the burst must be over.
  Frames(60);
  EXPECT_FALSE(sparkle.isPlaying());
  EXPECT_EQ(eng().random().Range(0, 1000000), expected);
}

TEST_F(MotionTest, TheAnimatorPlaysAStateByItsIdentifier) {
  GameObject& ball = ui::AddRectObject(root(), "Ball", {0, 0}, {50, 50});
  auto& anim = ball.AddComponent<ui::Animator>();
  ui::AnimationState drop;
  drop.duration = 1;
  // From 400 down to -400 in one second, so the height is 0 halfway through.
  drop.position = {{0, {0, 400, 0}}, {1, {0, -400, 0}}};
  anim.AddState(0, drop);
  engine::LogCapture said;
  // An unknown identifier is logged and starts nothing.
  anim.Play(7);
  EXPECT_TRUE(said.Contains("no state 7"));
  EXPECT_FALSE(anim.isPlaying());
  anim.Play(0);
  // No frame has run yet: Play puts the object at the first key at once.
  EXPECT_EQ(ball.localPosition.y, 400);
  Advance(0.5f);
  // At an even speed a frame moves the ball about 13 units, so a tolerance of 1 would show a
  // single frame too many or too few.
  EXPECT_NEAR(ball.localPosition.y, 0, 1);
  eng().clock().timeScale = 0;  // scaled time: stands still
  Advance(0.5f);
  EXPECT_NEAR(ball.localPosition.y, 0, 1);
  eng().clock().timeScale = 1;
  // Half a second was left, so this runs past the end: the ball rests on the last key and does not
  // start over.
  Advance(1);
  EXPECT_EQ(ball.localPosition.y, -400);
  EXPECT_FALSE(anim.isPlaying());
}

}  // namespace
