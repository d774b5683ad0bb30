// Upgrades in a battle played the way a player does: packed by pointer beside a weapon, started
// with the slot, retuned by a card, ended with the slot.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/UI_Weapon.h"
#include "game/combat/UI_Weapons.h"
#include "game/content/ContentLibrary.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/upgrades/Dagger.h"
#include "game/upgrades/UI_Pigs.h"
#include "game/upgrades/UpgradeAxe.h"
#include "game/upgrades/UpgradeTally.h"
#include "game/world/LevelDataManager.h"
#include "tests/support/LevelFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

class UpgradePlayTest : public af::test::LevelFixture {
 protected:
  PDM& Record() { return DataManager<PDM>::Data(); }
  template <class T>
  std::vector<T*> UnderCharacter() {
    // The rings hang below the character and are not root objects, so the search starts there.
    return Character_Controller::Instance()->gameObject().GetComponentsInChildren<T>();
  }
  float Tally(ItemID kind) {
    const auto& d = UpgradeTally::Instance()->damage;
    const auto it = d.find(kind);
    return it == d.end() ? 0.0f : it->second;
  }
  // A level in progress whose backpack phase offers exactly `offers`.
  void OfferAndStart(std::vector<DataManagement::LevelItemSaveData> offers) {
    // The record is filled before StartToLevel, because the level opens from what it finds there.
    Record().levelStarted = true;
    Record().tutorialTapToAimShown = true;
    Record().rerollNum = 1;
    Record().newItems = std::move(offers);
    StartToLevel();
    Step(20);
  }
};

TEST_F(UpgradePlayTest, AnAxePackedBesideAGlockChopsTheRockWhileTheGlockFires) {
  OfferAndStart({{ItemID::glock, 0}, {ItemID::axe, 0}});
  // The two cells differ by one in their first index, so glock and axe lie side by side. That
  // contact is what puts the axe into the slot's weaponStats.
  Drag(OfferNamed(ItemID::glock), "cell/2,1");
  Drag(OfferNamed(ItemID::axe), "cell/3,1");
  Tap("start");
  Step(60);
  ASSERT_TRUE(GameManager::Instance()->battleStarted);
  UI_Weapon* slot = UI_Weapons::Instance()->currentWeapon;
  ASSERT_NE(slot, nullptr);
  ASSERT_EQ(slot->weaponData.weaponStats.size(), 1u) << "the axe touches the glock";
  EXPECT_EQ(slot->weaponData.weaponStats[0].itemID, ItemID::axe);
  Touch(0, {270, 700});
  Touch(2, {270, 700});
  Step(5);
  std::vector<UpgradeAxeAxis*> rings = UnderCharacter<UpgradeAxeAxis>();
  ASSERT_EQ(rings.size(), 1u) << "the slot's ring turns under the character";
  EXPECT_EQ(rings[0]->upgradeAxeList.size(), 1u);
  // Stops at the fifth hit and gives up after 1800 frames, 30 s at 60 frames a second. The check
  // after the loop tells the two apart.
  for (int i = 0; i < 60 * 30 && UpgradeTally::Instance()->hits[ItemID::axe] < 5; ++i) Step();
  EXPECT_GE(UpgradeTally::Instance()->hits[ItemID::axe], 5);
  // With exactly 5 hits the tally must lie above 0 and at or below 5 * 2.5 = 12.5.
  EXPECT_GT(Tally(ItemID::axe), 0.0f);
  // A level-1 axe brings 2.5 a chop to the rock; the tally counts what the chops took off, no
  // more than that (a weak rock has less to lose).
  EXPECT_LE(Tally(ItemID::axe),
            2.5f * static_cast<float>(UpgradeTally::Instance()->hits[ItemID::axe]) + 1e-3f);
}

TEST_F(UpgradePlayTest, ASlotsUpgradesStartWithItTakeItsCardsAndEndWithIt) {
  Record().levelStarted = true;
  Record().tutorialTapToAimShown = true;
  // The backpack is written straight into the record, with no dragging. Each row holds the item,
  // its cell and a level counted from 0, so the axe at cell 3,2 with a 1 is a level-2 axe and
  // brings two axes.
  Record().gridDatas = {{ItemID::glock, 2, 1, 0},
                        {ItemID::axe, 3, 2, 1},
                        {ItemID::dagger, 1, 1, 1},
                        {ItemID::pig, 2, 2, 0}};
  StartToLevel();
  Step(20);
  Tap("start");
  Step(90);
  ASSERT_TRUE(GameManager::Instance()->battleStarted);
  std::vector<UpgradeAxeAxis*> rings = UnderCharacter<UpgradeAxeAxis>();
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_EQ(rings[0]->upgradeAxeList.size(), 2u) << "a level-2 axe upgrade brings two axes";
  // One controller carries the upgrade's daggers, so the count is of rings and not of daggers.
  EXPECT_EQ(UnderCharacter<DaggerController>().size(), 1u);
  ASSERT_EQ(UI_Pigs::Instance()->pigs.size(), 1u);

  // An axe card taken mid-battle widens the slot's ring.
  UpgradeAxe* axe = rings[0]->upgradeAxeList[0];
  // Read before the card is taken. The radius can be negative, and multiplying by 1 + value widens
  // it whichever sign it has.
  const float r = axe->radius;
  const CardInfo* card = ContentLibrary::Current().FindCard(CardID::axeRadius);
  ASSERT_NE(card, nullptr);
  LevelDataManager::Instance()->AddCard(*card);
  // 35 frames are about 0.58 s, enough for the ring to finish easing to its new radius, so the
  // exact final value can be compared.
  Step(35);
  EXPECT_NEAR(axe->radius, r * (1.0f + card->value()), 1e-4f);

  UI_Weapons::Instance()->EndBattle();
  // About 0.42 s for the ring and daggers to shrink away. Checking straight after EndBattle would
  // still find them.
  Step(25);
  EXPECT_TRUE(UnderCharacter<UpgradeAxeAxis>().empty()) << "the ring went with the slot";
  EXPECT_TRUE(UnderCharacter<DaggerController>().empty());
  // The widget leaves the list and its bank is thrown in the same ending, so an empty list alone
  // would not show that the gold was paid out; the count below does.
  EXPECT_TRUE(UI_Pigs::Instance()->pigs.empty());
  EXPECT_EQ(UI_Pigs::Instance()->banksThrown, 1) << "the widget's bank is thrown";
}

}  // namespace
