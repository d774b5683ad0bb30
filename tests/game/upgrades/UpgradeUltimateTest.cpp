// The ultimates of grenades, dynamite, saws and drills, fired as the ultimate panel fires them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainAnchor.h"
#include "game/scenes/LevelFlow.h"
#include "game/ultimates/UpgradeUltimates.h"
#include "game/upgrades/Drill.h"
#include "game/upgrades/Dynamite.h"
#include "game/upgrades/Grenade.h"
#include "game/upgrades/Saw.h"
#include "game/upgrades/Ultimate_Drill.h"
#include "game/upgrades/Ultimate_Dynamite.h"
#include "game/upgrades/Ultimate_Grenade.h"
#include "game/upgrades/Ultimate_Saw.h"
#include "tests/game/upgrades/UpgradeFixture.h"

namespace {

using UpgradeUltimateTest = af::test::UpgradeFixture;

TEST_F(UpgradeUltimateTest, OnlyUpgradeKindsHaveAnUpgradeUltimate) {
  EXPECT_FALSE(FireUpgradeUltimate(ItemID::glock));
  EXPECT_FALSE(FireUpgradeUltimate(ItemID::shield));
  // There is no MainAnchor in this scene, and the drill's ultimate still reports that it was
  // fired.
  for (ItemID id : {ItemID::granade, ItemID::dynamite, ItemID::saw, ItemID::drill})
    EXPECT_TRUE(FireUpgradeUltimate(id)) << static_cast<int>(id);
}

TEST_F(UpgradeUltimateTest, SixBigGrenadesAtLeastASixthOfASecondApart) {
  ASSERT_TRUE(FireUpgradeUltimate(ItemID::granade));
  std::vector<af::Ref<Grenade>> seen;
  std::vector<int> at;
  for (int f = 0; f < 120; ++f) {
    // Polled before each step, because a grenade may burst and vanish long before the loop ends.
    // Arrived returns the ones not met before, so each is checked once and its frame noted.
    for (Grenade* g : Arrived(seen)) {
      at.push_back(f);
      EXPECT_TRUE(g->isUltimate);
      EXPECT_FLOAT_EQ(g->radius, Grenade::kUltimateRadius);
      EXPECT_FLOAT_EQ(g->damage, 20.0f);
    }
    Step();
  }
  ASSERT_EQ(at.size(), 6u);
  for (size_t i = 1; i < at.size(); ++i) {
    // 0.15 * 60 = 9 frames. The wait can spill into the next frame, hence the upper bound of 10.
    // Five gaps take at most 50 frames, well inside the 120 watched.
    EXPECT_GE(at[i] - at[i - 1], 9) << "0.15 s at 60 frames a second";
    EXPECT_LE(at[i] - at[i - 1], 10);
  }
  EXPECT_TRUE(All<Ultimate_Grenade>().empty()) << "gone after the sixth";
}

TEST_F(UpgradeUltimateTest, TwelveSticksRoundTheClockFromStraightUp) {
  EXPECT_NEAR(Ultimate_Dynamite::GetClockDirection(0).y, 1.0f, 1e-6f);
  EXPECT_NEAR(Ultimate_Dynamite::GetClockDirection(90).x, 1.0f, 1e-6f) << "clockwise";
  ASSERT_TRUE(FireUpgradeUltimate(ItemID::dynamite));
  Step(80);
  auto sticks = All<Dynamite>();
  ASSERT_EQ(sticks.size(), 12u);
  for (size_t i = 0; i < sticks.size(); ++i) {
    // Twelve steps of 30 degrees close the circle: stick 0 points up and stick 3, at 90 degrees,
    // to the right. This needs All to return the sticks in creation order.
    const af::Vec3 want = Ultimate_Dynamite::GetClockDirection(30.0f * static_cast<float>(i));
    EXPECT_NEAR(sticks[i]->direction.x, want.x, 1e-5f) << i;
    EXPECT_NEAR(sticks[i]->direction.y, want.y, 1e-5f) << i;
    EXPECT_FLOAT_EQ(sticks[i]->damage, Dynamite::DamageAt(3));
  }
}

TEST_F(UpgradeUltimateTest, TwoBigFastSawsCutForSixSecondsThenShrink) {
  ASSERT_TRUE(FireUpgradeUltimate(ItemID::saw));
  // A third of a second, just past the first 0.3 s stage, so the saws exist at full scale and are
  // moving.
  Step(20);
  auto saws = All<Saw>();
  ASSERT_EQ(saws.size(), 2u);
  // The first saw made goes left and the second right.
  EXPECT_LT(saws[0]->_rb->velocity().x, 0.0f);
  EXPECT_GT(saws[1]->_rb->velocity().x, 0.0f);
  for (Saw* s : saws) {
    EXPECT_TRUE(s->isUltimate);
    EXPECT_FLOAT_EQ(s->transform().localScale.x, Saw::ScaleAt(3, true));
    // The saw moves at the axis speed along x and y alike, so its overall speed is the square root
    // of 2 times that.
    EXPECT_NEAR(glm::length(s->_rb->velocity()),
                std::sqrt(2.0f) * Saw::AxisSpeedAt(s->startSpeed, true), 1e-2f);
  }
  // 0.3 s, 0.3 s, then 6 s: the shrinking starts at 6.6 s.
  Step(6 * 60 + 36 - 20 - 3);
  EXPECT_FALSE(saws[0]->removing);
  Step(6);
  EXPECT_TRUE(saws[0]->removing && saws[1]->removing);
  // Now at frame 414, 18 frames or 0.3 s after the shrinking began.
  Step(15);
  EXPECT_TRUE(All<Saw>().empty());
  EXPECT_TRUE(All<Ultimate_Saw>().empty());
}

TEST_F(UpgradeUltimateTest, FiveWideDrillsAcrossTheShaftForSixSeconds) {
  // The fixture has no level, so the anchor and its Chains are made by hand before the ultimate is
  // fired.
  auto* anchor = Make("MainAnchor")->AddComponent<MainAnchor>();
  anchor->Chains = &Make("Chains", &anchor->gameObject())->transform();
  anchor->transform().localPosition = af::Vec3(0.0f, 4.0f, 0.0f);
  ASSERT_TRUE(FireUpgradeUltimate(ItemID::drill));
  Step(1);
  auto drills = All<Drill>();
  ASSERT_EQ(drills.size(), 5u);
  EXPECT_TRUE(drills[0]->started);
  EXPECT_FALSE(drills[1]->started) << "released 0.2 s apart";
  // The fifth drill is released after 4 * 0.2 = 0.8 s, or 48 frames, so by frame 61 the whole row
  // is running.
  Step(60);
  // Five places 1.25 apart, centred on the shaft's middle.
  const float xs[] = {-2.5f, -1.25f, 0.0f, 1.25f, 2.5f};
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(drills[i]->started);
    EXPECT_NEAR(drills[i]->transform().position().x, xs[i], 1e-3f);
    EXPECT_FLOAT_EQ(drills[i]->transform().localScale.x, Ultimate_Drill::kScale);
    EXPECT_FLOAT_EQ(drills[i]->damage, 8.0f);
    EXPECT_TRUE(drills[i]->isUltimate);
  }
  // Frame 359, one short of 6 s; the next step passes it. The last drill is removing by then
  // although it was released 0.8 s late, so the six seconds run from the firing and not from each
  // release.
  Step(5 * 60 - 2);
  EXPECT_FALSE(drills[0]->removing);
  Step(4);
  EXPECT_TRUE(drills[4]->removing);
  Step(15);
  EXPECT_TRUE(All<Drill>().empty());
}

