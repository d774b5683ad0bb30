// Letterboxing and the conversions between screen, canvas and world.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/RuntimeFixture.h"

namespace af {
namespace {

struct LetterboxCase {
  int w, h;
  PixelRect expected;
};

TEST(Screen, LetterboxKeepsThePortraitAreaCentred) {
  const LetterboxCase cases[] = {
      {540, 960, {0, 0, 540, 960}},       // exact 9:16
      {1080, 1920, {0, 0, 1080, 1920}},   // exact, larger
      {1000, 960, {230, 0, 540, 960}},    // too wide: bars left and right
      {540, 1200, {0, 120, 540, 960}},    // too tall: bars above and below
      {1920, 1080, {656, 0, 608, 1080}},  // landscape monitor
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Screen::Letterbox(c.w, c.h), c.expected) << c.w << "x" << c.h;
  }
}

class ScreenWorld : public test::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Screen::SetSize(1000, 960);
    GameObject* go = Make("Camera");
    go->transform().localPosition = {2, 3, -10};
    cam = go->AddComponent<Camera>();
    cam->orthographicSize = 5;
  }
  void TearDown() override {
    Screen::SetSize(540, 960);
    RuntimeFixture::TearDown();
  }
  Camera* cam = nullptr;
};

TEST_F(ScreenWorld, ScreenToWorldMapsTheGameAreaNotTheWindow) {
  // Game area: x 230..770, y 0..960; 96 pixels per world unit.
  const Vec3 centre = cam->ScreenToWorldPoint({500, 480, 0});
  EXPECT_FLOAT_EQ(centre.x, 2.0f);
  EXPECT_FLOAT_EQ(centre.y, 3.0f);
  const Vec3 topLeft = cam->ScreenToWorldPoint({230, 960, 0});
  EXPECT_FLOAT_EQ(topLeft.x, 2.0f - 270.0f / 96.0f);
  EXPECT_FLOAT_EQ(topLeft.y, 8.0f);
  // A point on the left bar lies outside the camera's view.
  EXPECT_LT(cam->ScreenToWorldPoint({100, 480, 0}).x, topLeft.x);
  // z: the camera's plus the distance asked for.
  EXPECT_FLOAT_EQ(cam->ScreenToWorldPoint({500, 480, 10}).z, 0.0f);
}

TEST_F(ScreenWorld, WorldToScreenIsTheInverse) {
  for (Vec3 p : {Vec3(231, 1, 0), Vec3(500, 480, 0), Vec3(769, 959, 0), Vec3(400, 20, 0)}) {
    const Vec3 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint(p));
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
  }
  // The pixel map used for drawing agrees (pixels have y down).
  const Vec2 px = cam->worldToPixels().Apply({2, 8});
  EXPECT_NEAR(px.x, 500.0f, 1e-3f);
  EXPECT_NEAR(px.y, 0.0f, 1e-3f);
}

TEST_F(ScreenWorld, CanvasCoversTheGameArea) {
  EXPECT_EQ(Screen::ScreenToCanvas({230, 0}), Vec2(0, 0));
  EXPECT_EQ(Screen::ScreenToCanvas({770, 960}), Vec2(1080, 1920));
  EXPECT_EQ(Screen::CanvasToScreen({540, 960}), Vec2(500, 480));
  EXPECT_FLOAT_EQ(Screen::canvasScale(), 0.5f);
}

TEST_F(ScreenWorld, MainPrefersTheTaggedCamera) {
  GameObject* other = Make("Other");
  other->AddComponent<Camera>()->depth = -5;
  EXPECT_EQ(Camera::main(), other->GetComponent<Camera>());  // lower depth, neither tagged
  cam->gameObject().tag = "MainCamera";
  EXPECT_EQ(Camera::main(), cam);
  cam->SetEnabled(false);
  EXPECT_EQ(Camera::main(), other->GetComponent<Camera>());
}

}  // namespace
}  // namespace af
