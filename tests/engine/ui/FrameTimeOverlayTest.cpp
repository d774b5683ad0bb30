/*
 * Checks that F3 shows and hides the frame-time overlay, judged by its flag and by the draw calls
 * of an offscreen renderer.
 */
#include "engine/ui/FrameTimeOverlay.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/RuntimeFixture.h"

namespace af {
namespace {

class FrameTimeOverlayTest : public test::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    input = std::make_unique<InputSystem>();
    render = std::make_unique<RenderSystem>(CreateOffscreenDevice(108, 192));
    rt->AddSystem(input.get());
    rt->AddSystem(render.get());
    overlay = std::make_unique<FrameTimeOverlay>(*rt, *render, input.get());
  }
  void TearDown() override {
    // The overlay was built on the runtime and both systems, so it goes first. The systems are
    // taken out of the runtime before they are freed, as it was given raw pointers.
    overlay.reset();
    rt->RemoveSystem(render.get());
    rt->RemoveSystem(input.get());
    RuntimeFixture::TearDown();
    render.reset();
    input.reset();
  }
  void PressF3() {
    input->QueueKey("F3", true);
    Step();
    // This release is only queued; the Step after it takes it up, so the test steps between two
    // presses.
    input->QueueKey("F3", false);
  }
  std::unique_ptr<InputSystem> input;
  std::unique_ptr<RenderSystem> render;
  std::unique_ptr<FrameTimeOverlay> overlay;
};

TEST_F(FrameTimeOverlayTest, F3ShowsTheFrameTimesAndHidesThemAgain) {
  Step(40);  // more than the half second the figures cover
  EXPECT_FALSE(overlay->visible());
  // The baseline without the overlay, whose text is filled in even while hidden.
  const int hidden = render->stats().drawCalls;
  EXPECT_NE(overlay->text().find("fps"), std::string::npos);
  for (const char* phase : {"frame", "update", "physics", "render"})
    EXPECT_NE(overlay->text().find(phase), std::string::npos) << phase;

  PressF3();
  EXPECT_TRUE(overlay->visible());
  Step();
  EXPECT_GT(render->stats().drawCalls, hidden) << "its shade and its label are drawn";

  PressF3();
  EXPECT_FALSE(overlay->visible());
  EXPECT_EQ(render->stats().drawCalls, hidden);
}

}  // namespace
}  // namespace af