TEST_F(UpgradeUltimateTest, TheLevelsEndCutsThemShort) {
  auto* gm = Make("GameManager")->AddComponent<GameManager>();
  WireLevelFlow(*gm);
  ASSERT_TRUE(FireUpgradeUltimate(ItemID::saw));
  ASSERT_TRUE(FireUpgradeUltimate(ItemID::drill));
  ASSERT_TRUE(FireUpgradeUltimate(ItemID::granade));
  std::vector<af::Ref<Grenade>> seen;
  for (int f = 0; f < 20; ++f) {
    // Called for its side effect: new grenades are entered in seen while they exist. Entries of
    // burst ones stay, so the list's size counts all grenades met so far.
    Arrived(seen);
    Step();
  }
  const size_t before = Arrived(seen).size() + seen.size();
  ASSERT_LT(before, 6u) << "still throwing";
  gm->levelEnded = true;
  // The saws finish their 0.6 s launch, then go; the drills go at once.
  Step(2);
  for (Drill* d : All<Drill>()) EXPECT_TRUE(d->removing);
  // One second would be ample for the remaining throws at 0.15 s apart, so an unchanged count
  // means the throwing really stopped.
  for (int f = 0; f < 60; ++f) {
    Arrived(seen);
    Step();
  }
  EXPECT_EQ(seen.size(), before) << "no grenade thrown after the end";
  EXPECT_TRUE(All<Ultimate_Grenade>().empty());
  EXPECT_TRUE(All<Saw>().empty());
  EXPECT_TRUE(All<Drill>().empty());
}

}  // namespace
