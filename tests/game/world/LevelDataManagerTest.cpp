// Item levels, offer chances, upgrade bonuses and card effects of a run.
#include "game/scenes/LevelFlow.h"
#include "game/world/LevelDataManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/content/CardInfo.h"
#include "game/content/PM.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "tests/game/world/RecordFields.h"
#include "tests/support/GameFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::LevelStatsData;
using DataManagement::PDM;

// Short form of a perk for the test tables, which AddItem turns into an ItemPerkInfo. A perk is
// active when the item's saved level is at least requiredLevel. Value and card come last so that
// rows can leave them out.
struct Perk {
  ItemPerkType type;
  int requiredLevel;
  float value = 0.0f;
  const CardInfo* card = nullptr;
};

// Builds a catalog in memory and publishes it through PM, where LevelDataManager finds it. Tests
// add items and set saved levels first and then call Init, because Init works out chances, maximum
// levels and bonuses from what is there at that moment.
class LevelDataManagerTest : public af::test::GameFixture {
 protected:
  static constexpr int kBaseMaxLevel = 2;

  void SetUp() override {
    GameFixture::SetUp();
    // Record fields are written by their serialised names, the same names the JSON content uses.
    af::test::SetRecordField(catalog, "_itemMaxLevel", kBaseMaxLevel);
    itemList.itemDatas.reserve(16);
    af::content::ContentRef<ItemDataList> listRef;
    listRef.key = "items";
    // The catalog points at the fixture's own list, so items added after SetUp are seen by the
    // next Init without wiring anything again.
    listRef.ptr = &itemList;
    af::test::SetRecordField(catalog, "_itemDataList", listRef);
    auto* pm = Make("PM")->AddComponent<PM>();
    pm->Data = &catalog;
    ldm = Make("LevelDataManager")->AddComponent<LevelDataManager>();
  }
  // Each item lives in its own allocation, so the pointer stored in itemList and the returned
  // reference stay valid while items grows. They end when items is cleared, so both containers
  // have to be cleared together.
  ItemData& AddItem(ItemID id, const std::vector<Perk>& perks, bool isSpace = false) {
    auto& item = *items.emplace_back(std::make_unique<ItemData>());
    item.itemID = id;
    item.isSpace = isSpace;
    for (const Perk& p : perks) {
      ItemPerkInfo& info = item.perks.emplace_back();
      af::test::SetRecordField(info, "_itemPerkType", p.type);
      af::test::SetRecordField(info, "_requiredLevel", p.requiredLevel);
      af::test::SetRecordField(info, "_value", p.value);
      if (p.card) {
        af::content::ContentRef<CardInfo> ref;
        ref.key = "card";
        // Only the address is kept; the card must live in the test until the last Init that reads
        // it.
        ref.ptr = p.card;
        af::test::SetRecordField(info, "_cardInfo", ref);
      }
    }
    ItemDataList::Ref ref;
    ref.key = "item";
    ref.ptr = &item;
    itemList.itemDatas.push_back(ref);
    return item;
  }
  // ASSERT_NE needs a function returning void and leaves only this helper on failure, not the
  // calling test. The null check keeps an item without save data from being written through.
  static void SetSavedLevel(ItemID id, int level) {
    auto* save = DataManager<PDM>::Data().GetItemSaveData(id);
    ASSERT_NE(save, nullptr);
    save->level = level;
  }
  // A reference to the live statistics, so assigning to it resets what LevelDataManager adds to.
  static LevelStatsData& Stats() { return DataManager<PDM>::Data().levelStatsData; }

  PM_Info catalog;
  ItemDataList itemList;
  std::vector<std::unique_ptr<ItemData>> items;
  LevelDataManager* ldm = nullptr;
};

CardInfo MakeCard(CardID id, float value) {
  CardInfo card;
  af::test::SetRecordField(card, "_cardID", id);
  af::test::SetRecordField(card, "_value", value);
  return card;
}

// SetUp alone is enough for the instance to be registered; Init has not run here.
TEST_F(LevelDataManagerTest, IsTheSceneSingleton) {
  EXPECT_EQ(LevelDataManager::Instance(), ldm);
}

