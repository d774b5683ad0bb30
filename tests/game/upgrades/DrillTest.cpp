// Drills: the grinding box, its cadence and damage, sinking through rock, and its sound.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/UI_Weapon.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainAnchor.h"
#include "game/flow/TimeController.h"
#include "game/scenes/LevelFlow.h"
#include "game/upgrades/Drill.h"
#include "game/upgrades/SlotUpgrades.h"
#include "game/world/Rock.h"
#include "tests/game/upgrades/UpgradeFixture.h"

namespace {

// Exercises a drill both in isolation and as a slot upgrade. Most tests release one through the
// Drop helper, let fixed 1/60 s steps run, and then read the hit points its targets lost, its
// height, its volume or the fixture's damage tally. Targets are usually placed from GrindCenter(),
// so they follow the grinding box and not the drill's pivot. The last test goes through a weapon
// slot and a MainAnchor instead, which covers spawning, spread and removal.
class DrillTest : public af::test::UpgradeFixture {
 protected:
  // A drill released at `at` (no anchor: it drops where it is).
  Drill* Drop(af::Vec3 at, int level, bool ultimate = false) {
    auto* d = af::Instantiate("Drill", nullptr, at)->GetComponent<Drill>();
    d->Init(level, 0.0f, 0.0f, ultimate);
    return d;
  }
};

// Card and perk shares multiply each other. The last row's size is 0.5 * 1.5 * 1.2 = 0.9 where
// adding the shares would give 0.85, and its damage is 1.25 * 1.5 = 1.875. The level doubles
// damage (level 3 gives 8) and leaves the size alone.
TEST_F(DrillTest, TheBoxAndTheDamageFollowTheLevelTheCardsAndThePerks) {
  struct Case {
    int level;
    float cardSize, bonusSize, cardDamage, bonusDamage;
    float size, damage;
  } cases[] = {
      {0, 0, 0, 0, 0, 0.5f, 1.0f},
      {2, 0.5f, 0, 0, 0, 0.75f, 4.0f},
      {3, 0, 0, 0, 0, 0.5f, 8.0f},
      {0, 0.5f, 0.2f, 0.25f, 0.5f, 0.9f, 1.875f},
  };
  auto* d = af::Instantiate("Drill")->GetComponent<Drill>();
  for (const Case& c : cases) {
    Stats().drillSize = c.cardSize;
    Stats().bonusDrillSize = c.bonusSize;
    Stats().drillDamage = c.cardDamage;
    Stats().bonusDrillDamage = c.bonusDamage;
    EXPECT_FLOAT_EQ(d->size(), c.size);
    EXPECT_FLOAT_EQ(Drill::DamageAt(c.level), c.damage);
  }
  d->isUltimate = false;
  // The last row's size bonuses are still set here. Both readings share them, so the ratio of 3
  // does not depend on them.
  const float plain = d->GrindHalfExtents().x;
  d->isUltimate = true;
  EXPECT_FLOAT_EQ(d->GrindHalfExtents().x, 3.0f * plain) << "an ultimate drill grinds wider";
}

TEST_F(DrillTest, ItGrindsRocksAndEnemiesUnderItEverySixthOfASecond) {
  Drill* d = Drop({0, 1.0f, 0}, 0);
  d->rb->SetKinematic(true);  // held in place over its targets
  const af::Vec3 c = d->GrindCenter();
  Rock* rock = RockAt(c + af::Vec3(-0.1f, 0, 0), 1000);
  Unit* enemy = UnitAt(c + af::Vec3(0.1f, 0, 0), 1000);
  Rock* aside = RockAt(c + af::Vec3(1.2f, 0, 0), 1000);
  Step(120);  // 2 s
  // A level-0 grind takes 1 HP from a rock, so the HP lost is also the number of grinds: 2 s at
  // six a second is 12, give or take one for where the first falls. The enemy loses 5 per grind,
  // which makes the tally 1 + 5 = 6 per grind.
  const float grinds = 1000.0f - rock->currentHP();
  EXPECT_GE(grinds, 11.0f);
  EXPECT_LE(grinds, 13.0f);
  EXPECT_FLOAT_EQ(1000.0f - enemy->currentHP(), 5.0f * grinds);
  EXPECT_FLOAT_EQ(aside->currentHP(), 1000.0f);
  EXPECT_FLOAT_EQ(Tallied(ItemID::drill), 6.0f * grinds);

  // Grinding stops when the level ends.
  auto* gm = Make("GameManager")->AddComponent<GameManager>();
  WireLevelFlow(*gm);
  gm->levelEnded = true;
  const float left = rock->currentHP();
  // A full second would hold about six more grinds if the ended level did not stop them.
  Step(60);
  EXPECT_FLOAT_EQ(rock->currentHP(), left);
}

TEST_F(DrillTest, ItSinksThroughTheRockAsTheRockBreaks) {
  // Three HP means three level-0 grinds, about half a second of contact. The 30 steps below also
  // include the fall, so the rock is still there when the resting height is read.
  Rock* rock = RockAt({0, 0, 0}, 3);
  Rock* floor = RockAt({0, -1.5f, 0}, 1000);
  Drill* d = Drop({0, 1.0f, 0}, 0);
  af::Ref<af::GameObject> first(&rock->gameObject());
  Step(30);
  ASSERT_TRUE(first);
  const float resting = d->transform().position().y;
  EXPECT_GT(resting, 0.0f) << "it lies on the first rock";
  Step(90);
  EXPECT_FALSE(first) << "ground away";
  EXPECT_LT(d->transform().position().y, resting - 0.8f);
  EXPECT_LT(floor->currentHP(), 1000.0f) << "and grinds the next";
}

TEST_F(DrillTest, ItIsHeardOnlyWhileHittingAndNeverWhilePaused) {
  auto* time = Make("TimeController")->AddComponent<TimeController>();
  Drill* d = Drop({0, 1.0f, 0}, 0);
  d->rb->SetKinematic(true);
  Step(20);
  EXPECT_FLOAT_EQ(d->audioSource->volume, 0.0f) << "nothing under it";
  Rock* rock = RockAt(d->GrindCenter(), 1000);
  // 12 steps are 0.2 s, longer than the sixth of a second between grinds, so a hit lands before
  // the volume is read.
  Step(12);
  EXPECT_FLOAT_EQ(d->audioSource->volume, Drill::kVolume);
  time->onSettingsPause.Invoke();
  EXPECT_FLOAT_EQ(d->audioSource->volume, 0.0f) << "silent at once";
  // The steps taken while paused check that the drill's own updates do not turn the volume back
  // up.
  Step(3);
  EXPECT_FLOAT_EQ(d->audioSource->volume, 0.0f);
  time->onSettingsUnPause.Invoke();
  EXPECT_FLOAT_EQ(d->audioSource->volume, Drill::kVolume);
  af::DestroyImmediate(&rock->gameObject());
  Step(45);
  EXPECT_FLOAT_EQ(d->audioSource->volume, 0.0f) << "0.6 s after its last hit";
}

TEST_F(DrillTest, ASlotDropsItsDrillsAcrossTheAnchorAndTakesThemAway) {
  EXPECT_FLOAT_EQ(DrillSpread(0, 1), 0.0f);
  EXPECT_FLOAT_EQ(DrillSpread(0, 3), -0.5f);
  EXPECT_FLOAT_EQ(DrillSpread(2, 3), 0.5f);
  auto* anchor = Make("MainAnchor")->AddComponent<MainAnchor>();
  anchor->Chains = &Make("Chains", &anchor->gameObject())->transform();
  anchor->transform().localPosition = af::Vec3(0.3f, 4.0f, 0.0f);
  UI_Weapon* slot = Slot(ItemID::glock, {{ItemID::drill, 1}, {ItemID::drill, 2}});
  slot->StartShooting();
  Step(2);
  auto drills = All<Drill>();
  ASSERT_EQ(drills.size(), 2u);
  // Two drills take the ends of the spread, -0.5 and 0.5, measured from the anchor's x of 0.3.
  EXPECT_NEAR(drills[0]->transform().position().x, 0.3f - 0.5f, 1e-4f);
  EXPECT_NEAR(drills[1]->transform().position().x, 0.3f + 0.5f, 1e-4f);
  EXPECT_LT(drills[0]->transform().position().y, 4.0f) << "falling from the chains";
  // Upgrade levels count from 1 and drill levels from 0: the level-2 upgrade makes a level-1
  // drill, whose damage is 2.
  EXPECT_FLOAT_EQ(drills[1]->damage, 2.0f);
  af::Ref<af::GameObject> go(&drills[0]->gameObject());
  slot->StopShooting();
  Step(14);
  EXPECT_FALSE(go);
}

}  // namespace
