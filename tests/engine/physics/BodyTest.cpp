// Bodies: gravity, forces, kinematic motion, write-back, bounce, hinges, the speed guard.
#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace af::test {
namespace {

// The balls fall side by side, 2 units apart with radius 0.1, so they cannot touch each other.
// Fifty steps of 0.02 s make the one second that the expected drops are worked out for.
TEST_F(PhysicsFixture, GravityMovesOnlyDynamicBodiesThatUseIt) {
  struct Case {
    const char* what;
    bool kinematic, useGravity;
    float scale;
    float expectedDrop;  // after 1 s: g t^2 / 2 x scale
  } cases[] = {
      {"dynamic", false, true, 1, 4.905f},
      {"half gravity", false, true, 0.5f, 2.45f},
      {"no gravity", false, false, 1, 0},
      {"kinematic", true, true, 1, 0},
  };
  float x = 0;
  std::vector<std::pair<GameObject*, const Case*>> made;
  for (const auto& c : cases) {
    GameObject* go = Ball(c.what, {x, 0}, 0.1f);
    auto* rb = go->GetComponent<Rigidbody>();
    rb->SetKinematic(c.kinematic);
    rb->SetUseGravity(c.useGravity);
    rb->SetGravityScale(c.scale);
    made.push_back({go, &c});
    x += 2;
  }
  Steps(50);
  for (auto [go, c] : made) {
    SCOPED_TRACE(c->what);
    // The margin allows for stepping: updating velocity before position gives 9.81 x 0.0004 x 1275
    // = 5.00 where the formula gives 4.905. The fixed 0.1 covers the cases that expect no drop.
    EXPECT_NEAR(-go->transform().position().y, c->expectedDrop, 0.1f + 0.03f * c->expectedDrop);
  }
}

// With gravity off, the added force is the only source of speed. Force gives 10 x 0.02 / 2 = 0.1,
// Acceleration ignores mass and gives 10 x 0.02 = 0.2, Impulse gives 10 / 2 = 5, and
// VelocityChange gives the full 10.
TEST_F(PhysicsFixture, ForceModesChangeVelocityAsTheirUnitsSay) {
  world->settings().gravityY = 0;
  struct Case {
    ForceMode mode;
    float expectedDv;  // for 10 units on mass 2 over one 0.02 s step
  } cases[] = {{ForceMode::Force, 0.1f},
               {ForceMode::Acceleration, 0.2f},
               {ForceMode::Impulse, 5.0f},
               {ForceMode::VelocityChange, 10.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    GameObject* go = Ball("b", {0, 0}, 0.3f);
    auto* rb = go->GetComponent<Rigidbody>();
    rb->SetMass(2);
    rb->AddForce(Vec3(10, 0, 0), c.mode);
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, c.expectedDv, 1e-3f);
    Steps(1);  // forces last one step, impulses are instant
    EXPECT_NEAR(rb->velocity().x, c.expectedDv, 1e-3f);
    // The next case puts its ball at the same spot, where a leftover one would collide with it.
    DestroyImmediate(go);
  }
}

TEST_F(PhysicsFixture, DynamicBodiesWriteBackPositionAndTurnAboutZKeepingTilt) {
  world->settings().gravityY = 0;
  GameObject* go = Ball("spinner", {1, 2}, 0.3f);
  go->transform().localPosition.z = 5;
  go->transform().localRotation = QuatFromEuler(Vec3(30, 0, 0));  // a tilt out of the plane
  auto* rb = go->GetComponent<Rigidbody>();
  // Any angular drag would leave the turn short of the 90 degrees expected after one second.
  rb->SetAngularDrag(0);
  rb->SetVelocity(Vec3(1, 0, 0));
  rb->SetAngularVelocity(glm::radians(90.0f));
  Steps(50);
  const Transform& t = go->transform();
  EXPECT_NEAR(t.position().x, 2, 1e-3f);
  EXPECT_NEAR(t.position().y, 2, 1e-3f);
  EXPECT_EQ(t.position().z, 5);
  // The turn about Z is multiplied on the left, so it applies in world space on top of the tilt.
  // The opposite order would turn about the tilted axis.
  const Quat expected = QuatAboutZ(90) * QuatFromEuler(Vec3(30, 0, 0));
  // A quaternion and its negative describe the same rotation, so only the size of the dot product
  // counts.
  EXPECT_GT(std::abs(glm::dot(t.rotation(), expected)), 0.9999f);

  go->transform().localPosition = Vec3(-3, 0, 5);  // code teleports a dynamic body
  Steps(1);
  // The step starts from the teleported position and adds 1 x 0.02, which shows that the velocity
  // survived the jump.
  EXPECT_NEAR(t.position().x, -3 + 0.02f, 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-3f);
}

// Both crates get the same torque and spin, and they stand at x -3 and 3 on one floor so they do
// not meet. The unfrozen one proves that the push is strong enough to turn a crate at all.
TEST_F(PhysicsFixture, FreezeRotationKeepsABodyUpright) {
  Box("floor", {0, 0}, {10, 1});
  for (bool frozen : {false, true}) {
    SCOPED_TRACE(frozen);
    // Collider and body are added within one construction, as in Ball(), so that they join the
    // world together.
    rt->BeginConstruction();
    GameObject* go = Make("crate");
    go->transform().localPosition = Vec3(frozen ? 3 : -3, 2, 0);
    go->AddComponent<BoxCollider>();
    auto* rb = go->AddComponent<Rigidbody>();
    rt->EndConstruction();
    rb->SetFreezeRotation(frozen);
    rb->AddTorque(50, ForceMode::Impulse);
    rb->SetAngularVelocity(5);
    Steps(30);
    const float angle = std::abs(go->transform().eulerAngles().z);
    if (frozen) {
      EXPECT_LT(angle, 0.01f);
    } else {
      EXPECT_GT(angle, 1.0f);
    }
  }
}

// A rebound rises by the square of the combined bounciness times the drop of 2. Maximum of 1 and 0
// is 1 and gives 2 units, while their average of 0.5 gives 0.25 x 2 = 0.5, and the ranges leave
// room around these values.
TEST_F(PhysicsFixture, BounceFollowsTheMaterialsAndTheirCombineMode) {
  struct Case {
    const char* what;
    float ball, floor;
    PhysicMaterialCombine mode;
    float minRise, maxRise;  // of the first rebound, dropped from 2 units above contact
  } cases[] = {
      {"no bounce", 0, 0, PhysicMaterialCombine::Average, 0, 0.05f},
      {"full bounce, maximum", 1, 0, PhysicMaterialCombine::Maximum, 1.7f, 2.1f},
      {"full bounce averaged with a dead floor", 1, 0, PhysicMaterialCombine::Average, 0.3f, 0.7f},
  };
  float x = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* floor = Box("floor", {x, 0}, {2, 1});
    floor->GetComponent<Collider>()->material.bounciness = c.floor;
    // The floor's top is at 0.5 and the radius is 0.25, so contact is at 0.75 and a start at 2.75
    // gives the drop of 2. The same 0.75 is subtracted from the height below.
    GameObject* ball = Ball("ball", {x, 2.75f}, 0.25f);
    auto* col = ball->GetComponent<Collider>();
    col->material.bounciness = c.ball;
    col->material.bounceCombine = c.mode;
    bool rebounding = false;
    float rise = 0;
    for (int i = 0; i < 150; ++i) {
      Steps(1);
      const float vy = ball->GetComponent<Rigidbody>()->velocity().y;
      // The first fall also has a negative speed, so the loop may end only once a rise has been
      // seen. The 0.1 threshold keeps the jitter of a resting ball from counting as either.
      if (vy < -0.1f && rebounding) break;  // falling again: the first rebound is over
      if (vy > 0.1f) rebounding = true;
      if (rebounding) rise = std::max(rise, ball->transform().position().y - 0.75f);
    }
    EXPECT_GE(rise, c.minRise);
    EXPECT_LE(rise, c.maxRise);
    x += 4;
  }
}

