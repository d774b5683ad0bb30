/*
 * Checks how the anchor descends during a battle, and what holds it: no battle, an ended level,
 * rock beneath it or the lower limit. The fixture hangs a trigger box under the anchor and runs a
 * physics world, so a test places rocks or sets flags, steps the runtime and reads the anchor's
 * height. Step takes a number of frames and a frame rate, so 50 frames at 50 make one second.
 */
#include "game/flow/MainAnchor.h"

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/scenes/LevelFlow.h"
#include "tests/support/GameFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

// Serves both as the layer number of the rocks and as the bit in the anchor's mask, 1u << 8 = 256,
// so the two always agree.
constexpr int kRockLayer = 8;

class AnchorTest : public af::test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    physics = std::make_unique<af::PhysicsWorld>(*rt);
    gm = Make("GameManager")->AddComponent<GameManager>();
    WireLevelFlow(*gm);
    bottom = Make("BottomLine");
    bottom->transform().localPosition = af::Vec3(0, -30, 0);
    af::GameObject* a = Make("Anchor");
    a->transform().localPosition = af::Vec3(0, 0, 0);
    rt->BeginConstruction();
    anchor = a->AddComponent<MainAnchor>();
    af::GameObject* box = Make("Checker", a);
    box->transform().localPosition = af::Vec3(0, -2, 0);
    anchor->checkerCollder = box->AddComponent<af::BoxCollider>();
    anchor->checkerCollder->size = af::Vec3(2, 1, 1);
    anchor->checkerCollder->isTrigger = true;
    anchor->rocksLayerMask = 1u << kRockLayer;
    anchor->speed = 5.0f;
    anchor->BottomLine = &bottom->transform();
    rt->EndConstruction();
  }
  void TearDown() override {
    physics.reset();  // systems go before the runtime they joined
    rt.reset();
    GameFixture::TearDown();
  }
  af::GameObject* Rock(float y, int layer = kRockLayer) {
    af::GameObject* r = Make("Rock");
    r->layer = layer;
    r->transform().localPosition = af::Vec3(0, y, 0);
    r->AddComponent<af::BoxCollider>()->size = af::Vec3(0.5f, 0.5f, 1);
    return r;
  }
  float AnchorY() const { return anchor->transform().position().y; }

  std::unique_ptr<af::PhysicsWorld> physics;
  GameManager* gm = nullptr;
  MainAnchor* anchor = nullptr;
  af::GameObject* bottom = nullptr;
};

TEST_F(AnchorTest, WaitsForTheBattle) {
  // One second is enough to travel 5 units, so standing still here and after levelEnded is due to
  // the flags alone.
  Step(50, 50);
  EXPECT_FLOAT_EQ(AnchorY(), 0.0f);
  gm->battleStarted = true;
  Step(50, 50);  // one second at 5 units per second
  EXPECT_NEAR(AnchorY(), -5.0f, 1e-3f);
  gm->levelEnded = true;
  Step(50, 50);
  EXPECT_NEAR(AnchorY(), -5.0f, 1e-3f);
}

TEST_F(AnchorTest, DescendsAtItsSpeedPerGameSecondAtEveryTimeScale) {
  gm->battleStarted = true;
  for (const float scale : {1.0f, 2.0f, 4.0f, 8.0f}) {
    anchor->transform().localPosition = af::Vec3(0.0f);
    af::Time::SetTimeScale(scale);
    const double t0 = rt->clock().time;
    // Fewer frames at a higher scale give the same game time: at scale 8, 15 frames of 1/60 second
    // make 2 game seconds. The check uses the measured time and allows 0.1 units, the travel of
    // 0.02 seconds.
    Step(static_cast<int>(120 / scale), 60);  // two game seconds
    const double gameTime = rt->clock().time - t0;
    EXPECT_NEAR(AnchorY(), -5.0f * gameTime, 5.0f * 0.02f + 1e-3f) << "time scale " << scale;
  }
  af::Time::SetTimeScale(1.0f);
}

TEST_F(AnchorTest, StopsAboveRockAndResumesWhenItIsGone) {
  af::GameObject* rock = Rock(-6.0f);
  Rock(-6.0f, 0);  // not a rock layer: ignored
  gm->battleStarted = true;
  Step(100, 50);
  // The box (centre 2 below, half height 0.5) touches the rock's top at -5.75.
  EXPECT_NEAR(AnchorY(), -3.25f, 0.11f);
  EXPECT_FALSE(anchor->colliders.empty());
  const float held = AnchorY();
  Step(20, 50);
  EXPECT_FLOAT_EQ(AnchorY(), held);
  // The rock on layer 0 is still in place, so moving on also shows that it is ignored. Ten frames
  // at speed 5 allow about 1 unit, and more than 0.5 is asked for.
  af::DestroyImmediate(rock);
  Step(10, 50);
  EXPECT_LT(AnchorY(), held - 0.5f);
}

TEST_F(AnchorTest, NeverGoesLowerThanSevenAboveTheBottom) {
  gm->battleStarted = true;
  // Ten seconds would carry the anchor to -50 if nothing stopped it; the limit is -30 + 7 = -23.
  Step(500, 50);
  EXPECT_LE(AnchorY(), -30.0f + 7.0f + 0.1f);
  EXPECT_GT(AnchorY(), -30.0f + 7.0f - 0.11f);
}

TEST_F(AnchorTest, BossWarningOnceAndNotForAHurtBoss) {
  struct Case {
    float bossHP;
    bool shown;
  };
  for (const Case c : {Case{1.0f, true}, Case{0.5f, false}}) {
    DataManager<PDM>::Data().bossHP = c.bossHP;
    anchor->dangerZoneShown = false;
    // After 5 frames the anchor is near -17.5, still 12.5 above the bottom, and no warning is due.
    // After 20 more it is near -19.5, or 10.5 above, where a boss at 1.0 triggers it and one at
    // 0.5 does not.
    anchor->transform().localPosition = af::Vec3(0, -17, 0);  // 13 above the bottom
    gm->battleStarted = true;
    Step(5, 50);
    EXPECT_FALSE(anchor->dangerZoneShown);
    Step(20, 50);
    EXPECT_EQ(anchor->dangerZoneShown, c.shown) << c.bossHP;
  }
}

TEST_F(AnchorTest, EndBattleDetachesTheChains) {
  af::GameObject* chains = Make("Chains", &anchor->gameObject());
  chains->transform().localPosition = af::Vec3(0, -1, 0);
  anchor->Chains = &chains->transform();
  anchor->transform().localPosition = af::Vec3(0, -4, 0);
  anchor->EndBattle();
  EXPECT_EQ(chains->parent(), nullptr);
  // The chains keep their world height, -4 - 1 = -5. Keeping the local offset instead would make
  // them jump to -1.
  EXPECT_NEAR(chains->transform().position().y, -5.0f, 1e-5f);
}

}  // namespace
