/*
 * Checks when waiting routines, delayed calls and pauses take effect, and that random values keep
 * their ranges. The fixture loads a scene with one host object, since routines and calls belong to
 * a component and end with it. Most tests append to a shared log, move time on with Advance or
 * Frames, and compare the log, so the order of entries shows the order of resumption.
 */
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "tests/support/test_support.h"

using namespace engine;

namespace {

struct Host : Component {};

class TimingTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng().RegisterScene("A", 0,
                        [](GameObject& root) { root.AddChild("host").AddComponent<Host>(); });
    eng().LoadSceneNow(0);
    hostObject = eng().sceneRoot()->Find("host");
    host = hostObject->GetComponent<Host>();
  }
  GameObject* hostObject = nullptr;
  Host* host = nullptr;
  std::vector<std::string> log;
};

// The log is held by reference across the wait and must outlive the routine; the wait and the tag
// are copied into it.
Routine Waiter(std::vector<std::string>& log, WaitAwaiter wait, std::string tag) {
  log.push_back(tag + ".begin");
  co_await wait;
  log.push_back(tag + ".end");
}

TEST_F(TimingTest, ScaledWaitsAndDelayedCallsStandStillAtTimeScaleZero) {
  host->StartCoroutine(Waiter(log, Wait(0.5f), "scaled"));
  host->StartCoroutine(Waiter(log, WaitRealtime(0.5f), "real"));
  host->Invoke([this] { log.push_back("call"); }, 0.5f);
  EXPECT_EQ(log,
            (std::vector<std::string>{"scaled.begin", "real.begin"}));  // runs to its first wait

  eng().clock().timeScale = 0;
  Advance(1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"scaled.begin", "real.begin", "real.end"}));

  eng().clock().timeScale = 1;
  // Only scaled time counts: 0.49 s is just short of the 0.5 s wait, and 0.02 s more brings it to
  // 0.51. The second spent at scale zero added nothing.
  Advance(0.49f);
  EXPECT_EQ(log.size(), 3u);
  Advance(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"scaled.begin", "real.begin", "real.end", "scaled.end",
                                           "call"}));
}

TEST_F(TimingTest, OverlappingPausesShareOneCount) {
  Clock& clock = eng().clock();
  clock.Pause();  // the settings popup
  clock.Pause();  // an advert's pacing overlay over it
  clock.Resume();
  EXPECT_EQ(clock.timeScale, 0) << "one release must not unpause the other holder";
  clock.Resume();
  EXPECT_EQ(clock.timeScale, 1);
  // If the count could drop to -1, the next Pause would only bring it back to 0 and time would
  // keep running; the lines below rule that out.
  clock.Resume();  // a stray release changes nothing
  EXPECT_EQ(clock.PauseCount(), 0);
  clock.Pause();
  EXPECT_EQ(clock.timeScale, 0);
  clock.Resume();
  EXPECT_EQ(clock.timeScale, 1);
}

TEST_F(TimingTest, NextFrameAndEndOfFrameResumeAtTheirPoints) {
  int drawsSeen = 0;
  eng().AddHook(FramePhase::Draw, [&] { ++drawsSeen; });
  std::vector<int> drawsAt;
  auto routine = [](std::vector<int>& at, int& draws) -> Routine {
    co_await NextFrame();
    at.push_back(draws);  // frame 1, before its drawing
    co_await EndOfFrame();
    at.push_back(draws);  // frame 1, after its drawing
  };
  host->StartCoroutine(routine(drawsAt, drawsSeen));
  Frames(1);
  EXPECT_EQ(drawsAt, (std::vector<int>{0, 1}));
}

TEST_F(TimingTest, NestedRoutineRunsBeforeTheOuterGoesOn) {
  auto inner = [](std::vector<std::string>& l) -> Routine {
    l.push_back("inner.begin");
    co_await Wait(0.2f);
    l.push_back("inner.end");
  };
  // The captured reference lives in the lambda object, not in the routine, so outer and inner must
  // both exist until the routine ends, which it does within the Advance below.
  auto outer = [&inner](std::vector<std::string>& l) -> Routine {
    l.push_back("outer.begin");
    co_await inner(l);
    l.push_back("outer.end");
  };
  host->StartCoroutine(outer(log));
  Advance(0.5f);
  EXPECT_EQ(log,
            (std::vector<std::string>{"outer.begin", "inner.begin", "inner.end", "outer.end"}));
}

TEST_F(TimingTest, RoutineDiesWhenItsHostIsHiddenOrDestroyed) {
  host->StartCoroutine(Waiter(log, Wait(0.1f), "hidden"));
  // Showing the host again does not revive the routine, although the 0.1 s wait would have ended
  // well within the next 0.5 s.
  hostObject->SetActive(false);
  hostObject->SetActive(true);
  Advance(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"hidden.begin"}));

  host->StartCoroutine(Waiter(log, Wait(0.1f), "destroyed"));
  host->Invoke([this] { log.push_back("call"); }, 0.1f);
  eng().Destroy(*hostObject);
  Advance(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"hidden.begin", "destroyed.begin"}));
  EXPECT_EQ(eng().scheduler().routineCount(), 0u);
}

TEST_F(TimingTest, RoutineThatHidesItsOwnHostStopsThere) {
  auto selfHiding = [](GameObject& g, std::vector<std::string>& l) -> Routine {
    co_await NextFrame();
    g.SetActive(false);
    l.push_back("after-hide");  // runs: the routine is stopped at its next wait
    co_await NextFrame();
    l.push_back("never");
  };
  host->StartCoroutine(selfHiding(*hostObject, log));
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"after-hide"}));
}

TEST_F(TimingTest, StartingARoutineOnAHiddenHostDoesNothing) {
  hostObject->SetActive(false);
  LogCapture capture;
  // Even the part before the first wait is skipped, so the log has no "x.begin".
  EXPECT_FALSE(host->StartCoroutine(Waiter(log, Wait(0), "x")));
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(capture.Contains("hidden"));
}

TEST_F(TimingTest, DelayedCallScheduledByACallRunsInALaterStep) {
  host->Invoke(
      [this] {
        log.push_back("first");
        // A zero delay still waits for the next frame; run at once, a call that reschedules itself
        // could keep a frame from ending.
        host->Invoke([this] { log.push_back("second"); }, 0);
      },
      0);
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TimingTest, RandomRangesKeepTheirBoundsAndFedValuesComeFirst) {
  Random& r = eng().random();
  for (int i = 0; i < 2000; ++i) {
    // The upper bound is left out for integers but allowed for floats. An empty integer range such
    // as 5 to 5 gives its bound.
    int v = r.Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    float f = r.Range(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
  }
  EXPECT_EQ(r.Range(5, 5), 5);
  r.FeedInts({2, 0});
  EXPECT_EQ(r.Range(0, 3), 2);
  EXPECT_EQ(r.Range(0, 3), 0);
  Color red = Random::HSVToRGB(0, 1, 1);
  EXPECT_FLOAT_EQ(red.r, 1);
  EXPECT_FLOAT_EQ(red.g, 0);
  // Equal lower and upper bounds leave nothing to chance, so the colour can be compared exactly.
  Color c = r.ColorHSV(0.5f, 0.5f, 1, 1, 1, 1);  // cyan
  EXPECT_FLOAT_EQ(c.r, 0);
  EXPECT_FLOAT_EQ(c.g, 1);
  EXPECT_FLOAT_EQ(c.b, 1);
}

}  // namespace