// The target advances 0.05 per step and ends at 2.5, past the ball's start at 2, so the ball has
// to be pushed out of the way.
TEST_F(PhysicsFixture, KinematicBodyTravelsWhereCodePutsItAndPushesDynamicOnes) {
  world->settings().gravityY = 0;
  rt->BeginConstruction();
  GameObject* pusher = Make("pusher");
  pusher->AddComponent<BoxCollider>();
  auto* krb = pusher->AddComponent<Rigidbody>();
  krb->SetKinematic(true);
  rt->EndConstruction();
  GameObject* ball = Ball("ball", {2, 0}, 0.25f);
  for (int i = 0; i < 50; ++i) {
    krb->MovePosition(Vec3(0.05f * (i + 1), 0, 0));
    Steps(1);
  }
  EXPECT_NEAR(pusher->transform().position().x, 2.5f, 1e-3f);  // the transform follows
  EXPECT_GT(ball->transform().position().x, 2.5f + 0.7f);      // pushed ahead, not passed

  pusher->transform().localPosition = Vec3(-10, 0, 0);  // far: a jump, not a sweep
  Steps(1);
  // This reads the body and not the transform, to show that a position written by code reached the
  // physics side.
  EXPECT_NEAR(krb->position().x, -10, 1e-3f);
}

