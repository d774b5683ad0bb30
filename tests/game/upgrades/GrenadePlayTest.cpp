// A grenade packed beside a pistol, played the way a player does: dragged into the backpack,
// the battle started, the screen touched; the slot throws, the grenade blows up in the shaft.
#include <gtest/gtest.h>

#include <cmath>

#include "game/combat/UI_Weapon.h"
#include "game/combat/UI_Weapons.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/upgrades/Grenade.h"
#include "game/upgrades/UpgradeTally.h"
#include "tests/support/LevelFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

class GrenadePlayTest : public af::test::LevelFixture {};

TEST_F(GrenadePlayTest, AGrenadeBesideAPistolBlowsUpInTheShaft) {
  PDM& d = DataManager<PDM>::Data();
  d.levelStarted = true;
  d.tutorialTapToAimShown = true;
  d.newItems = {{ItemID::glock, 0}, {ItemID::granade, 0}};
  StartToLevel();
  Step(20);
  Drag(OfferNamed(ItemID::glock), "cell/2,1");
  Drag(OfferNamed(ItemID::granade), "cell/3,1");
  Tap("start");
  Step(60);
  ASSERT_TRUE(GameManager::Instance()->battleStarted);
  UI_Weapons* strip = UI_Weapons::Instance();
  ASSERT_EQ(strip->weapons.size(), 1u);
  ASSERT_EQ(strip->weapons[0]->weaponData.weaponStats.size(), 1u)
      << "the grenade touches the pistol";
  EXPECT_EQ(strip->weapons[0]->weaponData.weaponStats[0].itemID, ItemID::granade);
  // A finger held and swept side to side: throws go along the aim, and a gun left to aim by
  // itself digs one hole that its grenades then fall through.
  Touch(0, {270, 700});
  // A throw comes every second clip; the pistol's few clips may end the level before one
  // lands, so the clips last here.
  GameManager::Instance()->TEST_InfinityBullets = true;

  const UpgradeTally* tally = UpgradeTally::Instance();
  ASSERT_NE(tally, nullptr);
  bool thrown = false;
  int frames = 0;
  for (; frames < 60 * 30 && !GameManager::Instance()->levelEnded; ++frames) {
    Touch(1, {270.0f + 200.0f * std::sin(frames / 40.0f), 700.0f});
    for (af::GameObject* go : rt->activeScene()->rootObjects())
      thrown = thrown || go->GetComponent<Grenade>() != nullptr;
    if (tally->damage.count(ItemID::granade)) break;
  }
  Touch(2, {270, 700});
  EXPECT_TRUE(thrown);
  ASSERT_TRUE(tally->damage.count(ItemID::granade)) << "no grenade hit anything in " << frames;
  EXPECT_GT(tally->damage.at(ItemID::granade), 0.0f);
  EXPECT_GT(tally->hits.at(ItemID::granade), 0);
}

}  // namespace
