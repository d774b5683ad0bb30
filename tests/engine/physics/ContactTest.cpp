// Contact delivery: trigger enter and exit, collisions, ignored layers and pairs, changes
// made inside callbacks, colliders that leave while touching.
#include "tests/engine/physics/PhysicsFixture.h"

namespace af::test {
namespace {

using ::testing::ElementsAre;

// Logs its object's fixed updates, to place contacts within the step.
class StepMarker : public Component {
 public:
  // The log is borrowed. Passing the fixture's own log puts the "fixed" lines among the contact
  // lines, so their order can be compared.
  explicit StepMarker(ContactLog* log) : log_(log) {}
  void FixedUpdate() override { log_->lines.push_back("fixed"); }

 private:
  ContactLog* log_;
};

// The ball falls from 1.5 through a thin zone with no floor under it, so it enters and leaves
// exactly once. The loop ends at its exit, or after 60 steps if none comes.
TEST_F(PhysicsFixture, TriggerEnterAndExitReachBothSidesOnceInOrderAfterFixedUpdates) {
  GameObject* zone = Box("zone", {0, 0}, {2, 0.5f}, 0, true);
  GameObject* ball = Ball("ball", {0, 1.5f}, 0.2f);
  Listen(zone);
  Listen(ball);
  Steps(1);
  ball->AddComponent<StepMarker>(&log);
  for (int i = 0; i < 60 && log.Count("ball exit zone") == 0; ++i) Steps(1);

  const int enter = log.IndexOf("zone enter ball");
  // An index of at least 1 is needed because the line before it is read below. A missing entry
  // gives -1 and stops the test here.
  ASSERT_GE(enter, 1);
  EXPECT_EQ(log.lines[enter + 1], "ball enter zone");
  EXPECT_EQ(log.lines[enter - 1], "fixed");  // the step's fixed updates ran first
  EXPECT_EQ(log.Count("zone enter ball"), 1);
  EXPECT_EQ(log.Count("ball enter zone"), 1);
  EXPECT_EQ(log.Count("zone exit ball"), 1);
  EXPECT_GT(log.IndexOf("zone exit ball"), enter);
  EXPECT_LT(ball->transform().position().y, -0.25f);  // the trigger did not stop it
}

// The ball falls 0.5 before it touches and arrives at about 3.1 units per second. Each side is
// told about the other: the ball gets no rigidbody because the floor has none, while the floor
// gets the ball's.
TEST_F(PhysicsFixture, CollisionEnterCarriesTheOtherColliderNormalAndSpeed) {
  GameObject* floor = Box("floor", {0, 0}, {4, 0.5f});
  GameObject* ball = Ball("ball", {0, 1}, 0.25f);
  Probe* ballProbe = Listen(ball);
  Probe* floorProbe = Listen(floor);
  Steps(50);
  EXPECT_EQ(log.Count("ball hit floor"), 1);
  EXPECT_EQ(log.Count("floor hit ball"), 1);
  EXPECT_EQ(ballProbe->last.collider, floor->GetComponent<Collider>());
  EXPECT_EQ(ballProbe->last.rigidbody, nullptr);
  EXPECT_EQ(floorProbe->last.rigidbody, ball->GetComponent<Rigidbody>());
  ASSERT_FALSE(ballProbe->last.contacts.empty());
  EXPECT_NEAR(ballProbe->last.contacts[0].normal.y, 1.0f, 1e-3f);  // from the floor to the ball
  EXPECT_GT(ballProbe->last.relativeVelocity.y, 1.0f);             // the floor closes upwards
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);        // resting on it
}

// The undo flag takes back only the pair rule, not the layer rule, and fallsThrough is the
// expected outcome.
struct IgnoreCase {
  const char* what;
  bool ignoreLayers, ignorePair, undo;
  bool fallsThrough;
};

// The zone lies beneath the floor, so the ball can reach it only by falling through. In those
// cases the zone is ignored as well, which is why no case expects an enter.
TEST_F(PhysicsFixture, IgnoredLayersAndPairsNeitherTouchNorReport) {
  const IgnoreCase cases[] = {
      {"nothing ignored", false, false, false, false},
      {"layers 1 and 2 ignored", true, false, false, true},
      {"the pair ignored", false, true, false, true},
      {"the pair ignored, then not", false, true, true, false},
  };
  float x = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    log.lines.clear();
    // The layer rule is set for every case, also to false, so that one case does not carry it into
    // the next.
    Physics::IgnoreLayerCollision(1, 2, c.ignoreLayers);
    GameObject* floor = Box("floor", {x, 0}, {1, 0.5f}, 2);
    GameObject* zone = Box("zone", {x, -0.5f}, {1, 0.2f}, 2, true);
    GameObject* ball = Ball("ball", {x, 1}, 0.2f, true, 1);
    Listen(ball);
    auto* bc = ball->GetComponent<Collider>();
    if (c.ignorePair) {
      Physics::IgnoreCollision(*bc, *floor->GetComponent<Collider>());
      Physics::IgnoreCollision(*bc, *zone->GetComponent<Collider>());
    }
    EXPECT_EQ(Physics::GetIgnoreCollision(*bc, *floor->GetComponent<Collider>()), c.ignorePair);
    if (c.undo) {
      Physics::IgnoreCollision(*bc, *floor->GetComponent<Collider>(), false);
      Physics::IgnoreCollision(*bc, *zone->GetComponent<Collider>(), false);
    }
    Steps(60);
    // Sixty steps are 1.2 s, enough to fall about 7 units and end far below -1. A ball that is
    // held rests at 0.25 + 0.2 = 0.45.
    EXPECT_EQ(ball->transform().position().y < -1.0f, c.fallsThrough);
    EXPECT_EQ(log.Count("ball hit floor"), c.fallsThrough ? 0 : 1);
    EXPECT_EQ(log.Count("ball enter zone"), 0);  // blocked by the floor or ignored
    x += 3;
  }
  Physics::IgnoreLayerCollision(1, 2, false);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(1, 2));
}

