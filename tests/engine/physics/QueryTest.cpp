// Overlap, point and ray queries against layer masks.
#include "tests/engine/physics/PhysicsFixture.h"

namespace af::test {
namespace {

using ::testing::ElementsAreArray;

// Checks physics overlap, point and ray queries against a small row of colliders on known layers.
// The fixture lays out boxes, one trigger and a capsule, and each test then queries that scene or
// adds its own objects well away from it. Expected results are names in creation order, so the
// order of the setup calls matters as much as the positions. Tests that move or scale static
// objects run a step before querying again, while creation, activation and layer changes are
// queried at once.
class QueryTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    Box("rock8", {0, 0}, {1, 1}, 8);
    Box("rock9", {1.5f, 0}, {1, 1}, 9);
    Box("zone8", {-1.5f, 0}, {1, 1}, 8, /*trigger=*/true);
    Box("above", {0, 3}, {1, 1}, 8);
    // Layer and position are set inside the construction bracket, before the capsule joins the
    // world.
    rt->BeginConstruction();
    GameObject* cap = Make("capsule");
    cap->layer = 10;
    cap->transform().localPosition = Vec3(4, 0, 0);
    cap->AddComponent<CapsuleCollider>();  // three solver shapes, one collider
    rt->EndConstruction();
  }
};

struct OverlapCase {
  const char* what;
  bool sphere;
  Vec2 center;
  // Half extents for a box; for a sphere only x is read, as its radius.
  Vec2 halfOrRadius;
  // Degrees about Z, used by the box cases only.
  float angle;
  uint32_t mask;
  QueryTriggerInteraction triggers;
  std::vector<std::string> expected;
};

// Along y = 0 the boxes span x -2..-1 (zone8), -0.5..0.5 (rock8) and 1..2 (rock9). zone8 is
// leftmost yet listed last because it was made last. The near miss at (2.15, 0.65) lies 0.212 from
// rock9's corner (2, 0.5), just over the radius 0.2; from (2.1, 0.6) the distance is 0.141, a hit.
TEST_F(QueryTest, OverlapsReportCollidersOnTheMaskOnceInCreationOrder) {
  const uint32_t m8 = 1u << 8, m9 = 1u << 9, m10 = 1u << 10;
  const auto Ign = QueryTriggerInteraction::Ignore;
  const auto Col = QueryTriggerInteraction::Collide;
  const OverlapCase cases[] = {
      {"wide box, all layers",
       false,
       {0, 0},
       {3, 0.2f},
       0,
       Physics::kAllLayers,
       Col,
       {"rock8", "rock9", "zone8"}},
      {"wide box, layer 8", false, {0, 0}, {3, 0.2f}, 0, m8, Col, {"rock8", "zone8"}},
      {"wide box, layer 8, no triggers", false, {0, 0}, {3, 0.2f}, 0, m8, Ign, {"rock8"}},
      {"wide box, layers 8 and 9 without triggers",
       false,
       {0, 0},
       {3, 0.2f},
       0,
       m8 | m9,
       Ign,
       {"rock8", "rock9"}},
      {"the same box turned upright reaches up, not sideways",
       false,
       {0, 0},
       {3, 0.2f},
       90,
       Physics::kAllLayers,
       Col,
       {"rock8", "above"}},
      {"box in the gap between rocks",
       false,
       {0.75f, 0},
       {0.2f, 0.2f},
       0,
       Physics::kAllLayers,
       Col,
       {}},
      {"sphere whose bounds but not circle reach rock9",
       true,
       {2.15f, 0.65f},
       {0.2f, 0},
       0,
       m9,
       Col,
       {}},
      {"sphere touching rock9's corner", true, {2.1f, 0.6f}, {0.2f, 0}, 0, m9, Col, {"rock9"}},
      {"sphere over the capsule's three shapes", true, {4, 0}, {1.5f, 0}, 0, m10, Col, {"capsule"}},
      {"empty mask", false, {0, 0}, {10, 10}, 0, 0, Col, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto found =
        c.sphere ? Physics::OverlapSphere(Vec3(c.center, 0), c.halfOrRadius.x, c.mask, c.triggers)
                 : Physics::OverlapBox(Vec3(c.center, 0), Vec3(c.halfOrRadius, 1),
                                       QuatAboutZ(c.angle), c.mask, c.triggers);
    // The match is ordered and exact, so a duplicate capsule or a changed order fails too.
    EXPECT_THAT(Names(found), ElementsAreArray(c.expected));
  }
}

// Only the trigger zone8 covers this point, so the global setting alone decides between an empty
// result and a hit.
TEST_F(QueryTest, GlobalTriggerSettingDecidesUseGlobal) {
  Physics::SetQueriesHitTriggers(false);
  EXPECT_THAT(Names(Physics::OverlapPoint({-1.5f, 0})), ElementsAreArray<std::string>({}));
  Physics::SetQueriesHitTriggers(true);
  EXPECT_THAT(Names(Physics::OverlapPoint({-1.5f, 0})), ElementsAreArray({"zone8"}));
}

// zone8's left face is at x = -2, so the ray from -5 travels 3. With no trigger argument, the
// trigger counts as a hit.
TEST_F(QueryTest, RaycastFindsTheNearestColliderOnTheMask) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(-5, 0, 0), Vec3(1, 0, 0), hit));
  EXPECT_EQ(hit.collider->gameObject().name, "zone8");
  EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
  // The direction has length 2, yet the hit still lands on rock9's left face, 1.5 - 0.5 = 1. The
  // mask lets the ray pass zone8 and rock8.
  ASSERT_TRUE(Physics::Raycast(Vec3(-5, 0, 0), Vec3(2, 0, 0), hit, 100, 1u << 9));
  EXPECT_EQ(hit.collider->gameObject().name, "rock9");
  EXPECT_NEAR(hit.point.x, 1.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  // A limit of 2 ends the ray at x = -3, one unit short of zone8; below, a zero direction reports
  // no hit.
  EXPECT_FALSE(Physics::Raycast(Vec3(-5, 0, 0), Vec3(1, 0, 0), hit, 2.0f));
  EXPECT_FALSE(Physics::Raycast(Vec3(-5, 0, 0), Vec3(0, 0, 0), hit));
}

