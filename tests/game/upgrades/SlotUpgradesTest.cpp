// A slot's upgrades: started together when it starts shooting, ended together with its weapon.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "game/combat/UI_Weapon.h"
#include "game/upgrades/Dagger.h"
#include "game/upgrades/Drill.h"
#include "game/upgrades/Saw.h"
#include "game/upgrades/SlotUpgrades.h"
#include "game/upgrades/UpgradeAxe.h"
#include "tests/game/upgrades/UpgradeFixture.h"

namespace {

class SlotUpgradesTest : public af::test::UpgradeFixture {};

TEST_F(SlotUpgradesTest, TheWeaponsEndTakesAwayEveryUpgradeTheSlotStarted) {
  // Two separate drill entries go in, and the slot keeps them apart as two drills instead of
  // merging them, which the size check of 2 relies on.
  UI_Weapon* slot = Slot(ItemID::glock, {{ItemID::drill, 1},
                                         {ItemID::drill, 1},
                                         {ItemID::saw, 1},
                                         {ItemID::axe, 1},
                                         {ItemID::dagger, 1}});
  slot->StartShooting();
  Step(2);
  SlotUpgrades* upgrades = slot->gameObject().GetComponent<SlotUpgrades>();
  ASSERT_NE(upgrades, nullptr);
  ASSERT_EQ(upgrades->drills.size(), 2u);
  ASSERT_TRUE(upgrades->sawController && upgrades->upgradeAxeAxis && upgrades->daggerController);
  // The references are taken while the upgrades run. An af::Ref turns false once its object is
  // destroyed, so it can still be asked after the slot has ended, when a raw pointer would dangle.
  std::vector<af::Ref<af::GameObject>> started{
      af::Ref<af::GameObject>(&upgrades->drills[0].get()->gameObject()),
      af::Ref<af::GameObject>(&upgrades->drills[1].get()->gameObject()),
      af::Ref<af::GameObject>(&upgrades->sawController.get()->gameObject()),
      af::Ref<af::GameObject>(&upgrades->upgradeAxeAxis.get()->gameObject()),
      af::Ref<af::GameObject>(&upgrades->daggerController.get()->gameObject())};
  slot->StopShooting();
  // 30 frames are 0.5 s at 60 frames a second, which leaves room beyond the 0.3 s shrink.
  Step(30);  // each shrinks away within 0.3 s
  const char* what[] = {"first drill", "second drill", "saw launcher", "axe ring", "dagger ring"};
  for (size_t i = 0; i < started.size(); ++i) EXPECT_FALSE(started[i]) << what[i] << " stayed";
  // The scene is searched as well, so a drill or launcher that the slot's own lists never held
  // would show up here.
  EXPECT_TRUE(All<Drill>().empty());
  EXPECT_TRUE(All<SawController>().empty());
}

}  // namespace
