// Swept movers: fast small spheres moved by queries instead of the solver.
#include <functional>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

namespace af::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class SweptMoverTest : public PhysicsFixture {
 protected:
  // A bullet with its own sphere and a child trigger, as the game's bullets are built.
  GameObject* Bullet(Vec2 pos, Vec2 velocity, int layer = 0) {
    rt->BeginConstruction();
    GameObject* go = Make("bullet");
    go->layer = layer;
    go->transform().localPosition = Vec3(pos, 0);
    auto* s = go->AddComponent<SphereCollider>();
    s->radius = 0.05f;
    s->isTrigger = true;
    go->AddComponent<SweptMover>()->velocity = Vec3(velocity, 0);
    rt->EndConstruction();
    return go;
  }
};

TEST_F(SweptMoverTest, FastBulletMeetsThinRocksItJumpsOverInPathOrder) {
  // 4 units per step; rocks 0.05 thick would be skipped by a sampled overlap test.
  for (float dir : {1.0f, -1.0f}) {
    SCOPED_TRACE(dir);
    log.lines.clear();
    std::vector<GameObject*> rocks;
    for (int i = 0; i < 3; ++i) {
      rocks.push_back(Box("rock" + std::to_string(i), {dir * (1.0f + i), 0}, {0.05f, 1}));
      Listen(rocks.back());
    }
    GameObject* b = Bullet({0, 0}, {dir * 200, 0});
    Listen(b);
    Steps(1);
    EXPECT_NEAR(b->transform().position().x, dir * 4, 1e-4f);
    EXPECT_THAT(log.lines,
                ElementsAre("rock0 enter bullet", "bullet enter rock0", "rock1 enter bullet",
                            "bullet enter rock1", "rock2 enter bullet", "bullet enter rock2",
                            "rock0 exit bullet", "bullet exit rock0", "rock1 exit bullet",
                            "bullet exit rock1", "rock2 exit bullet", "bullet exit rock2"));
    Steps(3);
    EXPECT_EQ(log.lines.size(), 12u);
    DestroyImmediate(b);
    for (GameObject* r : rocks) DestroyImmediate(r);
  }
}

TEST_F(SweptMoverTest, BulletInsideARockEntersOnceAndExitsWhenClear) {
  Box("rock", {1, 0}, {1, 1});
  GameObject* b = Bullet({0, 0}, {10, 0});  // 0.2 per step through a rock 1 wide
  Listen(b);
  Steps(20);
  EXPECT_THAT(log.lines, ElementsAre("bullet enter rock", "bullet exit rock"));
}

TEST_F(SweptMoverTest, SweepsHonourLayersIgnoredPairsAndDynamicBodies) {
  Box("same", {1, 0}, {0.1f, 1}, 0);
  Box("other", {2, 0}, {0.1f, 1}, 5);
  GameObject* paired = Box("paired", {3, 0}, {0.1f, 1}, 0);
  GameObject* ball = Ball("ball", {4, 0}, 0.2f);
  ball->GetComponent<Rigidbody>()->SetUseGravity(false);
  Physics::IgnoreLayerCollision(4, 5);
  GameObject* b = Bullet({0, 0}, {250, 0}, 4);
  Physics::IgnoreCollision(*b->GetComponent<Collider>(), *paired->GetComponent<Collider>());
  Listen(b);
  Listen(ball);
  Steps(1);
  // The older collider of a pair hears first.
  EXPECT_THAT(log.lines, ElementsAre("bullet enter same", "ball enter bullet", "bullet enter ball",
                                     "bullet exit same", "ball exit bullet", "bullet exit ball"));
}

TEST_F(SweptMoverTest, EachSphereReportsToItsOwnObject) {
  GameObject* b = Bullet({0, 0}, {100, 0});
  GameObject* child = Make("damage", b);
  auto* s = child->AddComponent<SphereCollider>();
  s->radius = 0.3f;  // reaches a rock the bullet's own sphere passes above
  s->isTrigger = true;
  Listen(b);
  Listen(child);
  Box("low", {1, -0.3f}, {0.2f, 0.2f});
  Steps(1);
  EXPECT_THAT(log.lines, ElementsAre("damage enter low", "damage exit low"));
  EXPECT_NEAR(child->transform().position().x, 2, 1e-4f);
}

TEST_F(SweptMoverTest, BulletDestroyedInItsOwnEnterStopsAndTheRockGetsItsExit) {
  GameObject* r1 = Box("rock1", {1, 0}, {0.1f, 1});
  Box("rock2", {2, 0}, {0.1f, 1});
  Listen(r1);
  GameObject* b = Bullet({0, 0}, {150, 0});
  Probe* p = Listen(b);
  p->onEnter = [&](Collider&) { DestroyImmediate(b); };
  Steps(1);
  EXPECT_THAT(log.lines,
              ElementsAre("rock1 enter bullet", "bullet enter rock1", "rock1 exit bullet"));
  Steps(2);
  EXPECT_EQ(log.lines.size(), 3u);
}