// At 300 units per second, one 0.02 s step covers 6 units, three times the limit in the test's
// name.
TEST_F(PhysicsFixture, FastBodiesAreNotSlowedToTheSolversTwoUnitsPerStep) {
  world->settings().gravityY = 0;
  GameObject* go = Ball("fast", {0, 0}, 0.1f);
  go->GetComponent<Rigidbody>()->SetVelocity(Vec3(300, 0, 0));  // 6 units per step
  Steps(1);
  EXPECT_NEAR(go->transform().position().x, 6, 1e-2f);
}

class HingeTest : public PhysicsFixture {
 protected:
  // A kinematic anchor at (0, 5) and a bob hanging 1 below it on a hinge.
  void Build(bool toWorld) {
    rt->BeginConstruction();
    anchor = Make("anchor");
    anchor->transform().localPosition = Vec3(0, 5, 0);
    anchor->AddComponent<SphereCollider>()->radius = 0.05f;
    auto* arb = anchor->AddComponent<Rigidbody>();
    arb->SetKinematic(true);
    bob = Make("bob");
    bob->transform().localPosition = Vec3(0, 4, 0);
    bob->AddComponent<SphereCollider>()->radius = 0.2f;
    bob->AddComponent<Rigidbody>();
    hinge = bob->AddComponent<HingeJoint>();
    // The anchor is in the bob's local space: 1 above (0, 4) is (0, 5), exactly where the anchor
    // object stands.
    hinge->anchor = Vec3(0, 1, 0);
    // Without a connected body the hinge pins to the world, and the anchor object only marks the
    // pivot for Reach().
    if (!toWorld) hinge->connectedBody = arb;
    rt->EndConstruction();
  }
  // The distance between the two centres equals the hinge length of 1 as long as the pivot holds.
  float Reach() const {
    return glm::length(bob->transform().position() - Vec3(anchor->transform().position()));
  }
  GameObject *anchor = nullptr, *bob = nullptr;
  HingeJoint* hinge = nullptr;
};

// A speed of 4 lifts the bob by at most 16 / 19.62, about 0.82, so it swings below the pivot and
// never goes over the top. Its lowest point should stay at 4, and a value under 3.9 would mean
// that the hinge stretched.
TEST_F(HingeTest, HingeHoldsASwingingBodyAtItsLength) {
  for (bool toWorld : {false, true}) {
    SCOPED_TRACE(toWorld ? "pinned to the world" : "pinned to a body");
    Build(toWorld);
    ASSERT_TRUE(hinge->connected());
    bob->GetComponent<Rigidbody>()->SetVelocity(Vec3(4, 0, 0));  // recoil
    float lowest = 10;
    for (int i = 0; i < 150; ++i) {
      Steps(1);
      EXPECT_NEAR(Reach(), 1.0f, 0.03f);
      lowest = std::min(lowest, bob->transform().position().y);
    }
    EXPECT_GT(lowest, 3.9f);
    // Build() overwrites both pointers, so this pair has to go before the next case makes its own
    // at the same place.
    DestroyImmediate(anchor);
    DestroyImmediate(bob);
  }
}

// The anchor descends 100 x 0.02 = 2, from 5 to 3, and the bob has to end 1 below it at 2. Once
// the hinge is destroyed, one second of free fall is about 4.9 units, far past the -1 checked.
TEST_F(HingeTest, HingeFollowsAMovingAnchorAndLetsGoWhenDestroyed) {
  Build(false);
  for (int i = 0; i < 100; ++i) {
    anchor->transform().localPosition.y -= 0.02f;  // the anchor descends by code
    Steps(1);
  }
  EXPECT_NEAR(Reach(), 1.0f, 0.05f);
  EXPECT_NEAR(bob->transform().position().y, 2.0f, 0.05f);
  DestroyImmediate(hinge);
  Steps(50);
  EXPECT_LT(bob->transform().position().y, -1.0f);  // falls free
}

// The connection is read straight after SetActive(), with no step between, so the joint must be
// dropped and remade at once. The steps that follow show that the new joint really holds the bob.
TEST_F(HingeTest, HingeIsRemadeWhenItsBodyComesBack) {
  Build(false);
  bob->SetActive(false);
  EXPECT_FALSE(hinge->connected());
  bob->SetActive(true);
  EXPECT_TRUE(hinge->connected());
  Steps(100);
  EXPECT_NEAR(Reach(), 1.0f, 0.03f);
}

}  // namespace
}  // namespace af::test
