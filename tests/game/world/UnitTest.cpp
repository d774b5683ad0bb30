/*
 * Checks the arithmetic of damage and healing, and apart from it the bar that displays health.
 * Probe counts how often a unit dies or refreshes its display and passes each death on to the base
 * class. The bar is driven directly with shares of full health, so no unit takes part in its
 * tests. Its trail depends on time, so those checks count frames of a sixtieth of a second.
 */
#include "game/world/Unit.h"

#include <gtest/gtest.h>

#include "game/world/HP_Bar.h"
#include "tests/support/RuntimeFixture.h"

namespace {

struct Probe : Unit {
  int deaths = 0, infos = 0;
  void Death() override {
    ++deaths;
    Unit::Death();
  }
  void UpdateInfo() override { ++infos; }
};

class UnitTest : public af::test::RuntimeFixture {
 protected:
  // Lower health is reached through a real hit, so currentHP has to be above 0 or the unit would
  // already be dead, and UpdateInfo may already have been counted.
  Probe* MakeUnit(float maxHP, float currentHP) {
    auto* u = Make("unit")->AddComponent<Probe>();
    u->Init(maxHP);
    if (currentHP < maxHP) u->GetDamage(maxHP - currentHP, DamageAnimType::permanentDamage);
    return u;
  }
};

TEST_F(UnitTest, DamageContract) {
  struct Case {
    float maxHP, currentHP, hit;
    DamageResult result;
    float left;
  };
  // The result carries the unit's maximum, not the damage dealt: 30 against 20 of 100 reports 100.
  // Health stops at 0, a hit equal to what is left kills, and a negative hit adds health even past
  // the maximum, 10 to 15.
  for (const Case c : {Case{100, 20, 30, {100, true}, 0}, Case{100, 100, 30, {100, false}, 70},
                       Case{50, 50, 50, {50, true}, 0}, Case{50, 50, 0, {50, false}, 50},
                       Case{10, 10, -5, {10, false}, 15}}) {
    Probe* u = MakeUnit(c.maxHP, c.currentHP);
    EXPECT_EQ(u->GetDamage(c.hit, DamageAnimType::permanentDamage), c.result) << c.hit;
    EXPECT_FLOAT_EQ(u->currentHP(), c.left);
    EXPECT_EQ(u->deaths, c.result.killed ? 1 : 0);
  }
}

TEST_F(UnitTest, ADeadUnitTakesNothingAndDiesOnce) {
  Probe* u = MakeUnit(100, 20);
  EXPECT_TRUE(u->GetDamage(30, DamageAnimType::permanentDamage).killed);
  EXPECT_EQ(u->GetDamage(30, DamageAnimType::longDamage), (DamageResult{0, false}));
  EXPECT_EQ(u->deaths, 1);
}

TEST_F(UnitTest, HealStopsAtTheMaximumAndUpdatesInfo) {
  Probe* u = MakeUnit(100, 40);
  const int infos = u->infos;
  u->Heal(25);
  EXPECT_FLOAT_EQ(u->currentHP(), 65);
  u->Heal(1000);
  EXPECT_FLOAT_EQ(u->currentHP(), 100);
  // The second heal is cut from 1065 to 100 and still refreshes the display.
  EXPECT_EQ(u->infos, infos + 2);
}

class HpBarTest : public af::test::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    af::GameObject* root = Make("unit");
    bar = root->AddComponent<HP_Bar>();
    bar->axis = Make("axis", root);
    bar->value = &Make("value", bar->axis)->transform();
    bar->delay = &Make("delay", bar->axis)->transform();
    bar->axis->SetActive(false);
  }
  HP_Bar* bar = nullptr;
};

TEST_F(HpBarTest, HiddenUntilTheFirstHitBelowFull) {
  bar->Init(1.0f);
  EXPECT_FALSE(bar->axis->activeSelf());
  bar->UpdateValue(1.0f);
  EXPECT_FALSE(bar->axis->activeSelf());
  bar->UpdateValue(0.6f);
  EXPECT_TRUE(bar->axis->activeSelf());
  EXPECT_FLOAT_EQ(bar->value->localScale.x, 0.6f);
  EXPECT_FLOAT_EQ(bar->delay->localScale.x, 1.0f) << "the trail starts where the bar was";
}

TEST_F(HpBarTest, TrailWaitsThenCatchesUp) {
  bar->Init(1.0f);
  bar->UpdateValue(0.5f);
  Step(14);  // 0.233 s: still waiting
  EXPECT_FLOAT_EQ(bar->delay->localScale.x, 1.0f);
  Step(10);  // part way
  EXPECT_LT(bar->delay->localScale.x, 1.0f);
  EXPECT_GT(bar->delay->localScale.x, 0.5f);
  Step(20);
  EXPECT_FLOAT_EQ(bar->delay->localScale.x, 0.5f);
}

TEST_F(HpBarTest, DamagedUnitStartsWithItsBarShown) {
  bar->Init(0.3f);
  EXPECT_TRUE(bar->axis->activeSelf());
  EXPECT_FLOAT_EQ(bar->value->localScale.x, 0.3f);
  // The trail starts level with the bar: damage taken earlier is not played again.
  EXPECT_FLOAT_EQ(bar->delay->localScale.x, 0.3f);
  EXPECT_FLOAT_EQ(bar->lastUpdateValue, 0.3f);
}

}  // namespace