TEST_F(QueryTest, QueriesFollowObjectsMadeMovedAndDeactivatedByCode) {
  GameObject* late = Box("late", {0, -5}, {1, 1});
  // No step has run since the box was made, so creation alone must make it visible to queries.
  EXPECT_THAT(Names(Physics::OverlapPoint({0, -5})), ElementsAreArray({"late"}));

  late->transform().localPosition = Vec3(0, -8, 0);
  Steps(1);  // static colliders moved by code follow at the next step
  EXPECT_TRUE(Physics::OverlapPoint({0, -5}).empty());
  EXPECT_THAT(Names(Physics::OverlapPoint({0, -8})), ElementsAreArray({"late"}));

  // Switching the object off and on must show in queries without a step, unlike the move above.
  late->SetActive(false);
  EXPECT_TRUE(Physics::OverlapPoint({0, -8}).empty());
  late->SetActive(true);
  EXPECT_THAT(Names(Physics::OverlapPoint({0, -8})), ElementsAreArray({"late"}));

  late->layer = 3;  // a dead rock changes layer
  EXPECT_TRUE(Physics::OverlapPoint({0, -8}, 1u << 0).empty());
  EXPECT_EQ(Physics::OverlapPoint({0, -8}, 1u << 3).size(), 1u);
}

TEST_F(QueryTest, StaticCollidersFollowAMovedOrScaledAncestor) {
  GameObject* band = Make("band");
  band->transform().localPosition = Vec3(30, 0, 0);  // clear of the fixture's objects
  GameObject* axis = Make("axis", band);
  GameObject* rock = Box("rock", {1, 0}, {1, 1});
  // Passing false keeps the local position, so the rock lands at 30 + 1 = 31.
  rock->SetParent(axis, false);
  Steps(2);  // standing still for a while: nothing to push
  EXPECT_THAT(Names(Physics::OverlapPoint({31, 0})), ElementsAreArray({"rock"}));

  band->transform().localPosition.y = -6;  // two levels up
  Steps(1);
  EXPECT_TRUE(Physics::OverlapPoint({31, 0}).empty());
  EXPECT_THAT(Names(Physics::OverlapPoint({31, -6})), ElementsAreArray({"rock"}));

  // The rock's centre moves to 30 + 3 * 1 = 33 and its half width becomes 1.5, so it spans
  // 31.5..34.5: 34.4 is now inside and the old centre, 31, outside.
  axis->transform().localScale = Vec3(3, 1, 1);  // the box and its offset grow with it
  Steps(1);
  EXPECT_THAT(Names(Physics::OverlapPoint({34.4f, -6})), ElementsAreArray({"rock"}));
  EXPECT_TRUE(Physics::OverlapPoint({31, -6}).empty());
}

TEST_F(QueryTest, SizesFollowTheObjectScale) {
  GameObject* big = Box("big", {0, -20}, {1, 1});
  big->transform().localScale = Vec3(4, 1, 1);
  Steps(1);
  EXPECT_EQ(Physics::OverlapPoint({1.8f, -20}).size(), 1u);
  EXPECT_TRUE(Physics::OverlapPoint({0, -20.7f}).empty());
}

}  // namespace
}  // namespace af::test
