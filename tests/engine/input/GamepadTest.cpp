// Game controllers as the input system reads them, fed through the synthetic source: buttons
// across frames, several controllers as one, unplugging, and the dead zones.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "tests/support/RuntimeFixture.h"

namespace af {
namespace {

class GamepadTest : public test::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    input = std::make_unique<InputSystem>();
    rt->AddSystem(input.get());
    synth = std::make_unique<SyntheticInput>(*input);
  }
  void TearDown() override {
    rt->RemoveSystem(input.get());
    RuntimeFixture::TearDown();
    input.reset();
  }
  std::unique_ptr<InputSystem> input;
  std::unique_ptr<SyntheticInput> synth;
};

TEST_F(GamepadTest, AButtonIsPressedInOneFrameHeldAndReleased) {
  synth->GamepadConnect();
  synth->GamepadButtonDown("A");  // names are read in lower case
  Step();
  EXPECT_EQ(Input::gamepadCount(), 1);
  EXPECT_TRUE(Input::GetGamepadButtonDown("a"));
  EXPECT_TRUE(Input::GetGamepadButton("a"));
  EXPECT_FALSE(Input::GetGamepadButton("b"));
  Step();
  EXPECT_FALSE(Input::GetGamepadButtonDown("a")) << "a press is news for one frame only";
  EXPECT_TRUE(Input::GetGamepadButton("a"));
  synth->GamepadButtonDown("a");  // a repeated down is no second press
  Step();
  EXPECT_FALSE(Input::GetGamepadButtonDown("a"));
  synth->GamepadButtonUp("a");
  Step();
  EXPECT_TRUE(Input::GetGamepadButtonUp("a"));
  EXPECT_FALSE(Input::GetGamepadButton("a"));
  Step();
  EXPECT_FALSE(Input::GetGamepadButtonUp("a"));
}

TEST_F(GamepadTest, APressShorterThanAFrameIsStillSeen) {
  synth->GamepadConnect();
  synth->GamepadButtonDown("x");
  synth->GamepadButtonUp("x");
  Step();
  EXPECT_TRUE(Input::GetGamepadButtonDown("x"));
  EXPECT_TRUE(Input::GetGamepadButtonUp("x"));
  EXPECT_FALSE(Input::GetGamepadButton("x"));
}

TEST_F(GamepadTest, UnpluggingReleasesWhatTheControllerHeldAndDropsItsLateEvents) {
  synth->GamepadConnect(7);
  synth->GamepadButtonDown("a", 7);
  synth->GamepadButtonDown("dpup", 7);
  synth->GamepadAxis("leftx", 0.9f, 7);
  Step();
  ASSERT_TRUE(Input::GetGamepadButton("dpup"));
  synth->GamepadDisconnect(7);
  Step();
  EXPECT_EQ(Input::gamepadCount(), 0);
  EXPECT_TRUE(Input::GetGamepadButtonUp("a")) << "a release, so a held finger lifts";
  EXPECT_TRUE(Input::GetGamepadButtonUp("dpup"));
  EXPECT_FALSE(Input::GetGamepadButton("a"));
  EXPECT_EQ(Input::GetGamepadAxis("leftx"), 0.0f);
  EXPECT_EQ(Input::GetGamepadStick("left"), Vec2(0.0f));

  // Events still in flight from the unplugged controller, or from one never announced, would
  // hold a button that nothing releases.
  synth->GamepadButtonDown("b", 7);
  synth->GamepadAxis("rightx", 1.0f, 3);
  Step();
  EXPECT_FALSE(Input::GetGamepadButton("b"));
  EXPECT_FALSE(Input::GetGamepadButtonDown("b"));
  EXPECT_EQ(Input::GetGamepadAxis("rightx"), 0.0f);

  // Plugged in again, it starts from rest; announced twice, it still counts once.
  synth->GamepadConnect(7);
  synth->GamepadConnect(7);
  Step();
  EXPECT_EQ(Input::gamepadCount(), 1);
  EXPECT_FALSE(Input::GetGamepadButton("a"));
}

