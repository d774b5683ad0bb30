/*
 * Checks how a transform's world placement follows from its own local fields and those of its
 * parents, and how Euler angles in degrees turn into quaternions and back. The object tests build
 * small hierarchies with the fixture's Make, write local fields and then read world values.
 * Several read once before they write, so that a placement kept from the earlier read would show
 * up as a wrong position or version.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "tests/support/RuntimeFixture.h"

namespace af {
namespace {

using test::RuntimeFixture;

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public RuntimeFixture {};

TEST_F(TransformTest, WorldPlacementComposesParentRotationAndScale) {
  GameObject* p = Make("p");
  p->transform().localPosition = Vec3(1, 2, 0);
  p->transform().SetLocalEulerAngles(Vec3(0, 0, 90));
  p->transform().localScale = Vec3(2, 2, 1);
  GameObject* c = Make("c", p);
  c->transform().localPosition = Vec3(1, 0, 0);
  // Scaled by 2, turned a quarter about z, moved by (1, 2).
  ExpectNear(c->transform().position(), Vec3(1, 4, 0));
  ExpectNear(c->transform().lossyScale(), Vec3(2, 2, 1));
  EXPECT_NEAR(c->transform().eulerAngles().z, 90.0f, 1e-3f);
  // The way back: (1, 4) less (1, 2) is (0, 2), turned back a quarter (2, 0), and divided by the
  // scale of 2 (1, 0).
  ExpectNear(p->transform().InverseTransformPoint(Vec3(1, 4, 0)), Vec3(1, 0, 0));
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocal) {
  GameObject* p = Make("p");
  p->transform().localPosition = Vec3(5, 5, 0);
  GameObject* a = Make("a");
  a->transform().localPosition = Vec3(1, 1, 0);
  GameObject* b = Make("b");
  b->transform().localPosition = Vec3(1, 1, 0);
  a->SetParent(p, true);
  b->SetParent(p, false);
  ExpectNear(a->transform().position(), Vec3(1, 1, 0));
  // With true the world place is kept and the local one recomputed: 1 - 5 = -4. With false the
  // local (1, 1) stays, so b moves to 5 + 1 = 6.
  ExpectNear(a->transform().localPosition, Vec3(-4, -4, 0));
  ExpectNear(b->transform().position(), Vec3(6, 6, 0));
  a->SetParent(nullptr, true);
  ExpectNear(a->transform().localPosition, Vec3(1, 1, 0));
  // The roots are p and a again; b still hangs under p.
  EXPECT_EQ(scene->rootObjects().size(), 2u);
}

TEST_F(TransformTest, SetPositionUnderARotatedParent) {
  GameObject* p = Make("p");
  p->transform().SetLocalEulerAngles(Vec3(0, 0, 45));
  GameObject* c = Make("c", p);
  // The world position must be turned back by the parent's 45 degrees before it is stored as a
  // local one, or it would read back rotated.
  c->transform().SetPosition(Vec3(3, -2, 1));
  ExpectNear(c->transform().position(), Vec3(3, -2, 1));
}

TEST_F(TransformTest, CachedPlacementFollowsFieldWritesAndParents) {
  GameObject* g = Make("g");
  GameObject* p = Make("p", g);
  GameObject* c = Make("c", p);
  c->transform().localPosition = Vec3(1, 0, 0);
  // Read before the parents change, so that there is an earlier placement which the writes below
  // must make out of date.
  ExpectNear(c->transform().position(), Vec3(1, 0, 0));
  p->transform().localPosition.y += 2;  // a field written in place
  ExpectNear(c->transform().position(), Vec3(1, 2, 0));
  g->transform().SetLocalEulerAngles(Vec3(0, 0, 90));
  // Below g the child sits at (1, 2); a quarter turn about z takes that to (-2, 1).
  ExpectNear(c->transform().position(), Vec3(-2, 1, 0));
  // The point is (1, 0) + (1, 2) = (2, 2) below g, which the quarter turn takes to (-2, 2).
  ExpectNear(c->transform().TransformPoint(Vec3(1, 0, 0)), Vec3(-2, 2, 0));
  ExpectNear(c->transform().InverseTransformPoint(Vec3(-2, 2, 0)), Vec3(1, 0, 0));
  g->transform().localScale = Vec3(3, 3, 1);
  ExpectNear(c->transform().lossyScale(), Vec3(3, 3, 1));
  GameObject* other = Make("other");
  other->transform().localPosition = Vec3(10, 0, 0);
  c->SetParent(other, false);
  // The local (1, 0) is kept, so x is 10 + 1; nothing of the rotation and scale of g may remain.
  ExpectNear(c->transform().position(), Vec3(11, 0, 0));
  c->SetParent(nullptr, false);
  ExpectNear(c->transform().position(), Vec3(1, 0, 0));
}

TEST_F(TransformTest, VersionChangesOnlyWithThePlacement) {
  GameObject* p = Make("p");
  GameObject* c = Make("c", p);
  GameObject* sibling = Make("s", p);
  const uint64_t v0 = c->transform().worldVersion();
  EXPECT_NE(v0, 0u);
  EXPECT_EQ(c->transform().worldVersion(), v0);
  // Neither writing an equal value nor moving a sibling alters where c is, so its version has to
  // stay.
  c->transform().localPosition = c->transform().localPosition;  // the same value
  sibling->transform().localPosition.x = 4;
  EXPECT_EQ(c->transform().worldVersion(), v0);
  // A change of the parent counts for the child too, though no field of c was written.
  p->transform().localScale.x = 2;
  const uint64_t v1 = c->transform().worldVersion();
  EXPECT_NE(v1, v0);
  c->transform().localRotation = QuatAboutZ(10);
  EXPECT_NE(c->transform().worldVersion(), v1);
}

TEST_F(TransformTest, AReadScopeGivesTheSamePlacementAsReadingOutsideIt) {
  GameObject* p = Make("p");
  p->transform().localPosition = Vec3(0, 5, 0);
  std::vector<GameObject*> kids;
  for (int i = 0; i < 4; ++i) {
    kids.push_back(Make("k", p));
    kids.back()->transform().localPosition = Vec3(static_cast<float>(i), 0, 0);
  }
  (void)kids[0]->transform().position();
  p->transform().localPosition.y = 7;  // changed before the scope opens
  {
    // No transform is written while the scope is open; the next write waits until the block has
    // closed it.
    Transform::ReadScope scope;
    for (int i = 0; i < 4; ++i)
      ExpectNear(kids[i]->transform().position(), Vec3(static_cast<float>(i), 7, 0));
  }
  p->transform().localPosition.y = 8;  // and after it closed
  ExpectNear(kids[3]->transform().position(), Vec3(3, 8, 0));
}

struct EulerCase {
  Vec3 degrees;
};
class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, QuaternionGivesTheAnglesBack) {
  const Vec3 d = GetParam().degrees;
  // The rotations are compared and not the angles, since different triples of angles can describe
  // one rotation.
  const Quat q = QuatFromEuler(d);
  const Quat back = QuatFromEuler(EulerFromQuat(q));
  // Same rotation (q and -q are equal rotations).
  EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{0, 0, 90}},
                                           EulerCase{{0, 0, 270}}, EulerCase{{30, 0, 0}},
                                           EulerCase{{0, 45, 0}}, EulerCase{{10, 20, 30}},
                                           EulerCase{{80, 170, 350}}));

TEST(Euler, AboutZReadsBackAsZ) {
  for (float deg : {0.0f, 15.0f, 90.0f, 180.0f, 300.0f}) {
    const Vec3 e = EulerFromQuat(QuatAboutZ(deg));
    EXPECT_NEAR(e.x, 0.0f, 1e-3f);
    EXPECT_NEAR(e.y, 0.0f, 1e-3f);
    // The remainder lets a full turn count as 0, but it keeps the sign: -60 would not pass for
    // 300.
    EXPECT_NEAR(std::fmod(e.z, 360.0f), deg, 1e-3f) << deg;
  }
}

}  // namespace
}  // namespace af
