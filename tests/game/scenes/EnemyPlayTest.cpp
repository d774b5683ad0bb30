// Levels with enemies played through: packed weapons, the battle started by the player, the
// automatic aim left to find the targets.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/combat/Character_Controller.h"
#include "game/enemies/EnemyBoss.h"
#include "game/enemies/EnemyManager.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/progression/UI_CardMenu.h"
#include "tests/support/LevelFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

class EnemyPlayTest : public af::test::LevelFixture {
 protected:
  PDM& Record() { return DataManager<PDM>::Data(); }
  // A level in progress with a packed backpack; the battle starts.
  void StartBattleOn(int level, int weaponLevel = 1) {
    PDM& d = Record();
    d.level = level;
    d.levelStarted = true;
    d.tutorialTapToAimShown = true;
    d.gridDatas = {{ItemID::uzi, 3, 2, weaponLevel}, {ItemID::glock, 1, 1, weaponLevel}};
    StartToLevel();
    Step(20);
    Tap("start");
    Step(60);
    ASSERT_TRUE(GameManager::Instance()->battleStarted);
  }
  const EnemyManager::KindStats& Stats(EnemyKind kind) {
    return EnemyManager::Instance()->stats[static_cast<int>(kind)];
  }
  // The finger sweeps the shaft side to side for 12 s, then lets the automatic aim find the
  // enemies for 4 s, over and over, until the level ends.
  int RunToEnd(int budget) {
    int i = 0;
    for (; i < budget && !GameManager::Instance()->levelEnded; ++i) {
      // Level-ups pause the battle for a card: take the first one, as a player would.
      if (const UI_CardMenu* menu = UI_CardMenu::Instance();
          menu && menu->menuOpened && menu->_canvasGroup && menu->_canvasGroup->blocksRaycasts) {
        Touch(2, {270.0f, 600.0f});
        Tap("card/0");
        continue;
      }
      const int phase = i % (60 * 16);
      const float y = (i / 240) % 2 ? 680.0f : 560.0f;
      const af::Vec2 at{270.0f + 250.0f * std::sin(i / 30.0f), y};
      if (phase == 0)
        Touch(0, at);
      else if (phase < 60 * 12)
        Touch(1, at);
      else if (phase == 60 * 12)
        Touch(2, at);
      else
        Step();
    }
    return i;
  }
};

TEST_F(EnemyPlayTest, EndlessAmmunitionReachesTheBossAndItsDeathWinsTheLevel) {
  StartBattleOn(1, 2);
  Key("w");
  ASSERT_TRUE(GameManager::Instance()->TEST_InfinityBullets);
  Character_Controller::Instance()->MaxHP = Character_Controller::Instance()->currentHP = 1e6f;
  const int frames = RunToEnd(60 * 60 * 5);
  const GameManager* gm = GameManager::Instance();
  ASSERT_TRUE(gm->levelEnded) << "after " << frames << " frames";
  EXPECT_EQ(gm->outcome(), "victory");
  EXPECT_EQ(Stats(EnemyKind::boss).killed, 1);
  EXPECT_GT(Stats(EnemyKind::snail).spawned, 0);
  EXPECT_GT(Stats(EnemyKind::snail).killed, 0) << "the aim finds the snails";
  const PDM& d = Record();
  EXPECT_EQ(d.level, 2);
  EXPECT_EQ(d.nextScene, 1);
  EXPECT_FALSE(d.levelStarted);
  EXPECT_EQ(d.bossHP, 1.0f) << "a new level's boss is whole";
}

TEST_F(EnemyPlayTest, TheCharacterWornDownByEnemiesLosesTheLevel) {
  Record().characterHP = 0.3f;  // hurt in an earlier attempt
  StartBattleOn(2);
  Key("w");
  const int tries = Record().tryCount;
  const int frames = RunToEnd(60 * 60 * 5);
  const GameManager* gm = GameManager::Instance();
  ASSERT_TRUE(gm->levelEnded) << "after " << frames << " frames";
  EXPECT_EQ(gm->outcome(), "defeat");
  float dealt = 0.0f;
  for (const auto& s : EnemyManager::Instance()->stats) dealt += s.damageDealt;
  EXPECT_GE(dealt, 0.3f * Character_Controller::Instance()->MaxHP);
  EXPECT_EQ(Stats(EnemyKind::boss).killed, 0);
  const PDM& d = Record();
  EXPECT_EQ(d.level, 2);
  EXPECT_EQ(d.tryCount, tries + 1);
  EXPECT_EQ(d.characterHP, 0.0f) << "whole again only by a revive or a new attempt";
  EXPECT_EQ(d.rerollNum, 1);
}

}  // namespace
