// The weapon-unlock progression: which weapon the victories count towards, the fractions the
// victory screen shows, and what a victory writes into the record and the save.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/content/ContentLibrary.h"
#include "game/content/PM.h"
#include "game/content/PM_Info.h"
#include "game/flow/GameManager.h"
#include "game/menus/NewWeaponUnlockManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/scenes/LevelFlow.h"
#include "tests/game/world/RecordFields.h"
#include "tests/support/GameFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

// One entry for UnlockList. requiredLevel is the number of victories the weapon takes, which the
// tests compare with nextWeaponProgress.
struct UnlockStep {
  ItemID weapon;
  int requiredLevel;
};

class NewWeaponUnlockTest : public af::test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // A copy by value, so each test can rewrite the unlock list without touching the library's
    // catalog. PM gets the address of this copy, so a list that UnlockList writes later is seen
    // through PM's Data.
    catalog = *ContentLibrary::Current().catalog();
    Make("PM")->AddComponent<PM>()->Data = &catalog;
    manager = Make("NewWeaponUnlockManager")->AddComponent<NewWeaponUnlockManager>();
  }
  // The catalog's unlock list, in this order.
  void UnlockList(const std::vector<UnlockStep>& steps) {
    std::vector<NewWeaponUnlockInfo> list;
    for (const UnlockStep& s : steps) {
      NewWeaponUnlockInfo info;
      info.itemData.key = "item";
      // Points into the fixture's own catalog, which outlives the list built here.
      info.itemData.ptr = catalog.GetItemData(s.weapon);
      ASSERT_NE(info.itemData.ptr, nullptr);
      info.requiredLevel = s.requiredLevel;
      list.push_back(info);
    }
    af::test::SetRecordField(catalog, "_newWeaponUnlockInfos", list);
  }
  // An item without save data counts as locked, so a null entry gives false and not a failure.
  static bool Opened(PDM& d, ItemID id) {
    const auto* s = d.GetItemSaveData(id);
    return s && s->opened;
  }
  static bool NewOne(PDM& d, ItemID id) {
    const auto* s = d.GetItemSaveData(id);
    return s && s->newOne;
  }
  PM_Info catalog;
  NewWeaponUnlockManager* manager = nullptr;
};

TEST_F(NewWeaponUnlockTest, TheTargetIsTheFirstLockedWeaponAndItsFractionsFollowTheCount) {
  struct Case {
    const char* name;
    int progress;
    int requiredLevel;
    // current is progress / requiredLevel and next is (progress + 1) / requiredLevel; openIfWin
    // holds when next reaches 1. With 2 of 3 that gives 2/3, then 3/3 and true; with 0 of 3 it
    // gives 0, then 1/3 and false.
    float current, next;
    bool openIfWin;
  };
  const Case cases[] = {
      {"two of three", 2, 3, 2.0f / 3.0f, 1.0f, true},
      {"none of three", 0, 3, 0.0f, 1.0f / 3.0f, false},
      {"one of two", 1, 2, 0.5f, 1.0f, true},
      {"one needed", 0, 1, 0.0f, 1.0f, true},
      // A step authored with no victories must not divide by zero: the next victory opens it.
      {"none needed", 0, 0, 0.0f, 1.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first entry is a weapon every player has.
    UnlockList({{ItemID::glock, 1}, {ItemID::uzi, c.requiredLevel}});
    PDM& d = DataManager<PDM>::Data();
    d.nextWeaponProgress = c.progress;
    // One manager serves all the cases, so Init must replace everything from the case before: the
    // second case needs openIfWin back at false after the first set it to true.
    manager->Init();
    ASSERT_TRUE(manager->newWeaponUnlockInfo.has_value());
    EXPECT_EQ(manager->newWeaponUnlockInfo->itemData->itemID, ItemID::uzi);
    EXPECT_NEAR(manager->currentPercent, c.current, 1e-6f);
    EXPECT_NEAR(manager->nextPercent, c.next, 1e-6f);
    EXPECT_TRUE(std::isfinite(manager->nextPercent));
    EXPECT_EQ(manager->openIfWin, c.openIfWin);
  }
}

TEST_F(NewWeaponUnlockTest, EveryWeaponUnlockedLeavesNoTargetAndVictoriesCountNothing) {
  // The test opens neither weapon itself: it relies on the starting record having both the glock
  // and the shotgun opened.
  UnlockList({{ItemID::glock, 1}, {ItemID::shotgun, 2}});
  PDM& d = DataManager<PDM>::Data();
  // Not zero, so that both a wrongly counted victory (2) and a wrong reset (0) would show.
  d.nextWeaponProgress = 1;
  manager->Init();
  EXPECT_FALSE(manager->newWeaponUnlockInfo.has_value());
  EXPECT_FALSE(manager->openIfWin);
  manager->CountVictory(d);
  EXPECT_EQ(d.nextWeaponProgress, 1);
}

TEST_F(NewWeaponUnlockTest, VictoriesInARowUnlockTheListInOrderAndSaveEachStep) {
  UnlockList({{ItemID::glock, 1}, {ItemID::machinegun, 1}, {ItemID::uzi, 2}});
  struct After {
    int progress;
    bool machinegun, uzi;
  };
  // Victory 1 reaches 1 of 1: the machinegun opens and the count returns to 0. Victory 2 makes it
  // 1 of 2 for the uzi, victory 3 opens the uzi and resets again, and victory 4 finds no target,
  // so the count stays 0.
  const After expected[] = {{0, true, false}, {1, true, false}, {0, true, true}, {0, true, true}};
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE("victory " + std::to_string(i + 1));
    // Each level is a new scene: a new flow controller; the manager picks its target anew.
    rt->BeginConstruction();
    auto* gm = Make("GameManager")->AddComponent<GameManager>();
    WireLevelFlow(*gm);
    rt->EndConstruction();
    manager->Init();
    gm->EndLevel_Victory();
    PDM saved = DataManager<PDM>::GetData();
    EXPECT_EQ(saved.nextWeaponProgress, expected[i].progress);
    EXPECT_EQ(Opened(saved, ItemID::machinegun), expected[i].machinegun);
    EXPECT_EQ(Opened(saved, ItemID::uzi), expected[i].uzi);
    // This round's flow controller has to go before the next round makes its own.
    af::Destroy(&gm->gameObject());
    Step();
  }
  PDM& d = DataManager<PDM>::Data();
  EXPECT_TRUE(NewOne(d, ItemID::machinegun) && NewOne(d, ItemID::uzi))
      << "unlocked weapons are new until carried into a battle";
  // The fourth victory still advances the level, though it had no weapon left to unlock.
  EXPECT_EQ(d.level, 4);
}

TEST_F(NewWeaponUnlockTest, ADefeatDoesNotCount) {
  // Two victories are required so that a defeat counted by mistake would leave 1; with one
  // required, the unlock would reset the count to 0 and hide it in the progress check.
  UnlockList({{ItemID::uzi, 2}});
  manager->Init();
  rt->BeginConstruction();
  auto* gm = Make("GameManager")->AddComponent<GameManager>();
  WireLevelFlow(*gm);
  rt->EndConstruction();
  gm->EndLevel_Defeated();
  gm->DefeatAndGoMainMenu();
  PDM saved = DataManager<PDM>::GetData();
  EXPECT_EQ(saved.nextWeaponProgress, 0);
  EXPECT_FALSE(Opened(saved, ItemID::uzi));
}

}  // namespace