// The chance of level 1 is never given by a perk: it is what the other two leave, as in 1 - 0.2 -
// 0.05 = 0.75. A row's savedLevel decides which of its perks count.
TEST_F(LevelDataManagerTest, MaxLevelAndChancesFromTheActivePerks) {
  struct Case {
    const char* what;
    std::vector<Perk> perks;
    int savedLevel;
    int maxLevel;
    float c1, c2, c3;
  };
  // In the fourth row the saved level 3 activates the perk that requires 3 but not the one that
  // requires 4. In the last row all perks are active: 0.15 + 0.15 = 0.3 for level 2, two extra
  // maximum levels give 2 + 2 = 4, and add_damage affects neither.
  const Case cases[] = {
      {"no perks", {}, 5, kBaseMaxLevel, 1, 0, 0},
      {"level 2 and 3 chances",
       {{ItemPerkType::spawn_level_2_chance, 1, 0.2f},
        {ItemPerkType::spawn_level_3_chance, 2, 0.05f}},
       2,
       kBaseMaxLevel,
       0.75f,
       0.2f,
       0.05f},
      {"every perk above the saved level",
       {{ItemPerkType::spawn_level_2_chance, 1, 0.2f}, {ItemPerkType::addMaxLevel, 2}},
       0,
       kBaseMaxLevel,
       1,
       0,
       0},
      {"a perk applies from its required level on",
       {{ItemPerkType::addMaxLevel, 3}, {ItemPerkType::spawn_level_2_chance, 4, 0.3f}},
       3,
       kBaseMaxLevel + 1,
       1,
       0,
       0},
      {"chances and max levels add up",
       {{ItemPerkType::spawn_level_2_chance, 0, 0.15f},
        {ItemPerkType::addMaxLevel, 1},
        {ItemPerkType::spawn_level_2_chance, 2, 0.15f},
        {ItemPerkType::addMaxLevel, 3},
        {ItemPerkType::add_damage, 0, 0.5f}},
       6,
       kBaseMaxLevel + 2,
       0.7f,
       0.3f,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The owned items and the list of pointers to them are emptied together, so the list keeps no
    // pointer to a deleted item and each row starts with one axe.
    items.clear();
    itemList.itemDatas.clear();
    const ItemData& axe = AddItem(ItemID::axe, c.perks);
    // Has to come before Init, which compares it with the required levels.
    SetSavedLevel(ItemID::axe, c.savedLevel);
    ldm->Init();
    ASSERT_EQ(ldm->itemLevelInfo.size(), 1u);
    const ItemLevelInfo& info = ldm->itemLevelInfo[0];
    EXPECT_EQ(info.itemID, ItemID::axe);
    EXPECT_EQ(info.maxLevel, c.maxLevel);
    // The stored entry and the lookup by item must agree.
    EXPECT_EQ(ldm->GetItemMaxLevel(axe), c.maxLevel);
    EXPECT_NEAR(info.chance_level_1, c.c1, 1e-6);
    EXPECT_NEAR(info.chance_level_2, c.c2, 1e-6);
    EXPECT_NEAR(info.chance_level_3, c.c3, 1e-6);
  }
}

// Calling Init twice shows that entries are rebuilt and not appended. The space item is skipped,
// so indexes in itemLevelInfo do not match those of the item list: the saw is second there and
// first here. The glock's perk requires 0 and is therefore active at an untouched saved level.
TEST_F(LevelDataManagerTest, OneEntryPerNonSpaceItemInListOrderRebuiltByInit) {
  const ItemData& space = AddItem(ItemID::space_2_1, {}, true);
  AddItem(ItemID::saw, {});
  AddItem(ItemID::glock, {{ItemPerkType::addMaxLevel, 0}});
  ldm->Init();
  ldm->Init();
  ASSERT_EQ(ldm->itemLevelInfo.size(), 2u);
  EXPECT_EQ(ldm->itemLevelInfo[0].itemID, ItemID::saw);
  EXPECT_EQ(ldm->itemLevelInfo[1].itemID, ItemID::glock);
  EXPECT_EQ(ldm->itemLevelInfo[1].maxLevel, kBaseMaxLevel + 1);
  // Without an entry both lookups fall back to 0 instead of failing.
  EXPECT_EQ(ldm->GetItemMaxLevel(space), 0);
  EXPECT_EQ(ldm->GetNewItemLevel(space), 0);
}

// Levels are returned from 0, so 0, 1 and 2 stand for the chances of level 1, 2 and 3.
TEST_F(LevelDataManagerTest, NewItemLevelsFollowTheChances) {
  const ItemData& axe = AddItem(ItemID::axe, {{ItemPerkType::spawn_level_2_chance, 0, 0.2f},
                                              {ItemPerkType::spawn_level_3_chance, 0, 0.05f}});
  const ItemData& saw = AddItem(ItemID::saw, {{ItemPerkType::spawn_level_2_chance, 1, 0.5f}});
  ldm->Init();
  constexpr int kDraws = 20000;
  int counts[3] = {};
  for (int i = 0; i < kDraws; ++i) {
    const int level = ldm->GetNewItemLevel(axe);
    // Both bounds are checked before the value is used as an index into the three counters.
    ASSERT_GE(level, 0);
    ASSERT_LE(level, 2);
    ++counts[level];
    // The saw's only perk is above its saved level 0: always level 1.
    ASSERT_EQ(ldm->GetNewItemLevel(saw), 0);
  }
  // The draws are random, so the shares are compared with a margin. For 20000 draws at 0.75 the
  // standard deviation is about 0.003, and 0.015 is almost five times that. Fewer draws would need
  // wider margins.
  EXPECT_NEAR(counts[0] / double(kDraws), 0.75, 0.015);
  EXPECT_NEAR(counts[1] / double(kDraws), 0.2, 0.015);
  EXPECT_NEAR(counts[2] / double(kDraws), 0.05, 0.01);

  // Not in the catalog, so no level info: level 1.
  ItemData stranger;
  stranger.itemID = ItemID::uzi;
  EXPECT_EQ(ldm->GetNewItemLevel(stranger), 0);
}

// The perk only opens a card that already has an entry in the save, which is why a closed one is
// put there first. Saved level 1 is below the required 2 and leaves it closed; exactly 2 opens it.
TEST_F(LevelDataManagerTest, ACardPerkOpensItsCardOnceTheItemReachesItsLevel) {
  const CardInfo pellets = MakeCard(CardID::shotgun_pellet_count, 0);
  // Held by reference so that the checks see what Init changed in the record.
  auto& cards = DataManager<PDM>::Data().cardInfoSaveDatas;
  cards = {{CardID::shotgun_pellet_count, false}};
  AddItem(ItemID::shotgun, {{ItemPerkType::add_cardInfo, 2, 0, &pellets}});
  SetSavedLevel(ItemID::shotgun, 1);
  ldm->Init();
  EXPECT_FALSE(cards[0].opened);
  SetSavedLevel(ItemID::shotgun, 2);
  ldm->Init();
  EXPECT_TRUE(cards[0].opened);
}

// Each row names the fields that an item's perks feed, as pointers to members. A null entry means
// the perk is given to the item but must change nothing, which the comparison of the whole
// structure would reveal.
TEST_F(LevelDataManagerTest, UpgradePerksGoToTheirBonusFields) {
  using F = float LevelStatsData::*;
  struct Case {
    ItemID upgrade;
    F damage, size, speed;  // where add_damage, add_size, add_speed go; null: ignored
  };
  // Where a perk lands depends on the item: the drill's speed perk goes to bonusDrillSize and its
  // size perk is ignored, while the pig's size perk raises its reward.
  const Case cases[] = {
      {ItemID::granade, &LevelStatsData::bonusGrenadeDamage, &LevelStatsData::bonusGrenadeSize,
       nullptr},
      {ItemID::dynamite, &LevelStatsData::bonusDynamiteDamage, nullptr, nullptr},
      {ItemID::dagger, &LevelStatsData::bonusDaggerDamage, nullptr, nullptr},
      {ItemID::axe, &LevelStatsData::bonusAxeDamage, &LevelStatsData::bonusAxeSize, nullptr},
      {ItemID::drill, &LevelStatsData::bonusDrillDamage, nullptr, &LevelStatsData::bonusDrillSize},
      {ItemID::saw, &LevelStatsData::bonusSawDamage, nullptr, &LevelStatsData::bonusSawSpeed},
      {ItemID::pig, nullptr, &LevelStatsData::bonusPigReward, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.upgrade));
    items.clear();
    itemList.itemDatas.clear();
    // At saved level 2 the damage perks requiring 1 and 2 add up to 0.5 + 1.0 = 1.5, and the one
    // requiring 9 stays out. Clip count and reloading speed have no bonus field in any row.
    AddItem(c.upgrade, {{ItemPerkType::add_damage, 1, 0.5f},
                        {ItemPerkType::add_size, 1, 0.25f},
                        {ItemPerkType::add_speed, 1, 0.125f},
                        {ItemPerkType::add_damage, 2, 1.0f},
                        {ItemPerkType::add_damage, 9, 100.0f},  // not reached
                        {ItemPerkType::add_clip_count, 1, 7.0f},
                        {ItemPerkType::add_reloadingSpeed, 1, 7.0f}});
    SetSavedLevel(c.upgrade, 2);
    // Stale bonuses of an earlier Init are replaced, and the card fields are not touched.
    Stats() = LevelStatsData{};
    Stats().axeDamage = 3.0f;
    // The 40 is there to be overwritten: the result has to be 1.5, not 41.5.
    if (c.damage) Stats().*c.damage = 40.0f;
    if (c.size) Stats().*c.size = 40.0f;
    // Built from zero, apart from the card field. The values are sums of powers of two and exact
    // as floats, so the structures can be compared for equality.
    LevelStatsData expected{};
    expected.axeDamage = 3.0f;
    if (c.damage) expected.*c.damage += 1.5f;
    if (c.size) expected.*c.size += 0.25f;
    if (c.speed) expected.*c.speed += 0.125f;
    ldm->Init();
    EXPECT_EQ(Stats(), expected);
    ldm->Init();
    EXPECT_EQ(Stats(), expected) << "a second Init gives the same bonuses";
  }
}

