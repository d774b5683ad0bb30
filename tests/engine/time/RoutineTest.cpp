/*
 * Exercises coroutines run by a component: waits, nesting, stopping, ownership, errors and
 * animation. A test starts a routine on the host, drives frames by hand with Step and looks at
 * what the coroutine wrote through pointers. Those pointers are passed as parameters, not
 * captured: parameters are copied into the coroutine frame, while a temporary lambda and its
 * captures die with the statement that starts the routine.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/RuntimeFixture.h"

namespace af {
namespace {

using test::RuntimeFixture;

// Adds nothing to Component; the tests only need an owner for their routines.
struct Host : Component {};

// Counts how many live copies exist, to see coroutine frames freed.
struct Tracer {
  // Belongs to the test and must outlive the routine, because the destructor writes through it.
  int* live;
  explicit Tracer(int* l) : live(l) { ++*live; }
  ~Tracer() { --*live; }
};

class RoutineTest : public RuntimeFixture {
 protected:
  Host* host = nullptr;
  void SetUp() override {
    RuntimeFixture::SetUp();
    host = Make("host")->AddComponent<Host>();
  }
  // The frame (counted from 1 after the start) in which `done` first became true.
  int FramesUntil(const bool& done, float fps, int limit = 1000) {
    for (int f = 1; f <= limit; ++f) {
      Step(1, fps);
      if (done) return f;
    }
    // No expected count is negative, so a wait that never ends fails the comparison instead of
    // hanging the test.
    return -1;
  }
};

struct WaitCase {
  float fps;
  float seconds;
  int frames;  // frames after the start frame
};

class SecondsWait : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(SecondsWait, ResumesOnTheRightFrame) {
  const WaitCase c = GetParam();
  bool done = false;
  Step(1, c.fps);  // start from a frame in progress, as gameplay does
  host->StartRoutine([](bool* d, float s) -> Routine {
    co_await WaitSeconds(s);
    *d = true;
  }(&done, c.seconds));
  EXPECT_EQ(FramesUntil(done, c.fps), c.frames);
}

// A wait ends on the first frame at or past its time: 0.51 s at 30 fps is 15.3 frames, so 16. A
// wait of zero still costs one frame.
INSTANTIATE_TEST_SUITE_P(Rates, SecondsWait,
                         ::testing::Values(WaitCase{60, 0.5f, 30}, WaitCase{30, 0.5f, 15},
                                           WaitCase{60, 1.0f / 60, 1}, WaitCase{60, 0.0f, 1},
                                           WaitCase{30, 0.51f, 16}, WaitCase{50, 2.0f, 100}));

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroRealtimeWaitsGoOn) {
  bool scaled = false, real = false;
  host->StartRoutine([](bool* d) -> Routine {
    co_await WaitSeconds(0.1f);
    *d = true;
  }(&scaled));
  host->StartRoutine([](bool* d) -> Routine {
    co_await WaitRealtime(0.1f);
    *d = true;
  }(&real));
  // Both routines are already waiting when the clock stops, so the scale must act on waits under
  // way.
  Time::SetTimeScale(0.0f);
  Step(60);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(real);
  Time::SetTimeScale(1.0f);
  // The scaled wait was held, not dropped: it runs out once the clock moves again.
  Step(6);
  EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, NextFrameNeverResumesInTheStartingFrame) {
  std::vector<int64_t> frames;
  host->StartRoutine([](std::vector<int64_t>* f) -> Routine {
    f->push_back(Time::frameCount());
    co_await NextFrame();
    f->push_back(Time::frameCount());
    co_await NextFrame();
    f->push_back(Time::frameCount());
  }(&frames));
  Step(3);
  // The body runs up to its first wait inside StartRoutine, which records frame 0 before any Step.
  // Two Steps add 1 and 2, and the third finds the routine finished.
  EXPECT_EQ(frames, (std::vector<int64_t>{0, 1, 2}));
}

TEST_F(RoutineTest, UntilAndWhileCheckOncePerFrame) {
  int value = 0;
  std::vector<std::string> got;
  host->StartRoutine([](int* v, std::vector<std::string>* g) -> Routine {
    co_await WaitUntil([v] { return *v >= 2; });
    g->push_back("until");
    co_await WaitWhile([v] { return *v < 4; });
    g->push_back("while");
  }(&value, &got));
  // The value rises before each frame: 2 ends the first wait, 3 keeps the second going and 4 ends
  // it. The loop stops there, so a resume one frame late would leave 5.
  for (int i = 0; i < 6 && got.size() < 2; ++i) {
    ++value;
    Step();
  }
  EXPECT_EQ(got, (std::vector<std::string>{"until", "while"}));
  EXPECT_EQ(value, 4);
}

// Routines due in the same frame resume in the order they were started, whatever they waited
// for; a frame looks only at the routines whose wait may be over.
TEST_F(RoutineTest, DueRoutinesResumeInStartOrderAndOnlyTheyAreLookedAt) {
  std::vector<std::string> got;
  bool flag = false;
  // The wait is a parameter, so one coroutine body serves every kind, and the awaiter lives in the
  // coroutine frame until it is moved into co_await.
  const auto after = [](std::vector<std::string>* g, const char* name, WaitAwaiter w) -> Routine {
    co_await std::move(w);
    g->push_back(name);
  };
  host->StartRoutine(after(&got, "long", WaitSeconds(0.08f)));
  host->StartRoutine(after(&got, "until", WaitUntil([&flag] { return flag; })));
  host->StartRoutine(after(&got, "real", WaitRealtime(0.05f)));
  host->StartRoutine(after(&got, "short", WaitSeconds(0.03f)));
  host->StartRoutine(after(&got, "next", NextFrame()));
  // Set before the step, so that the condition is due in the same frame as the timed waits.
  flag = true;
  Step(1, 10.0f);  // 0.1 s: every wait is over
  EXPECT_EQ(got, (std::vector<std::string>{"long", "until", "real", "short", "next"}));

  for (int i = 0; i < 500; ++i) host->StartRoutine(after(&got, "later", WaitSeconds(100.0f)));
  int ticks = 0;
  host->StartRoutine([](int* t) -> Routine {
    for (;;) {
      co_await NextFrame();
      ++*t;
    }
  }(&ticks));
  // The counter keeps running, so only the difference counts. One ticking routine over 20 frames
  // allows 20 looks; going through all 501 each frame would make 10020.
  const uint64_t before = rt->routines().examined();
  Step(20);
  EXPECT_EQ(ticks, 20);
  EXPECT_LE(rt->routines().examined() - before, 20u) << "the waiting 500 are not looked at";
  EXPECT_EQ(got.size(), 5u);
}

TEST_F(RoutineTest, NextFixedStepResumesAfterAStep) {
  int resumed = 0;
  host->StartRoutine([](int* r) -> Routine {
    for (;;) {
      co_await NextFixedStep();
      ++*r;
    }
  }(&resumed));
  Step(10, 50.0f);  // one 0.02 s step per frame
  EXPECT_EQ(resumed, 10);
  // Without scaled time no fixed step falls due, so the routine stays suspended and the count
  // stays at 10.
  Time::SetTimeScale(0.0f);
  Step(10, 50.0f);
  EXPECT_EQ(resumed, 10) << "no physics steps while paused";
}

TEST_F(RoutineTest, AwaitingAChildRoutineWaitsForItsEnd) {
  std::vector<std::string> got;
  auto child = [](std::vector<std::string>* g) -> Routine {
    g->push_back("child start");
    co_await WaitSeconds(0.1f);
    g->push_back("child end");
  };
  auto instant = [](std::vector<std::string>* g) -> Routine {
    g->push_back("instant");
    co_return;
  };
  host->StartRoutine([](std::vector<std::string>* g, auto c, auto i) -> Routine {
    // A child that never waits costs no frame: the parent goes on within the same StartRoutine
    // call, which is why three entries exist before the first Step.
    co_await i(g);
    g->push_back("after instant");
    co_await c(g);
    g->push_back("parent end");
  }(&got, child, instant));
  EXPECT_EQ(got, (std::vector<std::string>{"instant", "after instant", "child start"}));
  Step(10);
  EXPECT_EQ(got.back(), "parent end");
  // Parent and child are both gone from the scheduler, not just finished.
  EXPECT_EQ(rt->routines().size(), 0u);
}

TEST_F(RoutineTest, StopFromInsideEndsTheRoutineAtItsNextWait) {
  int live = 0;
  int steps = 0;
  RoutineHandle self;
  // The handle is passed by address because the body starts before StartRoutine has returned it.
  // It is read only after a later frame's wait, when it has been assigned.
  self = host->StartRoutine([](Host* h, RoutineHandle* me, int* l, int* s) -> Routine {
    Tracer t(l);
    for (;;) {
      co_await NextFrame();
      ++*s;
      // A running coroutine can't be destroyed under its own feet, so the stop takes effect when
      // the loop comes back to NextFrame; the count stays at 2.
      if (*s == 2) h->StopRoutine(*me);
    }
  }(host, &self, &live, &steps));
  EXPECT_EQ(live, 1);
  Step(5);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(live, 0) << "the frame and its locals are gone";
  EXPECT_FALSE(rt->routines().IsRunning(self));
}

TEST_F(RoutineTest, OwnerLifetimeDecidesWhatStops) {
  struct Case {
    const char* what;
    bool stops;
  };
  for (const Case c : {Case{"disable component", false}, Case{"deactivate object", true},
                       Case{"deactivate parent", true}, Case{"destroy object", true},
                       Case{"destroy component", true}}) {
    GameObject* parent = Make("parent");
    GameObject* go = Make("go", parent);
    auto* h = go->AddComponent<Host>();
    int live = 0;
    int ticks = 0;
    RoutineHandle rh = h->StartRoutine([](int* l, int* t) -> Routine {
      Tracer tr(l);
      for (;;) {
        co_await NextFrame();
        ++*t;
      }
    }(&live, &ticks));
    Step();
    const std::string w = c.what;
    if (w == "disable component") h->SetEnabled(false);
    if (w == "deactivate object") go->SetActive(false);
    if (w == "deactivate parent") parent->SetActive(false);
    if (w == "destroy object") DestroyImmediate(go);
    if (w == "destroy component") DestroyImmediate(h);
    // Taken after the change, so the difference covers just the three frames that follow.
    const int before = ticks;
    Step(3);
    EXPECT_EQ(rt->routines().IsRunning(rh), !c.stops) << c.what;
    EXPECT_EQ(live, c.stops ? 0 : 1) << c.what;
    EXPECT_EQ(ticks - before, c.stops ? 0 : 3) << c.what;
    // Where the routine goes on, it still points at live and ticks. Destroying the parent ends it
    // before those locals leave scope.
    DestroyImmediate(parent);
  }
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
  host->gameObject().SetActive(false);
  bool ran = false;
  log::Capture cap;
  RoutineHandle h = host->StartRoutine([](bool* r) -> Routine {
    *r = true;
    co_return;
  }(&ran));
  EXPECT_FALSE(h);
  // The lambda is called before StartRoutine can see the inactive object, so this also shows that
  // the call alone doesn't run the body.
  EXPECT_FALSE(ran);
  EXPECT_TRUE(cap.Contains("inactive"));
}

TEST_F(RoutineTest, StopAllRoutinesAndDestroyMidWaitFreeFrames) {
  int live = 0;
  for (int i = 0; i < 5; ++i)
    host->StartRoutine([](int* l) -> Routine {
      Tracer t(l);
      co_await WaitSeconds(100.0f);
    }(&live));
  EXPECT_EQ(live, 5);
  // Stopping suspended routines from outside frees their frames at once, without another Step.
  host->StopAllRoutines();
  EXPECT_EQ(live, 0);
  host->StartRoutine([](int* l) -> Routine {
    Tracer t(l);
    co_await WaitSeconds(100.0f);
  }(&live));
  rt.reset();  // the runtime going away mid-wait frees the frame too
  EXPECT_EQ(live, 0);
}

TEST_F(RoutineTest, AThrowingRoutineEndsAndIsLogged) {
  log::Capture cap;
  host->StartRoutine([]() -> Routine {
    // Waiting first makes the exception come out of a frame's update and not out of StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("boom");
  }());
  Step(2);
  EXPECT_EQ(rt->routines().size(), 0u);
  EXPECT_TRUE(cap.Contains("boom"));
}

TEST_F(RoutineTest, AnimateEndsInTheStepAfterTReachedOne) {
  std::vector<float> ts;
  bool ended = false;
  host->StartRoutine([](std::vector<float>* t, bool* e) -> Routine {
    co_await Animate(0.05f, [t](float v) { t->push_back(v); });
    *e = true;
  }(&ts, &ended));
  // Started between frames: the first step uses the last frame's time, which is 0 here.
  Step(3, 50.0f);
  // The start gives 0; then each 0.02 s frame adds 0.02 / 0.05 = 0.4, giving 0.4, 0.8 and 1.2,
  // which is cut to 1.
  ASSERT_EQ(ts.size(), 4u);
  EXPECT_FLOAT_EQ(ts[0], 0.0f);
  EXPECT_NEAR(ts[1], 0.4f, 1e-5f);
  EXPECT_NEAR(ts[2], 0.8f, 1e-5f);
  EXPECT_FLOAT_EQ(ts[3], 1.0f);
  // The full value has been delivered, but the awaiting routine resumes one step later.
  EXPECT_FALSE(ended);
  Step(1, 50.0f);
  EXPECT_TRUE(ended);
}

TEST(Progress, ClampsAndHandlesZeroDuration) {
  Progress p{0.5f};
  // 0.2 of 0.5 s is 0.4; a further second would make 2.4 and is cut to 1.
  EXPECT_FLOAT_EQ(p.Step(0.2f), 0.4f);
  EXPECT_FLOAT_EQ(p.Step(1.0f), 1.0f);
  EXPECT_TRUE(p.done());
  Progress z{0.0f};
  // Plain division would be 0 / 0 here, so a zero duration has to count as finished.
  EXPECT_FLOAT_EQ(z.Step(0.0f), 1.0f);
}

}  // namespace
}  // namespace af
