// One battle played the way a player plays it, touching only the screen and the keyboard: a
// pistol merged to its ultimate and an axe packed beside it, the battle started, the axe
// chopping while the pistol fires, a level-up's card taken, the pistol's ultimate fired.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

#include "game/combat/UI_Weapon.h"
#include "game/combat/UI_Weapons.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/progression/UI_Card.h"
#include "game/progression/UI_CardMenu.h"
#include "game/ultimates/UI_UltimateManager.h"
#include "game/upgrades/UpgradeTally.h"
#include "tests/support/LevelFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

class UpgradeBattlePlayTest : public af::test::LevelFixture {
 protected:
  static PDM& Data() { return DataManager<PDM>::Data(); }
};

TEST_F(UpgradeBattlePlayTest, UpgradesFireACardIsTakenAndAnUltimateIsFired) {
  PDM& d = Data();
  d.levelStarted = true;
  d.rerollNum = 1;
  d.tutorialTapToAimShown = true;
  d.gridDatas = {{ItemID::glock, 2, 1, 2}};
  d.newItems = {{ItemID::glock, 2}, {ItemID::axe, 0}};
  StartToLevel();
  Step(20);

  // Pack: the merge to level 3 gains the pistol's ultimate; the axe touches the pistol.
  Drag(OfferNamed(ItemID::glock), "cell/2,1");
  Drag(OfferNamed(ItemID::axe), "cell/3,1");
  ASSERT_EQ(d.ultimateDatas.size(), 1u);
  Tap("start");
  ASSERT_TRUE(Until([] { return UI_Weapons::Instance()->shootingStarted; }, 240));
  UI_Weapon* slot = UI_Weapons::Instance()->currentWeapon;
  ASSERT_NE(slot, nullptr);
  ASSERT_EQ(slot->weaponData.weaponStats.size(), 1u) << "the axe works for the pistol";
  Touch(0, {270, 700});
  Touch(2, {270, 700});

  UpgradeTally& tally = *UpgradeTally::Instance();
  EXPECT_TRUE(Until([&] { return tally.hits[ItemID::axe] >= 3; }, 60 * 20)) << "the axe chops";
  EXPECT_GT(tally.damage[ItemID::axe], 0.0f);
  EXPECT_GT(slot->shotsFired, 0);

  // A level-up pauses on its cards; one is taken by a tap and the battle goes on.
  Key("space");
  UI_CardMenu* menu = UI_CardMenu::Instance();
  ASSERT_TRUE(Until(
      [&] {
        bool ready = menu->menuOpened && menu->_canvasGroup->blocksRaycasts;
        for (UI_Card* c : menu->UI_Cards)
          ready = ready && (!c->gameObject().activeSelf() || c->Button->interactable);
        return ready;
      },
      600))
      << "the cards never opened";
  Tap("card/0");
  EXPECT_TRUE(Until([&] { return !menu->menuOpened; }, 120));
  EXPECT_EQ(menu->cardsTaken.size(), 1u);
  const int shots = slot->shotsFired;
  Step(120);
  EXPECT_GT(slot->shotsFired, shots) << "the battle resumed after the card";

  Tap("ultimate/glock");
  EXPECT_TRUE(UI_UltimateManager::Instance()->weaponUltimateIsRunning);
  EXPECT_EQ(tally.ultimatesFired[ItemID::glock], 1);
  EXPECT_EQ(d.ultimateDatas[0].readyButtonsCount, 0) << "the charge is spent";
}

}  // namespace