// With gravity off the ball stays at the centre, so the new rule alone has to end the contact. The
// enter count must stay at 1, since the overlap itself still exists.
TEST_F(PhysicsFixture, IgnoringAPairWhileInsideEndsItWithAnExit) {
  GameObject* zone = Box("zone", {0, 0}, {2, 2}, 0, true);
  GameObject* ball = Ball("ball", {0, 0}, 0.2f);
  ball->GetComponent<Rigidbody>()->SetUseGravity(false);
  Listen(zone);
  Steps(2);
  ASSERT_EQ(log.Count("zone enter ball"), 1);
  Physics::IgnoreCollision(*zone->GetComponent<Collider>(), *ball->GetComponent<Collider>());
  Steps(2);
  EXPECT_EQ(log.Count("zone exit ball"), 1);
  EXPECT_EQ(log.Count("zone enter ball"), 1);
}

enum class Leave { Deactivate, DisableCollider, Destroy, DestroyImmediate };

// The zone must hear a single exit without waiting for another step, except after Destroy, which
// takes effect when the frame ends. The side that is leaving hears nothing.
TEST_F(PhysicsFixture, ColliderLeavingWhileInsideSendsOneExitToTheOtherSideAtOnce) {
  const std::pair<const char*, Leave> cases[] = {
      {"object deactivated", Leave::Deactivate},
      {"collider disabled", Leave::DisableCollider},
      {"object destroyed at the end of the frame", Leave::Destroy},
      {"object destroyed at once", Leave::DestroyImmediate},
  };
  float x = 0;
  for (const auto& [what, how] : cases) {
    SCOPED_TRACE(what);
    log.lines.clear();
    GameObject* zone = Box("zone", {x, 0}, {2, 2}, 0, true);
    GameObject* ball = Ball("ball", {x, 0}, 0.2f);
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    Listen(zone);
    Listen(ball);
    // Two of the cases destroy the ball, after which the raw pointer must not be used. The
    // reference tells the cleanup below whether there is still an object to destroy.
    const Ref<GameObject> ballRef(ball);
    Steps(2);
    ASSERT_EQ(log.Count("zone enter ball"), 1);
    switch (how) {
      case Leave::Deactivate:
        ball->SetActive(false);
        break;
      case Leave::DisableCollider:
        ball->GetComponent<Collider>()->SetEnabled(false);
        break;
      case Leave::Destroy:
        Destroy(ball);
        break;
      case Leave::DestroyImmediate:
        DestroyImmediate(ball);
        break;
    }
    if (how == Leave::Destroy) {
      EXPECT_EQ(log.Count("zone exit ball"), 0);  // still there until the frame ends
      Steps(1);
    }
    EXPECT_EQ(log.Count("zone exit ball"), 1);
    EXPECT_EQ(log.Count("ball exit zone"), 0);  // its own object is going
    // Further steps must not report the same exit a second time.
    Steps(3);
    EXPECT_EQ(log.Count("zone exit ball"), 1);
    // Only these two ways leave an object that can come back. The log is not cleared in between,
    // so the new enter brings the count to 2.
    if (how == Leave::Deactivate || how == Leave::DisableCollider) {
      if (how == Leave::Deactivate)
        ball->SetActive(true);
      else
        ball->GetComponent<Collider>()->SetEnabled(true);
      Steps(2);
      EXPECT_EQ(log.Count("zone enter ball"), 2);
    }
    // Leave nothing behind that the next case could hear.
    DestroyImmediate(zone);
    if (ballRef) DestroyImmediate(ballRef.get());
    x += 5;
  }
}

