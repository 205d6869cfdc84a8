/*
 * Runs the engine's tweens in simulated time and checks the values, callbacks and live tween count
 * they leave behind. The fixture loads a small scene before each test and looks up one nested
 * object. Tests start tweens on it through eng().tweens(), call Advance to let time pass, then
 * read the object's transform. Tests that destroy the object read only counters afterwards,
 * because the fixture's pointer is not refreshed.
 */
#include <vector>

#include "engine/core/engine.h"
#include "tests/support/test_support.h"

using namespace engine;

namespace {

class TweenTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng().RegisterScene("A", 0, [](GameObject& root) {
      GameObject& parent = root.AddChild("parent");
      // The offset makes world and local positions differ, so a mix-up shows: world x 110 is local
      // x 10 under this parent.
      parent.localPosition = {100, 0, 0};
      parent.AddChild("obj");
    });
    eng().LoadSceneNow(0);
    obj = eng().sceneRoot()->Find("parent/obj");
  }
  GameObject* obj = nullptr;
};

TEST_F(TweenTest, EachKindReachesItsEndValue) {
  eng().tweens().Move(*obj, {110, 20, 0}, 0.5f);
  // OutBack overshoots its target before settling, so the exact 2 below also shows that the tween
  // lands on its end value.
  eng().tweens().Scale(*obj, {2, 2, 1}, 0.5f).SetEase(Ease::OutBack);
  Advance(0.6f);
  EXPECT_NEAR(obj->position().x, 110, 1e-3);
  EXPECT_NEAR(obj->localPosition.x, 10, 1e-3);  // world move through the parent
  EXPECT_NEAR(obj->position().y, 20, 1e-3);
  EXPECT_FLOAT_EQ(obj->localScale.x, 2);
  EXPECT_EQ(eng().tweens().count(), 0u);
}

TEST_F(TweenTest, DelayHoldsTheStartAndCompletionRunsOnce) {
  int completions = 0;
  eng()
      .tweens()
      .LocalMove(*obj, {0, 100, 0}, 1.0f)
      .SetEase(Ease::Linear)
      .SetDelay(0.5f)
      .OnComplete([&] { ++completions; });
  // This uses up just the delay. The next 0.5 s is half of the one-second move, hence 50, and the
  // tolerance of 1.0 equals 0.01 s of travel.
  Advance(0.5f);
  EXPECT_NEAR(obj->localPosition.y, 0, 1e-3);
  Advance(0.5f);
  EXPECT_NEAR(obj->localPosition.y, 50, 1.0);
  Advance(0.6f);
  EXPECT_FLOAT_EQ(obj->localPosition.y, 100);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RotationTakesTheShortestWayOrGoesBeyond360) {
  obj->localEulerAngles = {0, 0, 350};
  // From 350 to 10 the short way is +20 degrees, so the angle ends at 370 and is not wrapped back
  // to 10.
  eng().tweens().Rotate(*obj, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
  Advance(0.5f);
  EXPECT_NEAR(obj->localEulerAngles.z, 360, 0.5);  // through 360, not back through 180
  Advance(0.6f);
  EXPECT_NEAR(obj->localEulerAngles.z, 370, 1e-3);

  obj->localEulerAngles = {0, 0, 0};
  eng().tweens().Rotate(*obj, {0, 0, 720}, 1.0f, RotateMode::FastBeyond360);
  Advance(1.1f);
  EXPECT_NEAR(obj->localEulerAngles.z, 720, 1e-3);
}

TEST_F(TweenTest, IncrementalLoopsGoOnFromTheLastEnd) {
  eng()
      .tweens()
      .Rotate(*obj, {0, 0, 90}, 0.25f, RotateMode::FastBeyond360)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Incremental);
  // Four loops of 90 degrees take 1.0 s and reach 360; the extra 1/120 s adds about 3 degrees,
  // within the tolerance of 6.
  Advance(1.0f + 1.0f / 120);
  EXPECT_NEAR(obj->localEulerAngles.z, 360, 6.0);
  EXPECT_GT(obj->localEulerAngles.z, 300);
  // A loop count of -1 has no end, so the tween is still alive.
  EXPECT_EQ(eng().tweens().count(), 1u);
}

