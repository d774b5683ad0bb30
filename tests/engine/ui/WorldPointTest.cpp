/*
 * Checks the conversion from canvas points and objects to world positions, with the camera placed
 * off the world origin so that a result which ignored its position would miss the expected values.
 */
#include "engine/ui/WorldPoint.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace af {
namespace {

class WorldPointTest : public test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GameObject* camGo = Make("Camera");
    camGo->transform().localPosition = Vec3(2, -30, -10);
    cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 8.0f;  // 16 units high, 9 wide on the 9:16 canvas
  }
  Camera* cam = nullptr;
};

TEST_F(WorldPointTest, CanvasPointsMapIntoTheCamerasView) {
  struct Case {
    Vec2 canvas;
    Vec2 world;
  };
  // Half the view is 4.5 by 8 units around the camera's (2, -30), so canvas corner (0, 0) gives 2
  // - 4.5 = -2.5 and -30 - 8 = -38.
  for (const Case c : {Case{{540, 960}, {2, -30}}, Case{{0, 0}, {-2.5f, -38}},
                       Case{{1080, 1920}, {6.5f, -22}}, Case{{1080, 960}, {6.5f, -30}}}) {
    const Vec3 w = CanvasToWorldPoint(c.canvas, *cam, 0.0f);
    EXPECT_NEAR(w.x, c.world.x, 1e-3f) << c.canvas.x << "," << c.canvas.y;
    EXPECT_NEAR(w.y, c.world.y, 1e-3f) << c.canvas.x << "," << c.canvas.y;
    EXPECT_NEAR(w.z, 0.0f, 1e-4f);
  }
}

TEST_F(WorldPointTest, InterfaceObjectsUseTheirCentreOthersTheirTransform) {
  GameObject* counter = Element("Counter", nullptr, 980, 1820, 1080, 1920);
  const Vec3 w = WorldPositionOf(counter->transform());
  // The centre lies 50 canvas units inside the top right corner at (6.5, -22): 9 * 50 / 1080 is
  // about 0.417.
  EXPECT_NEAR(w.x, 6.5f - 9.0f * 50 / 1080, 1e-3f);
  EXPECT_NEAR(w.y, -22.0f - 16.0f * 50 / 1920, 1e-3f);
  GameObject* rock = Make("Rock");
  rock->transform().localPosition = Vec3(1, 2, 0);
  EXPECT_EQ(WorldPositionOf(rock->transform()), Vec3(1, 2, 0));
}

}  // namespace
}  // namespace af