TEST_F(GamepadTest, TwoControllersReadAsOne) {
  synth->GamepadConnect(1);
  synth->GamepadConnect(2);
  synth->GamepadButtonDown("a", 1);
  synth->GamepadAxis("leftx", 0.5f, 1);
  synth->GamepadAxis("leftx", -0.9f, 2);
  Step();
  EXPECT_EQ(Input::gamepadCount(), 2);
  EXPECT_LT(Input::GetGamepadAxis("leftx"), -0.8f) << "the axis pushed furthest";

  synth->GamepadButtonDown("a", 2);  // the other one joins: not a new press
  Step();
  EXPECT_FALSE(Input::GetGamepadButtonDown("a"));
  synth->GamepadButtonUp("a", 1);  // one lets go, the other still holds
  Step();
  EXPECT_TRUE(Input::GetGamepadButton("a"));
  EXPECT_FALSE(Input::GetGamepadButtonUp("a"));
  synth->GamepadDisconnect(2);
  Step();
  EXPECT_TRUE(Input::GetGamepadButtonUp("a"));
  EXPECT_FALSE(Input::GetGamepadButton("a"));
  EXPECT_NEAR(Input::GetGamepadAxis("leftx"), (0.5f - 0.2f) / 0.8f, 1e-5f) << "the one left over";
  EXPECT_EQ(Input::gamepadCount(), 1);
}

struct AxisCase {
  float raw, read;
};

class GamepadAxisTest : public GamepadTest, public ::testing::WithParamInterface<AxisCase> {};

// The default dead zone is 0.2: within it an axis rests, beyond it the value is rescaled to
// still reach 1; values past the ends are held at them, a value that is not a number rests.
TEST_P(GamepadAxisTest, AnAxisReadsThroughTheDeadZone) {
  synth->GamepadConnect();
  synth->GamepadAxis("righty", GetParam().raw);
  Step();
  EXPECT_NEAR(Input::GetGamepadAxis("righty"), GetParam().read, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Values, GamepadAxisTest,
    ::testing::Values(AxisCase{0.0f, 0.0f}, AxisCase{0.15f, 0.0f}, AxisCase{-0.2f, 0.0f},
                      AxisCase{0.6f, 0.5f}, AxisCase{-0.6f, -0.5f}, AxisCase{1.0f, 1.0f},
                      AxisCase{-1.0f, -1.0f}, AxisCase{3.0f, 1.0f},
                      AxisCase{std::numeric_limits<float>::quiet_NaN(), 0.0f}));

TEST_F(GamepadTest, AStickKeepsItsDirectionAndReadsYUp) {
  synth->GamepadConnect();
  // Slightly off straight down: each axis alone lies within the dead zone of the other, but
  // as a stick the slant is kept.
  synth->GamepadAxis("leftx", 0.15f);
  synth->GamepadAxis("lefty", 0.8f);  // SDL: positive is down
  Step();
  EXPECT_EQ(Input::GetGamepadAxis("leftx"), 0.0f);
  const Vec2 s = Input::GetGamepadStick("left");
  EXPECT_LT(s.y, -0.5f) << "down reads negative";
  EXPECT_GT(s.x, 0.0f);
  EXPECT_NEAR(std::atan2(s.x, -s.y), std::atan2(0.15f, 0.8f), 1e-4f);
  const float length = std::hypot(0.15f, 0.8f);
  EXPECT_NEAR(glm::length(s), (length - 0.2f) / 0.8f, 1e-4f);

  // Within the dead zone as a whole it rests; pushed into a corner it reads at most 1.
  synth->GamepadAxis("leftx", 0.1f);
  synth->GamepadAxis("lefty", -0.1f);
  synth->GamepadAxis("rightx", 1.0f);
  synth->GamepadAxis("righty", -1.0f);
  Step();
  EXPECT_EQ(Input::GetGamepadStick("left"), Vec2(0.0f));
  EXPECT_NEAR(glm::length(Input::GetGamepadStick("right")), 1.0f, 1e-5f);
  EXPECT_GT(Input::GetGamepadStick("right").y, 0.0f);

  input->gamepad().deadZone = 0.0f;
  EXPECT_NEAR(Input::GetGamepadStick("left").x, 0.1f, 1e-5f);
}

TEST_F(GamepadTest, WithoutAnInputSystemEverythingRests) {
  rt->RemoveSystem(input.get());
  input.reset();
  EXPECT_EQ(Input::gamepadCount(), 0);
  EXPECT_FALSE(Input::GetGamepadButton("a"));
  EXPECT_EQ(Input::GetGamepadAxis("leftx"), 0.0f);
  EXPECT_EQ(Input::GetGamepadStick("left"), Vec2(0.0f));
  input = std::make_unique<InputSystem>();
  rt->AddSystem(input.get());
}

}  // namespace
}  // namespace af