TEST_F(TweenTest, YoyoLoopsEndWhereTheyStartedAfterAnEvenCount) {
  int done = 0;
  // Two legs of 0.5 s go 0 to 10 and back; completion comes once, after both, not once per leg.
  eng().tweens().LocalMove(*obj, {0, 10, 0}, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
    ++done;
  });
  Advance(1.1f);
  EXPECT_FLOAT_EQ(obj->localPosition.y, 0);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, TweensStandStillAtTimeScaleZeroUnlessToldOtherwise) {
  GameObject& other = eng().sceneRoot()->AddChild("other");
  eng().clock().timeScale = 0;
  eng().tweens().LocalMove(*obj, {0, 10, 0}, 0.5f);
  eng().tweens().LocalMove(other, {0, 10, 0}, 0.5f).SetIgnoreTimeScale();
  Advance(1.0f);
  EXPECT_FLOAT_EQ(obj->localPosition.y, 0);
  EXPECT_FLOAT_EQ(other.localPosition.y, 10);
}

TEST_F(TweenTest, TweenDiesWithItsTargetWithoutCompleting) {
  int done = 0;
  eng().tweens().LocalMove(*obj, {0, 10, 0}, 0.5f).OnComplete([&] { ++done; });
  eng().Destroy(*obj);
  Advance(1.0f);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(eng().tweens().count(), 0u);
}

TEST_F(TweenTest, CompletionThatStartsATweenRunsItFromTheNextStep) {
  eng().tweens().LocalMove(*obj, {0, 10, 0}, 0.1f).OnComplete([this] {
    eng().tweens().LocalMove(*obj, {0, 0, 0}, 0.1f).SetEase(Ease::Linear);
  });
  // The extra 1/120 s carries the first tween past its end. The height must still be 10, so the
  // tween started in the callback has not moved the object yet.
  Advance(0.1f + 1.0f / 120);
  EXPECT_FLOAT_EQ(obj->localPosition.y, 10);
  Advance(0.2f);
  EXPECT_FLOAT_EQ(obj->localPosition.y, 0);
}

TEST_F(TweenTest, KillByTargetCanCompleteOrAbandon) {
  int done = 0;
  eng().tweens().LocalMove(*obj, {0, 10, 0}, 1.0f).OnComplete([&] { ++done; });
  Advance(0.1f);
  // Passing true jumps to the end value and runs the completion, though only 0.1 s of 1 s has
  // passed; the result counts the tweens killed.
  EXPECT_EQ(eng().tweens().Kill(*obj, true), 1);
  EXPECT_FLOAT_EQ(obj->localPosition.y, 10);
  EXPECT_EQ(done, 1);
}

// A sequence of a move, a wait and a move back: each step starts where the
// one before left the object, and the sequence's end comes after the last.
TEST_F(TweenTest, SequencePlaysItsStepsInTurnAndEndsAfterTheLast) {
  std::vector<float> startsAt;  // the object's height when each step is made
  int ended = 0;
  auto step = [&](float y, float seconds) {
    // y and seconds are captured by value because they are gone once the outer lambda returns,
    // while the step is made later.
    return [&startsAt, y, seconds](Tweens& t, GameObject& o) -> Tween& {
      startsAt.push_back(o.localPosition.y);
      return t.LocalMove(o, {0, y, 0}, seconds).SetEase(Ease::Linear);
    };
  };
  // The second step moves from 10 to 10, which acts as the wait. The steps last 1.25 s in all, so
  // at 1.0 s the third is under way and the end callback is still due.
  TweenSequence(*obj)
      .Then(step(10, 0.5f))
      .Then(step(10, 0.25f))
      .Then(step(0, 0.5f))
      .Play(eng().tweens(), [&] { ++ended; });
  Advance(0.4f);
  EXPECT_EQ(startsAt.size(), 1u);
  Advance(0.6f);
  EXPECT_EQ(startsAt, (std::vector<float>{0, 10, 10}));
  EXPECT_EQ(ended, 0);
  Advance(0.4f);
  EXPECT_FLOAT_EQ(obj->localPosition.y, 0);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(eng().tweens().count(), 0u);
}

TEST_F(TweenTest, SequenceStopsWhenItsObjectIsGone) {
  int steps = 0, ended = 0;
  auto step = [&](Tweens& t, GameObject& o) -> Tween& {
    ++steps;
    return t.Scale(o, {2, 2, 1}, 0.2f);
  };
  TweenSequence(*obj).Then(step).Then(step).Play(eng().tweens(), [&] { ++ended; });
  Advance(0.1f);
  // At 0.1 s the first 0.2 s step is half done, so the second has not been made and must never be.
  eng().Destroy(*obj);
  Advance(1.0f);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(ended, 0);
}

}  // namespace
