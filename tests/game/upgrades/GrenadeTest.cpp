// Grenades and dynamite: who throws when, how hard and how far a blast reaches, and chains.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/Bullet.h"
#include "game/combat/UI_Weapon.h"
#include "game/content/CardInfo.h"
#include "game/content/ContentLibrary.h"
#include "game/content/WeaponInfo.h"
#include "game/feedback/DamageText.h"
#include "game/templates/UpgradeTemplates.h"
#include "game/upgrades/Dynamite.h"
#include "game/upgrades/Grenade.h"
#include "game/upgrades/UpgradeExplosion.h"
#include "game/world/LevelDataManager.h"
#include "game/world/Rock.h"
#include "tests/game/upgrades/UpgradeFixture.h"

namespace {

// Checks the two explosives and the ways they are set off. Helpers prepare a motionless grenade or
// a stick already stuck to a floor; the tests then advance frame by frame across a fuse and
// compare hit points, the tally and whether the object still exists. Grenades burn from the moment
// they are thrown, while a stick waits for a hit, a blast or a bullet once it has stuck. Slot
// tests start a weapon first, since that is what creates its throwers, and record the frames at
// which grenades appear. Objects that may blow up are watched through af::Ref, which turns false
// when they are destroyed.
class GrenadeTest : public af::test::UpgradeFixture {
 protected:
  // A grenade lying still at `at` (no gravity), thrown at level `level`.
  Grenade* StillGrenade(af::Vec3 at, int level) {
    auto* g = af::Instantiate("Grenade", nullptr, at)->GetComponent<Grenade>();
    g->rb->SetUseGravity(false);
    // The zero aim gives no push, and with gravity off the blast centre stays exactly at `at`, so
    // distances to targets can be worked out by hand.
    g->Throw(af::Vec3(0.0f), level, false);
    return g;
  }
  // A stick thrown straight down from `from` onto a floor block below, stuck there.
  Dynamite* StuckStick(af::Vec3 from, int level = 1) {
    auto* d = af::Instantiate("Dynamite", nullptr, from)->GetComponent<Dynamite>();
    d->Throw(af::Vec3(0, -1, 0), level);
    // The floor must exist before this call. If the stick meets nothing within 120 frames the wait
    // simply ends, and the expectation below reports it.
    StepUntil([d] { return !d->flying; }, 120);
    EXPECT_FALSE(d->flying) << "the stick reached the floor";
    return d;
  }
  // Times (in frames) at which new grenades appeared while `frames` pass.
  std::vector<int> GrenadeFrames(int frames) {
    std::vector<int> at;
    std::vector<af::Ref<Grenade>> seen;
    for (int f = 0; f < frames; ++f) {
      // Arrived runs once per frame, in the loop's initialiser, and the loop then adds one entry
      // per new grenade, so two in the same frame give the same number twice. The check comes
      // before Step, so a grenade thrown before the call is listed at frame 0.
      for (size_t n = Arrived(seen).size(); n > 0; --n) at.push_back(f);
      Step();
    }
    return at;
  }
};

TEST_F(GrenadeTest, DamageAndRadiusFollowTheLevelTheCardsAndThePerks) {
  struct Case {
    int level;
    bool ultimate;
    float bonusDamage, cardDamage, bonusSize, cardSize;
    float damage, radius;
  } cases[] = {
      {0, false, 0, 0, 0, 0, 2.5f, 1.2f},
      {2, false, 0, 0, 0, 0, 10.0f, 1.6f},
      {1, false, 0.15f, 0.5f, 0, 0, 2 * 1.15f * 2.5f * 1.5f, 1.4f},
      {0, false, 0, 0, 0.15f, 0.3f, 2.5f, 1.65f},
      {3, true, 0, 0, 0.15f, 0.3f, 20.0f, 2.5f},  // the ultimate's reach is fixed
  };
  for (const Case& c : cases) {
    Stats().bonusGrenadeDamage = c.bonusDamage;
    Stats().grenadeDamage = c.cardDamage;
    Stats().bonusGrenadeSize = c.bonusSize;
    Stats().grenadeSize = c.cardSize;
    EXPECT_FLOAT_EQ(Grenade::DamageAt(c.level), c.damage) << "level " << c.level;
    EXPECT_FLOAT_EQ(Grenade::RadiusAt(c.level, c.ultimate), c.radius) << "level " << c.level;
  }
}

TEST_F(GrenadeTest, TheBlastComesAfterTheFuseAndHitsEverythingInReach) {
  Rock* near = RockAt({1.0f, 0, 0}, 100);
  Rock* far = RockAt({1.6f, 0, 0}, 100);  // its edge is 1.35 away: out of a 1.2 reach
  Unit* enemy = UnitAt({0, -1.1f, 0}, 1000);
  Unit* bank = UnitAt({-0.8f, 0.3f, 0}, 1000, kPigLayer);  // a piggy bank lying on the rock
  Grenade* g = StillGrenade({0, 0, 0}, 0);
  af::Ref<af::GameObject> go(&g->gameObject());
  Step(50);  // 0.83 s: still burning
  ASSERT_TRUE(go);
  EXPECT_FLOAT_EQ(near->currentHP(), 100.0f);
  // The 0.9 s fuse is 54 frames. The first 50 stop short of it and these 6 carry the count to 56,
  // just past it.
  Step(6);
  EXPECT_FALSE(go) << "blown up 0.9 s after the throw";
  EXPECT_FLOAT_EQ(near->currentHP(), 97.5f);
  EXPECT_FLOAT_EQ(enemy->currentHP(), 950.0f) << "20 times the rock damage on an enemy";
  EXPECT_FLOAT_EQ(bank->currentHP(), 950.0f);
  EXPECT_FLOAT_EQ(far->currentHP(), 100.0f);
  // 2.5 from the near rock plus 50 each from the enemy and the bank; the far rock adds nothing.
  EXPECT_FLOAT_EQ(Tallied(ItemID::granade), 102.5f);
  EXPECT_FALSE(All<UpgradeExplosion>().empty()) << "the blast is seen";
  ASSERT_EQ(All<DamageText>().size(), 2u)
      << "numbers over the enemy and the bank, none over the rock";
}

TEST_F(GrenadeTest, TheFuseFlashesThreeTimes) {
  Grenade* g = StillGrenade({0, 0, 0}, 0);
  int flashes = 0;
  bool lit = false;
  // 53 frames end just before the 54-frame fuse does, so `g` is still valid each time its sprite
  // is read.
  for (int f = 0; f < 53; ++f) {
    // A flash shows as a drop in the green channel. Counting only the change from unlit to lit
    // keeps a flash that lasts several frames from being counted more than once.
    const bool now = g->sprite->color.g < 0.9f;
    if (now && !lit) ++flashes;
    lit = now;
    Step();
  }
  EXPECT_EQ(flashes, 3);
}

TEST_F(GrenadeTest, ASlotThrowsAtTheEndOfEverySecondClip) {
  // An odd number of clips (the pistol's own, and one more from a clip upgrade when that is
  // even): throws after clips 2, 4 ... but not after the last; a second upgrade throws 0.6 s
  // after the first.
  const int basic = Slot(ItemID::glock, {})->weaponData.weaponInfo->basicClipCount();
  const int clips = basic % 2 == 1 ? basic : basic + 1;
  // Integer division gives the number of even clips, and with an odd total none of them is the
  // last: 5 clips throw after 2 and 4, so 5 / 2 = 2. With an even total the last clip would be
  // counted here although it throws nothing.
  const int throws = clips / 2;
  for (int upgrades : {1, 2}) {
    std::vector<std::pair<ItemID, int>> list;
    if (clips > basic) list.push_back({ItemID::clip, clips - basic});
    for (int i = 0; i < upgrades; ++i) list.push_back({ItemID::granade, 1});
    UI_Weapon* slot = Slot(ItemID::glock, list);
    std::vector<int> clipEnds;
    int frame = 0;
    // The listener captures `frame` by reference and so notes the frame whose Step ended the clip.
    // The grenade is seen by the check at the top of the next pass, which is why the comparison
    // below allows one frame of difference.
    slot->onClipEnded.AddListener([&] { clipEnds.push_back(frame); });
    slot->StartShooting();
    ASSERT_EQ(slot->clipCount, clips);
    std::vector<af::Ref<Grenade>> seen;
    std::vector<int> thrown;
    int after = 0;  // frames since the last clip
    // The loop runs on for 60 frames after the last clip, so a wrong throw at that point would
    // appear in `thrown` and break the count. The 40 s limit stops a slot that never runs out.
    for (; frame < 60 * 40 && after < 60; ++frame) {
      if (slot->clipCount <= 0) ++after;
      for (size_t n = Arrived(seen).size(); n > 0; --n) thrown.push_back(frame);
      Step();
    }
    ASSERT_EQ(clipEnds.size(), static_cast<size_t>(clips));
    ASSERT_EQ(thrown.size(), static_cast<size_t>(throws * upgrades)) << upgrades << " upgrades";
    for (int k = 0; k < throws; ++k) {
      // The list is zero-based: k = 0 reads index 1, the second clip, and k = 1 reads index 3, the
      // fourth.
      const int end = clipEnds[2 * k + 1];  // clips 2, 4 ...
      EXPECT_NEAR(thrown[k * upgrades], end, 1);
      if (upgrades == 2) {
        // 0.6 s is 36 frames. The thrown list is in time order, so with two upgrades each throwing
        // clip owns a neighbouring pair of entries.
        EXPECT_NEAR(thrown[k * upgrades + 1] - thrown[k * upgrades], 36, 1);
      }
    }
    // The slot's listener refers to locals of this pass, so the slot goes before they do. The 2 s
    // that follow outlast the 0.9 s fuse; a leftover grenade would otherwise count as new in the
    // next pass, where `seen` starts empty.
    af::DestroyImmediate(&slot->gameObject());
    Step(120);
  }
}

TEST_F(GrenadeTest, TheGlockCardThrowsTwoFromAGlockOnly) {
  Make("LevelDataManager")
      ->AddComponent<LevelDataManager>()
      ->AddCard(*ContentLibrary::Current().FindCard(CardID::glock_throw_two_granade));
  for (ItemID gun : {ItemID::glock, ItemID::uzi}) {
    UI_Weapon* slot = Slot(gun, {{ItemID::granade, 1}});
    auto* thrower = slot->gameObject().GetComponent<UpgradeGrenadeThrow>();
    EXPECT_EQ(thrower, nullptr) << "throwers come when the slot starts";
    slot->StartShooting();
    // Starting creates the thrower, and stopping at once keeps real clip ends from adding to its
    // count, so the direct ThrowGrenade calls below are the first ones it gets.
    slot->StopShooting();
    thrower = slot->gameObject().GetComponent<UpgradeGrenadeThrow>();
    ASSERT_NE(thrower, nullptr);
    thrower->ThrowGrenade();
    thrower->ThrowGrenade();  // the second clip end throws
    // 40 frames are long enough to see a second grenade 12 frames after the first, and shorter
    // than the 54-frame fuse.
    const std::vector<int> at = GrenadeFrames(40);
    if (gun == ItemID::glock) {
      ASSERT_EQ(at.size(), 2u);
      EXPECT_NEAR(at[1] - at[0], 12, 1) << "0.2 s apart";
    } else {
      EXPECT_EQ(at.size(), 1u);
    }
    af::DestroyImmediate(&slot->gameObject());
    Step(80);
  }
}

TEST_F(GrenadeTest, AThrownGrenadeLeavesAlongTheAimAndFalls) {
  UI_Weapon* slot = Slot(ItemID::glock, {{ItemID::granade, 3}});
  slot->StartShooting();
  slot->StopShooting();
  auto* thrower = slot->gameObject().GetComponent<UpgradeGrenadeThrow>();
  thrower->ThrowGrenade();
  thrower->ThrowGrenade();
  auto grenades = All<Grenade>();
  ASSERT_EQ(grenades.size(), 1u);
  EXPECT_FLOAT_EQ(grenades[0]->damage, 10.0f) << "a level-3 upgrade throws level-2 grenades";
  EXPECT_FLOAT_EQ(grenades[0]->radius, 1.6f);
  Step(6);
  const af::Vec3 v = grenades[0]->rb->velocity();
  EXPECT_NEAR(v.x, 0.0f, 1e-3f);
  EXPECT_LT(v.y, -2.0f) << "thrown down at 2 units/s, then gravity";
}

TEST_F(GrenadeTest, DynamiteDamageAndBandsFollowTheLevelAndTheCards) {
  EXPECT_FLOAT_EQ(Dynamite::DamageAt(1), 18.0f);
  EXPECT_FLOAT_EQ(Dynamite::HalfBandAt(1) * 2.0f, 0.48f);
  Stats().dynamiteDamage = 0.5f;
  Stats().bonusDynamiteDamage = 0.15f;
  // The shares are summed here, unlike the grenade's damage bonuses: 16.5 fits a level-0 base of
  // 10 times 1 + 0.5 + 0.15, where multiplying them would give 17.25.
  EXPECT_FLOAT_EQ(Dynamite::DamageAt(0), 16.5f);
}

TEST_F(GrenadeTest, AStuckStickBlowsUpInACrossWhenHit) {
  WallAt({0, -1.5f, 0}, {6, 0.5f, 1});
  Dynamite* d = StuckStick({0, 0, 0});
  const af::Vec3 p = d->transform().position();
  Step(30);
  EXPECT_EQ(d->transform().position(), p) << "a stick stays where it stuck";
  // Targets are added after the stick has stuck, so that they cannot catch it on its way down.
  Rock* centre = RockAt(p, 100);
  Rock* side = RockAt(p + af::Vec3(3.5f, 0, 0), 100);
  Rock* up = RockAt(p + af::Vec3(0, 3.0f, 0), 100);
  // Rocks reach 0.25 from their centre, so this one's nearest edges are 0.35 from both axes of the
  // cross, outside the half band of 0.24.
  Rock* off = RockAt(p + af::Vec3(0.6f, 0.6f, 0), 100);
  Unit* enemy = UnitAt(p + af::Vec3(-2.0f, 0, 0), 1000);
  af::Ref<af::GameObject> go(&d->gameObject());
  d->GetDamage();
  Step(27);  // 0.45 s of the 0.48 s fuse
  ASSERT_TRUE(go);
  EXPECT_FLOAT_EQ(centre->currentHP(), 100.0f);
  // The 0.48 s fuse ends between frames 28 and 29; this goes from 27 to 32.
  Step(5);
  EXPECT_FALSE(go);
  EXPECT_FLOAT_EQ(centre->currentHP(), 64.0f) << "inside both bands: hit twice";
  EXPECT_FLOAT_EQ(side->currentHP(), 82.0f);
  EXPECT_FLOAT_EQ(up->currentHP(), 82.0f);
  EXPECT_FLOAT_EQ(off->currentHP(), 100.0f);
  EXPECT_FLOAT_EQ(enemy->currentHP(), 1000.0f - 360.0f);
  // Four rock hits of 18 (the centre twice, the side and the upper rock once each) plus 18 * 20 =
  // 360 on the enemy, which lies in the horizontal band alone.
  EXPECT_FLOAT_EQ(Tallied(ItemID::dynamite), 18.0f * 4 + 360.0f);
}

TEST_F(GrenadeTest, AFlyingStickIgnoresHitsAndOneWithNoAimFliesDown) {
  auto* d = af::Instantiate("Dynamite", nullptr, af::Vec3(0.0f))->GetComponent<Dynamite>();
  d->Throw(af::Vec3(0.0f), 0);
  // The stick is still flying, so this hit must not light it; sticking comes first.
  d->GetDamage();
  EXPECT_FALSE(d->detonated);
  Step(10);
  EXPECT_TRUE(d->flying);
  EXPECT_NEAR(d->transform().position().x, 0.0f, 1e-4f);
  EXPECT_LT(d->transform().position().y, -0.5f);
}

TEST_F(GrenadeTest, BlastsSetOffStuckSticksWhichSetOffOthers) {
  WallAt({0, -1.5f, 0}, {9, 0.5f, 1});
  Dynamite* a = StuckStick({-1.0f, 0, 0});
  Dynamite* b = StuckStick({2.5f, 0, 0});  // beyond the grenade, inside a's band
  af::Ref<af::GameObject> ga(&a->gameObject()), gb(&b->gameObject());
  // The grenade is about 0.58 from the first stick and 4 from the second, with a reach of 1.2.
  StillGrenade(a->transform().position() + af::Vec3(-0.5f, 0.3f, 0), 0);
  // The grenade blows at about frame 54 and lights the first stick, which goes about 29 frames
  // later, near 83, and lights the second, which goes near 112. The checks at 56, 88 and 120 each
  // fall just after one of these.
  Step(56);
  EXPECT_TRUE(a->detonated);
  EXPECT_FALSE(b->detonated) << "out of the grenade's reach";
  Step(32);
  EXPECT_FALSE(ga);
  EXPECT_TRUE(gb && b->detonated) << "the first stick's band lit the second";
  Step(32);
  EXPECT_FALSE(gb);
}

TEST_F(GrenadeTest, ABulletSetsOffAStuckStickAndFliesOn) {
  WallAt({0, -1.5f, 0}, {6, 0.5f, 1});
  Dynamite* d = StuckStick({0, 0, 0});
  auto* bullet = af::Instantiate("BulletPistolBullet", nullptr,
                                 d->transform().position() + af::Vec3(0, 1.0f, 0))
                     ->GetComponent<Bullet>();
  bullet->Init(af::Vec3(0, -1, 0), 5.0f);
  // StepUntil gives a negative result when the condition is not met in time, so this asserts that
  // the bullet reached the stick within 30 frames.
  ASSERT_GE(StepUntil([d] { return d->detonated; }, 30), 0);
  EXPECT_FALSE(bullet->isDead);
  EXPECT_FLOAT_EQ(bullet->damage, 5.0f) << "the stick takes nothing from the pool";
}

}  // namespace