// A row states the expected change as a function on an empty structure. Comparing complete
// structures then checks both the field that changes and all those that must not.
TEST_F(LevelDataManagerTest, EveryCardChangesItsFieldOnly) {
  using S = LevelStatsData;
  struct Case {
    CardID card;
    float value;
    std::function<void(S&)> change;
  };
  // Clip counts are whole numbers, so the card value is rounded: 1.5 and 2.5 both become 2, 0.6
  // becomes 1 and 3.5 becomes 4. Cards that switch something on ignore their value, hence the 0.
  // An axe speed card raises the axe's damage by the same amount.
  const Case cases[] = {
      {CardID::none, 1.0f, [](S&) {}},
      {CardID::bulletDamage, 0.25f, [](S& s) { s.damage = 0.25f; }},
      {CardID::doubleShootChance, 0.1f, [](S& s) { s.doubleShootChance = 0.1f; }},
      {CardID::clipTime, 0.5f, [](S& s) { s.clipTime = 0.5f; }},
      {CardID::grenadeSize, 0.3f, [](S& s) { s.grenadeSize = 0.3f; }},
      {CardID::grenadeDamage, 0.4f, [](S& s) { s.grenadeDamage = 0.4f; }},
      {CardID::drillSize, 0.2f, [](S& s) { s.drillSize = 0.2f; }},
      {CardID::drillDamage, 0.6f, [](S& s) { s.drillDamage = 0.6f; }},
      {CardID::axeRadius, 0.15f, [](S& s) { s.axeRadius = 0.15f; }},
      {CardID::axeSpeed, 0.1f,
       [](S& s) {
         s.axeSpeed = 0.1f;
         s.axeDamage = 0.1f;
       }},
      {CardID::axeDamage, 0.2f, [](S& s) { s.axeDamage = 0.2f; }},
      {CardID::glockClipCount, 1.5f, [](S& s) { s.glockClipCount = 2; }},
      {CardID::glockDamage, 0.3f, [](S& s) { s.glockDamage = 0.3f; }},
      {CardID::machinegunClipCount, 2.5f, [](S& s) { s.machinegunClipCount = 2; }},
      {CardID::machinegunDamage, 0.35f, [](S& s) { s.machinegunDamage = 0.35f; }},
      {CardID::shotgunClipCount, 0.6f, [](S& s) { s.shotgunClipCount = 1; }},
      {CardID::shotgunDamage, 0.45f, [](S& s) { s.shotgunDamage = 0.45f; }},
      {CardID::glock_throw_two_granade, 0, [](S& s) { s.glock_throws_double_grenade = true; }},
      {CardID::shotgun_pellet_count, 0, [](S& s) { s.shotgun_double_pellet = true; }},
      {CardID::machinegun_enemy_damage, 0, [](S& s) { s.machinegun_enemy_damage = true; }},
      {CardID::uzi_chest_damage, 0, [](S& s) { s.uzi_chest_damage = true; }},
      {CardID::uziDamage, 0.55f, [](S& s) { s.uziDamage = 0.55f; }},
      {CardID::uziClipCount, 3.5f, [](S& s) { s.uziClipCount = 4; }},
      {CardID::dagger_damage, 0.65f, [](S& s) { s.daggerDamage = 0.65f; }},
      {CardID::saw_speed, 0.7f, [](S& s) { s.sawSpeed = 0.7f; }},
      {CardID::saw_damage, 0.75f, [](S& s) { s.sawDamage = 0.75f; }},
      {CardID::dynamite_damage, 0.8f, [](S& s) { s.dynamiteDamage = 0.8f; }},
      // Act on the game, not on the statistics.
      {CardID::heal, 50.0f, [](S&) {}},
      {CardID::space_1x1, 0, [](S&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.card));
    // Cards accumulate, so without the reset each row would also contain the changes of the rows
    // before it.
    Stats() = S{};
    S expected{};
    c.change(expected);
    ldm->AddCard(MakeCard(c.card, c.value));
    EXPECT_EQ(Stats(), expected);
  }
}