// Bullets find rocks where they are now: moved, made or removed after earlier sweeps, or as
// long as the shaft.
TEST_F(SweptMoverTest, SweepsSeeTheRocksAsTheyAreNow) {
  enum class Change { Move, Make, Remove, None };
  struct Case {
    const char* name;
    Change change;
    const char* line;  // what the bullet hears
    int count;
  };
  for (const Case& c :
       {Case{"moved into the path", Change::Move, "bullet enter rock", 1},
        Case{"made in the path", Change::Make, "bullet enter made", 1},
        Case{"removed from the path", Change::Remove, "bullet enter rock", 0},
        Case{"a wall as long as the shaft", Change::None, "bullet enter wall", 1}}) {
    SCOPED_TRACE(c.name);
    GameObject* rock = Box("rock", {1, c.change == Change::Move ? 5.0f : 0.0f}, {0.1f, 1});
    GameObject* wall = Box("wall", {3, 40}, {0.1f, 200});
    GameObject* b = Bullet({0, 0}, {0, 0});  // resting while the first places are binned
    Listen(b);
    Steps(1);
    GameObject* made = nullptr;
    if (c.change == Change::Move) rock->transform().localPosition = Vec3(1, 0, 0);
    if (c.change == Change::Make) made = Box("made", {1.5f, 0}, {0.1f, 1});
    if (c.change == Change::Remove) DestroyImmediate(rock);
    log.lines.clear();
    b->GetComponent<SweptMover>()->velocity = Vec3(200, 0, 0);
    Steps(1);
    EXPECT_EQ(log.Count(c.line), c.count);
    for (GameObject* g : {b, wall, made, c.change == Change::Remove ? nullptr : rock})
      if (g) DestroyImmediate(g);
  }
}

// A field of rocks is binned once; afterwards only what changed is binned again, and nothing
// for bullets or bodies whose collider woke before them.
TEST_F(SweptMoverTest, OnlyChangedRocksAreBinnedAgain) {
  std::vector<GameObject*> rocks;
  const auto rock = [&](const std::string& name, Vec2 at) {
    rt->BeginConstruction();  // sized before it joins, as the game builds them
    rocks.push_back(Box(name, at, {0.1f, 0.1f}));
    rt->EndConstruction();
  };
  for (int i = 0; i < 40; ++i) rock("rock" + std::to_string(i), {0.3f * i, 2.0f});
  Steps(1);
  ASSERT_EQ(world->stillFixturesBinned(), 40u);
  struct Case {
    const char* name;
    std::function<void()> change;
    uint64_t binned;
  };
  const std::vector<Case> cases = {
      {"bullets fired, sphere first",
       [&] {
         Bullet({0, 0}, {0, 50});
         Bullet({1, 0}, {0, 50});
       },
       0},
      {"a ball dropped, collider first",
       [&] {
         Ball("ball", {5, 5}, 0.2f);
       },
       0},
      {"a rock made",
       [&] {
         rock("made", {20, 2});
       },
       1},
      {"a rock moved", [&] { rocks[3]->transform().localPosition = Vec3(0.9f, 3.0f, 0); }, 1},
      {"a rock removed", [&] { DestroyImmediate(rocks[5]); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const uint64_t before = world->stillFixturesBinned();
    c.change();
    Steps(3);
    EXPECT_EQ(world->stillFixturesBinned() - before, c.binned);
  }
}

// What a listener does to its object's other listeners in the middle of one delivery.
TEST_F(SweptMoverTest, ListenersGoneBeforeTheirTurnHearNothing) {
  enum class Act { DestroySecond, DisableSecond, DestroyObject };
  struct Case {
    const char* name;
    Act act;
  };
  for (const Case& c : {Case{"second listener destroyed", Act::DestroySecond},
                        Case{"second listener disabled", Act::DisableSecond},
                        Case{"the rock destroyed", Act::DestroyObject}}) {
    SCOPED_TRACE(c.name);
    log.lines.clear();
    GameObject* rock = Box("rock", {1, 0}, {0.1f, 1});
    Probe* first = Listen(rock);
    Probe* second = Listen(rock);
    first->onEnter = [&, act = c.act](Collider&) {
      if (act == Act::DestroySecond) DestroyImmediate(second);
      if (act == Act::DisableSecond) second->SetEnabled(false);
      if (act == Act::DestroyObject) DestroyImmediate(rock);
    };
    GameObject* b = Bullet({0, 0}, {150, 0});
    Steps(1);
    EXPECT_EQ(log.Count("rock enter bullet"), 1) << "only the first listener hears it";
    DestroyImmediate(b);
    if (c.act != Act::DestroyObject) DestroyImmediate(rock);
  }
}

TEST_F(SweptMoverTest, SweptSpheresAreNotInTheWorld) {
  GameObject* b = Bullet({0, 0}, {0, 0});
  Steps(1);
  EXPECT_TRUE(Physics::OverlapPoint({0, 0}).empty());
  EXPECT_EQ(world->bodyCount(), 0);
  b->GetComponent<SweptMover>()->SetEnabled(false);  // an ordinary collider again
  EXPECT_THAT(Names(Physics::OverlapPoint({0, 0})), ElementsAreArray({"bullet"}));
}

}  // namespace
}  // namespace af::test
