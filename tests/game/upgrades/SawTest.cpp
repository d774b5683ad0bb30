// Saws: launch order and direction, damage per cut, steady bounces, removal with the slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/UI_Weapon.h"
#include "game/flow/CameraController.h"
#include "game/upgrades/Saw.h"
#include "game/world/Rock.h"
#include "tests/game/upgrades/UpgradeFixture.h"

namespace {

// Follows blades from launch to removal. Launch puts a single blade in the scene with a chosen
// level and side, while the slot test lets a started weapon send out its own. The tests then step
// the physics and sample velocity and height, because what matters is that a blade turns back at
// rocks, walls, the height limit over the character and the view's edges, and that bounces leave
// its speed steady. Cuts are measured by the target's lost hit points and by the tally.
class SawTest : public af::test::UpgradeFixture {
 protected:
  Saw* Launch(af::Vec3 at, int level, bool left, bool ultimate = false) {
    // An ultimate blade comes from a prefab of its own, and Init is told as well, so the two have
    // to agree.
    auto* saw =
        af::Instantiate(ultimate ? "Ultimate_Saw" : "Saw", nullptr, at)->GetComponent<Saw>();
    saw->Init(level, left, ultimate);
    return saw;
  }
};

// Each level multiplies damage by 1.8 and adds 0.1 to the scale: level 2 gives 1.6 * 1.8 * 1.8 =
// 5.184 and 1.2.
TEST_F(SawTest, DamageSizeAndSpeedFollowTheLevelTheCardsAndThePerks) {
  EXPECT_FLOAT_EQ(Saw::DamageAt(0, false), 1.6f);
  EXPECT_FLOAT_EQ(Saw::DamageAt(2, false), 1.8f * 1.8f * 1.6f);
  EXPECT_FLOAT_EQ(Saw::DamageAt(3, true), 1.2f * Saw::DamageAt(3, false));
  EXPECT_FLOAT_EQ(Saw::ScaleAt(0, false), 1.0f);
  EXPECT_FLOAT_EQ(Saw::ScaleAt(2, false), 1.2f);
  EXPECT_FLOAT_EQ(Saw::ScaleAt(3, true), 2.0f * Saw::ScaleAt(3, false));
  EXPECT_FLOAT_EQ(Saw::AxisSpeedAt(5.0f, true), 2.0f * Saw::AxisSpeedAt(5.0f, false));
  // Damage cards and perks count half, speed ones in full.
  Stats().sawDamage = 0.4f;
  Stats().bonusSawDamage = 0.2f;
  Stats().sawSpeed = 0.2f;
  Stats().bonusSawSpeed = 0.1f;
  // Card and perk shares are added first: 0.4 + 0.2 = 0.6, halved to 0.3, gives 1.6 * 1.3 = 2.08.
  // Speed takes its 0.2 + 0.1 whole, so 5 becomes 6.5.
  EXPECT_FLOAT_EQ(Saw::DamageAt(0, false), 1.6f * 1.3f);
  EXPECT_FLOAT_EQ(Saw::AxisSpeedAt(5.0f, false), 6.5f);
}

TEST_F(SawTest, ASlotLaunchesItsSawsLeftThenRightAThirdOfASecondApart) {
  UI_Weapon* slot = Slot(ItemID::glock, {{ItemID::saw, 1}, {ItemID::saw, 3}});
  slot->StartShooting();
  Step(1);
  auto saws = All<Saw>();
  ASSERT_EQ(saws.size(), 1u);
  const af::Vec3 v0 = saws[0]->_rb->velocity();
  EXPECT_LT(v0.x, 0.0f);
  EXPECT_LT(v0.y, 0.0f);
  EXPECT_FLOAT_EQ(saws[0]->transform().localScale.x, 1.0f);
  // A third of a second is 20 frames: there is still one saw after 17 and the second is out by 20.
  Step(16);
  EXPECT_EQ(All<Saw>().size(), 1u);
  Step(3);
  saws = All<Saw>();
  ASSERT_EQ(saws.size(), 2u);
  EXPECT_GT(saws[1]->_rb->velocity().x, 0.0f) << "the second goes right";
  // Upgrade level 3 becomes saw level 2, hence the scale of 1.2; the level-1 upgrade became level
  // 0, with scale 1.
  EXPECT_FLOAT_EQ(saws[1]->transform().localScale.x, 1.2f);
  EXPECT_FLOAT_EQ(saws[1]->damage, Saw::DamageAt(2, false));

  // The slot's end takes them away: they shrink for 0.2 s and are gone.
  af::Ref<af::GameObject> first(&saws[0]->gameObject());
  slot->StopShooting();
  // 6 of the 12 shrinking frames, so the blade is smaller but still exists and its pointer can be
  // read. The 8 steps further down pass the end.
  Step(6);
  ASSERT_TRUE(first);
  EXPECT_LT(saws[0]->transform().localScale.x, 1.0f);
  Step(8);
  EXPECT_FALSE(first);
  EXPECT_TRUE(All<SawController>().empty());
}

TEST_F(SawTest, EachTouchCutsOnceTwentyTimesHarderOnEnemies) {
  struct Case {
    bool enemy;
    float taken;
  } cases[] = {{false, 1.6f}, {true, 32.0f}};
  character->transform().SetPosition(af::Vec3(0.0f, 10.0f, 0.0f));  // no ceiling in the way
  for (const Case& c : cases) {
    // A blade launched to the right leaves diagonally downwards, so a target at (1, -1) lies on
    // its path from the origin.
    const af::Vec3 at(1.0f, -1.0f, 0.0f);
    Unit* target = c.enemy ? UnitAt(at, 1000) : static_cast<Unit*>(RockAt(at, 1000));
    Saw* saw = Launch({0, 0, 0}, 0, false);
    Step(60);
    EXPECT_FLOAT_EQ(target->currentHP(), 1000.0f - c.taken) << (c.enemy ? "enemy" : "rock");
    EXPECT_GT(saw->_rb->velocity().y, 0.0f) << "it bounced off";
    // Both go before the next case, so that its blade meets one target and no other blade. The
    // tally is kept across the cases: 1.6 + 32 = 33.6.
    af::DestroyImmediate(&target->gameObject());
    af::DestroyImmediate(&saw->gameObject());
  }
  EXPECT_FLOAT_EQ(Tallied(ItemID::saw), 33.6f);
}

TEST_F(SawTest, ABladeRisingAboveTheCharacterTurnsBackIntoTheRock) {
  // Sent straight up past the character's muzzle (at y 0), with nothing to bounce off.
  Saw* saw = Launch({0, -1, 0}, 0, false);
  // Init sends a blade downwards, so the upward course has to be set after Launch.
  saw->_rb->SetVelocity(af::Vec3(0.0f, saw->cruiseSpeed, 0.0f));
  float highest = -1.0f;
  for (int i = 0; i < 90; ++i) {
    Step();
    highest = std::max(highest, saw->transform().position().y);
  }
  EXPECT_LT(saw->_rb->velocity().y, 0.0f) << "it is on its way down again";
  EXPECT_LT(highest, Saw::kAboveCharacter + 0.2f);
  EXPECT_NEAR(glm::length(saw->_rb->velocity()), saw->cruiseSpeed, 1e-3f);
}

TEST_F(SawTest, ItKeepsItsSpeedThroughBounces) {
  WallAt({2.0f, 0, 0}, {0.5f, 20, 1});
  WallAt({-2.0f, 0, 0}, {0.5f, 20, 1});
  Saw* saw = Launch({0, 0, 0}, 0, false);
  Step(1);
  const float speed = glm::length(saw->_rb->velocity());
  // The blade moves at startSpeed along both axes, so its total speed is the diagonal, startSpeed
  // times the square root of 2.
  EXPECT_NEAR(speed, std::sqrt(2.0f) * saw->startSpeed, 1e-3f);
  int flips = 0;
  float lastX = saw->_rb->velocity().x;
  for (int i = 0; i < 120; ++i) {
    Step();
    const af::Vec3 v = saw->_rb->velocity();
    // A change in the sign of x velocity marks a bounce off a side wall. Two or more show that the
    // blade crossed the gap and met the opposite wall too.
    if ((v.x > 0) != (lastX > 0)) ++flips;
    lastX = v.x;
    EXPECT_NEAR(glm::length(v), speed, speed * 0.02f);
  }
  EXPECT_GE(flips, 2) << "bounced between the walls";
}

TEST_F(SawTest, TheViewsTopAndBottomTurnItBackInsideTheShaftAndBelowTheCounters) {
  af::GameObject* view = scene->CreateGameObject("Main Camera");
  view->transform().localPosition = af::Vec3(0.0f, 0.0f, -10.0f);
  // orthographicSize is half the view's height, so with the camera at y 0 the view runs from -7 to
  // 7, the figures used in the limits below.
  view->AddComponent<af::Camera>()->orthographicSize = 7.0f;
  view->AddComponent<CameraController>();
  struct Case {
    const char* name;
    float vy;  // the way it heads
  };
  for (const Case c : {Case{"up", 1.0f}, Case{"down", -1.0f}}) {
    SCOPED_TRACE(c.name);
    Saw* saw = Launch({0, 0, 0}, 0, false);
    const float v = saw->startSpeed;
    saw->_rb->SetVelocity({v, c.vy * v, 0.0f});
    float lo = 0.0f, hi = 0.0f;
    bool turned = false;
    for (int i = 0; i < 60 * 12; ++i) {
      Step();
      const float y = saw->transform().position().y;
      lo = std::min(lo, y);
      hi = std::max(hi, y);
      // Once set, this stays true, so a later turn back to the first heading does not hide that
      // the blade had turned.
      turned = turned || (saw->_rb->velocity().y > 0.0f) != (c.vy > 0.0f);
    }
    EXPECT_TRUE(turned);
    EXPECT_LE(hi, 7.0f - Saw::kBelowViewTop + 0.2f) << "it flew into the counters";
    EXPECT_GE(lo, -7.0f + Saw::kAboveViewBottom - 0.2f);
    af::DestroyImmediate(&saw->gameObject());
  }
}

}  // namespace