// Both balls start inside the zone, so the first step has two enters to deliver. The first
// callback destroys the other ball, whose own enter must then be dropped, and the test does not
// depend on which ball comes first.
TEST_F(PhysicsFixture, BodiesMadeOrDestroyedInACallbackJoinOrLeaveAfterTheDelivery) {
  GameObject* zone = Box("zone", {0, 0}, {4, 1}, 0, true);
  GameObject* a = Ball("a", {-1, 0.2f}, 0.2f);
  GameObject* b = Ball("b", {1, 0.2f}, 0.2f);
  Listen(a);
  Listen(b);
  Probe* zp = Listen(zone);
  // The starting values -1 and 99 cannot match the expected results, so a callback that never ran
  // would not pass unnoticed.
  int bodiesInCallback = -1;
  size_t foundInCallback = 99;
  GameObject* made = nullptr;
  zp->onEnter = [&](Collider& other) {
    // Only the first enter may act. A second one would destroy and spawn again and upset the
    // counts.
    if (made) return;
    // The first ball to arrive destroys the other and spawns a box.
    DestroyImmediate(other.gameObject().name == "a" ? b : a);
    made = Box("made", {0, -5}, {1, 1});
    bodiesInCallback = world->bodyCount();
    foundInCallback = Physics::OverlapPoint({0, -5}).size();
  };
  const int before = world->bodyCount();
  Steps(1);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(bodiesInCallback, before);  // neither left nor joined during the delivery
  EXPECT_EQ(foundInCallback, 0u);
  EXPECT_EQ(world->bodyCount(), before);  // one ball gone, the box in
  EXPECT_EQ(Physics::OverlapPoint({0, -5}).size(), 1u);
  EXPECT_EQ(log.Count("zone enter a") + log.Count("zone enter b"), 1);  // nothing for the dead
  Steps(5);
  EXPECT_EQ(log.Count("zone enter a") + log.Count("zone enter b"), 1);
}

// Neither side is dynamic here, and contacts must still be found. The rock spans x 1.75 to 2.25,
// so a mover of radius 0.1 overlaps it from 1.65 to 2.35 on its way from 0 to 4, and it must log
// one enter and one exit.
TEST_F(PhysicsFixture, KinematicTriggerMovedByCodeMeetsStaticColliders) {
  Box("rock", {2, 0}, {0.5f, 0.5f});
  rt->BeginConstruction();
  GameObject* k = Make("mover");
  auto* c = k->AddComponent<SphereCollider>();
  c->radius = 0.1f;
  c->isTrigger = true;
  k->AddComponent<Rigidbody>()->SetKinematic(true);
  rt->EndConstruction();
  Listen(k);
  for (int i = 0; i < 40; ++i) {
    k->transform().localPosition.x += 0.1f;
    Steps(1);
  }
  EXPECT_THAT(log.lines, ElementsAre("mover enter rock", "mover exit rock"));
}

// The body count changes within SetActive() itself, before any step. While inactive the ball must
// neither fall nor be found by a query at its own position.
TEST_F(PhysicsFixture, DeactivatedObjectsLeaveTheSolverAndComeBackWhereTheyWere) {
  GameObject* ball = Ball("ball", {0, 0}, 0.2f);
  Steps(10);
  const int bodies = world->bodyCount();
  ball->SetActive(false);
  EXPECT_EQ(world->bodyCount(), bodies - 1);
  const float y = ball->transform().position().y;
  Steps(20);
  EXPECT_EQ(ball->transform().position().y, y);
  EXPECT_TRUE(Physics::OverlapPoint({0, y}).empty());
  ball->SetActive(true);
  EXPECT_EQ(world->bodyCount(), bodies);
  Steps(10);
  // Ten steps are 0.2 s, and a fall from rest covers about 0.2 units in that time, so the check
  // holds even if the earlier speed is lost.
  EXPECT_LT(ball->transform().position().y, y - 0.1f);
}

}  // namespace
}  // namespace af::test
