// Battles played the way a player does: the backpack packed by pointer, the start pressed,
// the screen touched to aim; the game fires on its own.
#include <gtest/gtest.h>

#include <cmath>

#include "game/combat/Character_Controller.h"
#include "game/combat/UI_Weapon.h"
#include "game/combat/UI_Weapons.h"
#include "game/content/ItemData.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainAnchor.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/world/LevelController.h"
#include "game/world/LevelSummary.h"
#include "tests/support/LevelFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

class BattlePlayTest : public af::test::LevelFixture {
 protected:
  // Runs until the level ends (or the frame budget is spent); the finger sweeps the aim
  // across the shaft for `sweepFrames` first.
  void Fight(int sweepFrames, int budget = 60 * 90) {
    // Side to side, first along the top of the rock, then deeper: the anchor only goes down
    // once the band under it is clear.
    Touch(0, {270, 560});
    for (int i = 0; i < sweepFrames; ++i) {
      const float y = i < sweepFrames / 2 ? 560.0f : 680.0f;
      Touch(1, {270.0f + 250.0f * std::sin(i / 30.0f), y});
    }
    Touch(2, {270, 600});
    for (int i = 0; i < budget && !GameManager::Instance()->levelEnded; ++i) {
      // A level-up pauses the battle for a card.
      if (!TakeOfferedCard()) Step();
    }
  }
};

TEST_F(BattlePlayTest, ANewPlayersFirstLevelRunsOutOfAmmunitionDeeperAndRicher) {
  StartToLevel();
  Step(20);
  const float anchorStart = MainAnchor::Instance()->transform().position().y;
  const int rocksStart = SummarizeLevel().rocks;
  Drag(OfferNamed(ItemID::glock), "cell/2,1");
  Tap("start");
  Step(60);
  ASSERT_TRUE(GameManager::Instance()->battleStarted);
  // The prompt waits for a first touch anywhere on the battle screen.
  Touch(0, {270, 600});
  Touch(2, {270, 600});
  Step(120);  // the automatic aim fires alone
  EXPECT_GT(UI_Weapons::Instance()->currentWeapon->shotsFired, 0);
  Fight(600);

  const GameManager* gm = GameManager::Instance();
  ASSERT_TRUE(gm->levelEnded);
  EXPECT_EQ(gm->outcome(), "no_ammo");
  EXPECT_FALSE(gm->victory || gm->defeated);
  EXPECT_LT(SummarizeLevel().rocks, rocksStart);
  EXPECT_GT(UI_CoinManager::Instance()->earnedCoinsAtLevel, 0);
  EXPECT_LT(MainAnchor::Instance()->transform().position().y, anchorStart);
  const PDM& d = DataManager<PDM>::Data();
  EXPECT_EQ(d.tryCount, 1);
  EXPECT_EQ(d.rerollNum, 1);
  EXPECT_EQ(d.nextScene, 3);
  EXPECT_GE(d.coins, 10) << "before the reroll lesson a player keeps coins for one reroll";
  EXPECT_LT(d.recordDepth, 0.0f);
  EXPECT_TRUE(d.tutorialTapToAimShown);
}

TEST_F(BattlePlayTest, SlotsFireInTheBackpacksOrderAndHandOver) {
  PDM& d = DataManager<PDM>::Data();
  d.levelStarted = true;
  d.tutorialTapToAimShown = true;  // no prompt: the first touch counts as done
  d.gridDatas = {{ItemID::uzi, 3, 2, 1}, {ItemID::glock, 1, 1, 0}};
  StartToLevel();
  Step(20);
  Tap("start");
  Step(60);
  // The slots are watched here, not the fight: whether enemies reach the character before
  // both slots are spent is the luck of the run.
  Character_Controller* ch = Character_Controller::Instance();
  ch->MaxHP = ch->currentHP = 1e9f;
  UI_Weapons* strip = UI_Weapons::Instance();
  ASSERT_EQ(strip->weapons.size(), 2u);
  EXPECT_EQ(strip->weapons[0]->itemData->itemID, ItemID::glock) << "the lower level fires first";
  EXPECT_EQ(strip->weapons[1]->itemData->itemID, ItemID::uzi);
  EXPECT_EQ(strip->weapons[1]->weaponData.level, 2);
  for (int i = 0; i < 60 * 60 && strip->currentWeaponNum == 0; ++i) Step();
  EXPECT_EQ(strip->weapons[0]->clipCount, 0);
  EXPECT_EQ(strip->currentWeaponNum, 1);
  Step(30);
  EXPECT_EQ(strip->currentWeapon, strip->weapons[1]);
  EXPECT_GT(strip->weapons[1]->shotsFired, 0);
  EXPECT_FALSE(GameManager::Instance()->levelEnded);
  Fight(0);
  EXPECT_EQ(GameManager::Instance()->outcome(), "no_ammo");
  EXPECT_EQ(strip->weapons[1]->clipCount, 0);
}

}  // namespace