// Repeated cards add to the field instead of replacing it, for the linked axe damage as well.
TEST_F(LevelDataManagerTest, TakingACardAgainAddsItsValueAgain) {
  const CardInfo axeSpeed = MakeCard(CardID::axeSpeed, 0.1f);
  ldm->AddCard(axeSpeed);
  ldm->AddCard(axeSpeed);
  EXPECT_FLOAT_EQ(Stats().axeSpeed, 0.2f);
  EXPECT_FLOAT_EQ(Stats().axeDamage, 0.2f);

  // Clip counts round halves to even.
  ldm->AddCard(MakeCard(CardID::glockClipCount, 2.5f));
  EXPECT_EQ(Stats().glockClipCount, 2);
  // Each card is rounded on its own before it is added: 2.5 gave 2, 3.5 gives 4, together 6.
  ldm->AddCard(MakeCard(CardID::glockClipCount, 3.5f));
  EXPECT_EQ(Stats().glockClipCount, 6);
}

// Once the start button was pressed, a space card is not placed at once but appended to newItems
// as a level 0 item. The glock put there beforehand shows that waiting items keep their place in
// front.
TEST_F(LevelDataManagerTest, ASpaceCardAfterTheStartWaitsForTheNextBackpackPhase) {
  auto* gm = Make("GameManager")->AddComponent<GameManager>();
  // Connects the manager to the level flow before the card is taken, since this card acts on the
  // game and not on the statistics.
  WireLevelFlow(*gm);
  gm->startButtonPressed = true;
  auto& newItems = DataManager<PDM>::Data().newItems;
  newItems = {{ItemID::glock, 1}};
  ldm->AddCard(MakeCard(CardID::space_1x1, 0));
  const std::vector<DataManagement::LevelItemSaveData> expected{{ItemID::glock, 1},
                                                                {ItemID::space_1_1, 0}};
  EXPECT_EQ(newItems, expected);
  EXPECT_EQ(Stats(), LevelStatsData{});
}

}  // namespace
