// The primary touch and keys, fed through the synthetic source.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "tests/support/RuntimeFixture.h"

namespace af {
namespace {

// The fixture registers an input system with the runtime and wraps it in a synthetic source. Tests
// queue events on synth, call Step() so that the system takes them in, and then read the result
// through the static Input functions. Nothing queued is visible before that Step().
class InputTest : public test::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    input = std::make_unique<InputSystem>();
    rt->AddSystem(input.get());
    synth = std::make_unique<SyntheticInput>(*input);
  }
  void TearDown() override {
    // The runtime was given a raw pointer, so the system is unregistered while both still exist
    // and is freed only after the base teardown.
    rt->RemoveSystem(input.get());
    RuntimeFixture::TearDown();
    input.reset();
    // The screen size is static and outlives the test, and the letterbox test changes it.
    Screen::SetSize(540, 960);
  }
  std::unique_ptr<InputSystem> input;
  std::unique_ptr<SyntheticInput> synth;
};

TEST_F(InputTest, TouchHeldAcrossFrames) {
  synth->PointerDown({100, 200});
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::mousePosition(), Vec3(100, 200, 0));

  synth->PointerMove({130, 180});
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta runs from the last reported position: (130, 180) minus (100, 200) is (30, -20).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, -20));

  // No event is queued for this frame, and the held touch must still be listed, now as Stationary.
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  synth->PointerUp({130, 180});
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::touchCount(), 1);  // still reported in the frame it ended
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, ATapWithinOneFrameIsNotLost) {
  synth->Tap({50, 60});
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  ASSERT_EQ(input->pointerEvents().size(), 2u);  // the interface sees both, in order
  EXPECT_EQ(input->pointerEvents()[0].kind, PointerEventKind::Down);
  EXPECT_EQ(input->pointerEvents()[1].kind, PointerEventKind::Up);
  Step();
  EXPECT_TRUE(input->pointerEvents().empty());
}

// The component queues its press from Update() in the first frame, when that frame's input has
// already been taken. The press must therefore wait for the second Step() instead of changing the
// state halfway through a frame.
TEST_F(InputTest, EventsQueuedDuringAFrameCountFromTheNext) {
  class Tapper : public Component {
   public:
    SyntheticInput* s = nullptr;
    void Update() override {
      if (Time::frameCount() == 1) s->PointerDown({1, 1});
    }
  };
  Make("T")->AddComponent<Tapper>()->s = synth.get();
  Step();
  EXPECT_FALSE(Input::GetMouseButton(0));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, CanvasPositionsThroughTheLetterbox) {
  Screen::SetSize(1000, 960);  // game area x 230..770
  synth->PointerDownCanvas({540, 960});
  Step();
  // The canvas centre lands on the window centre: 230 + 540 x 0.5 = 500 across and 960 x 0.5 = 480
  // up. The move to x 230 below is the left edge of the game area, so it reads as canvas x 0.
  EXPECT_EQ(Input::mousePosition(), Vec3(500, 480, 0));
  EXPECT_EQ(Input::canvasPosition(), Vec2(540, 960));
  synth->PointerMove({230, 0});
  Step();
  EXPECT_EQ(Input::canvasPosition(), Vec2(0, 0));
}

TEST_F(InputTest, KeysByNameInAnyCase) {
  struct Case {
    const char* queued;
    const char* asked;
  };
  // The pairs differ in case in both directions, so neither the queued name nor the asked one may
  // be taken literally.
  for (const Case c :
       {Case{"Space", "space"}, Case{"W", "w"}, Case{"`", "`"}, Case{"left shift", "Left Shift"}}) {
    synth->KeyDown(c.queued);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(c.asked)) << c.queued;
    EXPECT_TRUE(Input::GetKey(c.asked)) << c.queued;
    EXPECT_TRUE(Input::anyKeyDown());
    synth->KeyDown(c.queued);  // a repeat while held is not a new press
    Step();
    EXPECT_FALSE(Input::GetKeyDown(c.asked)) << c.queued;
    EXPECT_TRUE(Input::GetKey(c.asked)) << c.queued;
    synth->KeyUp(c.queued);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(c.asked)) << c.queued;
    EXPECT_FALSE(Input::GetKey(c.asked)) << c.queued;
  }
  // Down and up in one frame still count as a press.
  synth->KeyDown("0");
  synth->KeyUp("0");
  Step();
  EXPECT_TRUE(Input::GetKeyDown("0"));
  EXPECT_FALSE(Input::GetKey("0"));
  EXPECT_FALSE(Input::GetKeyDown("1"));
}

// This is a plain TEST without the fixture, so no system is current. The static reads must then
// answer false or zero, and the assertion stops the test if an earlier one left its system
// registered.
TEST(InputWithoutSystem, ReadsNothing) {
  ASSERT_EQ(InputSystem::current(), nullptr);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetKeyDown("space"));
}

}  // namespace
}  // namespace af
