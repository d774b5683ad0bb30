#include "game/flow/CameraController.h"

#include <gtest/gtest.h>

#include "tests/support/RuntimeFixture.h"

namespace {

class CameraShake : public af::test::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    af::GameObject* go = Make("camera");
    go->transform().localPosition = af::Vec3(0, 5, -10);
    cam = go->AddComponent<CameraController>();
    Step(1, 50);  // shakes start during play, with a frame time of 0.02 s
  }
  CameraController* cam = nullptr;
};

TEST_F(CameraShake, OffsetDecaysToZeroAfterItsDuration) {
  struct Case {
    float force;
    int framesAt50;  // 1.2 s and 0.24 s at 50 fps
  };
  for (const Case c : {Case{1.0f, 60}, Case{0.2f, 12}}) {
    cam->Shake(c.force);  // the first step runs at once
    EXPECT_NE(cam->transform().localPosition, cam->startPos);
    int frames = 0;
    while (rt->routines().CountOwnedBy(cam) > 0 && frames < 1000) {
      Step(1, 50);
      ++frames;
    }
    // t reaches 1 after the duration (one frame more when float sums fall just short), and
    // the routine ends in the step after that.
    EXPECT_GE(frames, c.framesAt50) << c.force;
    EXPECT_LE(frames, c.framesAt50 + 1) << c.force;
    EXPECT_EQ(cam->shakeDelta, af::Vec3(0.0f));
    EXPECT_EQ(cam->transform().localPosition, cam->startPos);
  }
}

TEST_F(CameraShake, ASecondShakeRestartsFromFullStrength) {
  cam->BigShake();
  Step(30, 50);  // half way: amplitude has halved
  const float halfway = glm::length(cam->shakeDelta);
  cam->BigShake();
  Step(1, 50);
  EXPECT_GT(glm::length(cam->shakeDelta), halfway * 1.8f);
  EXPECT_EQ(rt->routines().CountOwnedBy(cam), 1u);
}

}  // namespace
