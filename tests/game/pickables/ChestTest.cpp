// Chests on the real level scene: how the level record's chests are made, what each reward
// pays and when, the space reward's refusals, the saved fractions a resumed level finds, the
// big chest's guards and the chest chained to a plank.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/backpack/GridController.h"
#include "game/backpack/NewItemsManager.h"
#include "game/content/ItemData.h"
#include "game/content/LevelInfo.h"
#include "game/content/PM.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/enemies/EnemyEgg.h"
#include "game/enemies/EnemyManager.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/pickables/Pickable.h"
#include "game/pickables/PickableFly.h"
#include "game/pickables/PickablesManager.h"
#include "game/templates/WorldTemplates.h"
#include "game/world/HP_Bar.h"
#include "game/world/LevelController.h"
#include "game/world/Plank.h"
#include "game/world/RockChunk.h"
#include "game/world/RockChunkManager.h"
#include "tests/support/LevelFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::LevelItemSaveData;
using DataManagement::PDM;

// The accessors look up the record and the manager at every call, so they still work after
// RestartApp, when pointers and references taken earlier must not be used.
class ChestTest : public af::test::LevelFixture {
 protected:
  PDM& Record() { return DataManager<PDM>::Data(); }
  PickablesManager& Manager() { return *PickablesManager::Instance(); }

  // A level in progress on `level` (nothing wiped at the start).
  void StartOnLevel(int level) {
    Record().level = level;
    Record().levelStarted = true;
    StartToLevel();
  }
  std::vector<Pickable*> Chests() {
    std::vector<Pickable*> out;
    // Empty and dead entries are passed over, so an opened chest is missing from the result even
    // while its object is still fading out.
    for (const auto& p : Manager().pickables)
      if (p && !p->isDead()) out.push_back(p.get());
    return out;
  }
  // The number is the chest's index in the level's item list, which is also its index in
  // levelItemsHP. Null means that no living chest has it.
  Pickable* ChestAt(int saveDataNum) {
    for (Pickable* p : Chests())
      if (p->saveDataNum == saveDataNum) return p;
    return nullptr;
  }
  // An ordinary chest with this reward, made as the manager makes them but kept out of its list.
  Pickable* MakeChest(PickableRewardType type, LevelItemSaveData item = {}, float maxHP = 100.0f) {
    // The reward and hit points are filled in before the chest starts. Starting it is left to the
    // caller, because Init_ may refuse the chest and destroy it.
    af::GameObject* go = af::Instantiate("Pickable", nullptr, af::Vec3(0.0f, -2.0f, 0.0f));
    Pickable* chest = go->GetComponent<Pickable>();
    chest->pickableReward.pickableRewardType = type;
    chest->pickableReward.itemSaveData = item;
    chest->MaxHP = maxHP;
    return chest;
  }
  bool RewardsInFlight() {
    // Finds a reward from whichever chest, so a test has to let one land before it can draw
    // conclusions about the next.
    return af::Runtime::Current().FindFirstActive<PickableFly>() != nullptr;
  }
  // Tests the condition before each step, so one that already holds returns 0 without moving the
  // game. When the budget runs out it is not tested again, and the result is the budget itself;
  // callers therefore check the condition once more afterwards.
  int StepUntil(const std::function<bool()>& done, int budget) {
    for (int i = 0; i < budget; ++i) {
      if (done()) return i;
      Step();
    }
    return budget;
  }
  // Every grid cell opened but `keep` (x, y): the backpack has no room left, or just that.
  void OpenGridBut(std::vector<std::pair<int, int>> keep = {}) {
    // SetBlock gets true for the addresses in `keep` and false for the rest. A blocked cell is
    // room to grow, so an empty `keep` leaves the grid with no free space.
    for (GridCell* c : GridController::Instance()->gridCells)
      c->SetBlock(std::find(keep.begin(), keep.end(), std::pair{c->adress.x, c->adress.y}) !=
                  keep.end());
  }
  int Spawned(PickableRewardType k) { return Manager().spawned[static_cast<int>(k)]; }
  int Collected(PickableRewardType k) { return Manager().collected[static_cast<int>(k)]; }
};

TEST_F(ChestTest, TheLevelRecordsChestsComeWithTheirKindHitPointsRewardAndRoom) {
  StartOnLevel(2);
  const LevelInfo& level = *LevelController::Instance()->levelInfo;
  const LevelController& lc = *LevelController::Instance();
  // One stored fraction per level entry, eggs and snakes included, which is what lets an entry's
  // index serve as saveDataNum.
  ASSERT_EQ(Record().levelItemsHP.size(), level.levelItemDatas.size());
  const std::vector<Pickable*> chests = Chests();
  // The deepest chest lies in a band far below the view: switched off.
  const Pickable* deepest = *std::min_element(chests.begin(), chests.end(), [](auto* a, auto* b) {
    // Depth runs towards negative y, so the smallest y is the deepest.
    return a->transform().position().y < b->transform().position().y;
  });
  EXPECT_FALSE(deepest->gameObject().activeInHierarchy());
  // Every band shown, so the rocks around each chest can be counted.
  RockChunkManager::Instance()->BottomBorder->localPosition.y = -1000.0f;
  // Applies the border just moved without waiting for a frame, so the deepest chest is active by
  // the next line.
  RockChunkManager::Instance()->CheckChunks(false);
  EXPECT_TRUE(deepest->gameObject().activeInHierarchy());
  int expected = 0;
  for (size_t i = 0; i < level.levelItemDatas.size(); ++i) {
    const LevelItemData& e = level.levelItemDatas[i];
    // These entries produce no chest, yet they still use up an index: i goes on counting them
    // while `expected` does not.
    if (e.itemType == LevelItemType::enemy_egg || e.itemType == LevelItemType::enemy_snake)
      continue;
    ++expected;
    const Pickable* c = ChestAt(static_cast<int>(i));
    ASSERT_NE(c, nullptr) << "entry " << i;
    EXPECT_EQ(c->levelItemType, e.itemType);
    EXPECT_FLOAT_EQ(c->GetMaxHP(), lc.GetChestHP(e.position.y));
    EXPECT_FLOAT_EQ(c->currentHP(), c->GetMaxHP());
    EXPECT_EQ(c->pickableReward.pickableRewardType, e.pickableRewardType);
    EXPECT_NEAR(c->transform().position().y, e.position.y, 1e-4f);
    // Chests and eggs are held by the chunk of their depth.
    const af::Transform* axis = c->transform().parent();
    // The chunk is two levels up, with an axis in between, so both parents are checked before they
    // are followed.
    ASSERT_NE(axis, nullptr);
    ASSERT_NE(axis->parent(), nullptr);
    EXPECT_NE(axis->parent()->gameObject().GetComponent<RockChunk>(), nullptr) << "entry " << i;
    // An ordinary chest sits in a hollow; a secret one stays buried.
    const size_t rocksAround =
        af::Physics::OverlapSphere(c->transform().position(), 0.4f, 1u << kRockLayer).size();
    // The query counts colliders on the rock layer within 0.4 of the chest's centre, so the
    // chest's own collider does not disturb the zero expected for an ordinary one.
    if (e.itemType == LevelItemType::pickable_chest_secret)
      EXPECT_GT(rocksAround, 0u) << "entry " << i;
    else
      EXPECT_EQ(rocksAround, 0u) << "entry " << i;
    if (e.pickableRewardType == PickableRewardType::item) {
      EXPECT_EQ(c->pickableReward.itemSaveData.itemLevel, 1);
      const auto& pool = NewItemsManager::Instance()->availableItemsList;
      EXPECT_TRUE(std::any_of(pool.begin(), pool.end(), [&](const ItemData* d) {
        return d->itemID == c->pickableReward.itemSaveData.itemID;
      }));
    }
  }
  // The loop showed that no entry lacks its chest; equal totals show that there is no chest beyond
  // them.
  EXPECT_EQ(static_cast<int>(chests.size()), expected);
  for (EnemyEgg* egg : EnemyManager::Instance()->enemyEggs)
    EXPECT_NE(egg->transform().parent()->parent()->gameObject().GetComponent<RockChunk>(), nullptr);
}

TEST_F(ChestTest, ItemChestsOfACustomLevelGiveItsPackInOrderAndSpaceChestsAFirstSpaceItem) {
  StartToLevel();  // a new player's first level
  const LevelInfo& level = *LevelController::Instance()->levelInfo;
  ASSERT_TRUE(level.customItems);
  // Counts item chests alone, so the pack advances apart from i: with entries coins, item, item
  // the two items would take pack places 0 and 1.
  size_t k = 0;
  for (size_t i = 0; i < level.levelItemDatas.size(); ++i) {
    const LevelItemData& e = level.levelItemDatas[i];
    const Pickable* c = ChestAt(static_cast<int>(i));
    if (e.pickableRewardType == PickableRewardType::item) {
      ASSERT_NE(c, nullptr);
      ASSERT_LT(k, level.pickableItemsPack.size());
      EXPECT_EQ(c->pickableReward.itemSaveData.itemID, level.pickableItemsPack[k]->itemID);
      EXPECT_GE(c->pickableReward.itemSaveData.itemLevel, 0);
      EXPECT_LE(c->pickableReward.itemSaveData.itemLevel, 1);
      ++k;
    } else if (e.pickableRewardType == PickableRewardType::space) {
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->pickableReward.itemSaveData, (LevelItemSaveData{ItemID::space_1_1, 0}));
    }
  }
  // Without at least one item chest the checks on the pack would pass without having run.
  EXPECT_GT(k, 0u);
}

TEST_F(ChestTest, EachRewardPaysWhenItArrivesAndNotBefore) {
  StartOnLevel(2);
  struct Case {
    PickableRewardType type;
    LevelItemSaveData item;
    FX_InfoTextType info;
  } cases[] = {
      {PickableRewardType::coins, {}, FX_InfoTextType::rewardCoins},
      {PickableRewardType::gem, {}, FX_InfoTextType::gem},
      {PickableRewardType::item, {ItemID::saw, 1}, FX_InfoTextType::newItem},
      {PickableRewardType::space, {ItemID::space_1_1, 0}, FX_InfoTextType::newItem},
      {PickableRewardType::life, {}, FX_InfoTextType::life},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(af::content::EnumName(c.type));
    PDM& d = Record();
    // Copied as numbers because d refers to the live record, which the payment changes. The cases
    // share that record, so the checks are on differences and not on totals.
    const int coins = d.coins, gems = d.gems;
    const size_t offers = d.newItems.size();
    const int reroll = NewItemsManager::Instance()->GetRerollCost();
    Pickable* chest = MakeChest(c.type, c.item);
    ASSERT_TRUE(chest->Init_(1.0f));
    // The result carries 100 for this hit of 40 as well as for the one that breaks the chest, so
    // the number is not the damage dealt; the flag tells whether the chest broke. After 40 there
    // are 60 points left, and the next 100 overshoots. A hit on the open chest gives an empty
    // result and, as the spawned count of 1 shows, no second reward.
    EXPECT_EQ(chest->GetDamage(40.0f, DamageAnimType::permanentDamage),
              (DamageResult{100.0f, false}));
    EXPECT_EQ(chest->GetDamage(100.0f, DamageAnimType::permanentDamage),
              (DamageResult{100.0f, true}));
    EXPECT_EQ(chest->GetDamage(100.0f, DamageAnimType::permanentDamage), DamageResult{});
    EXPECT_EQ(chest->openedInfoType(), c.info);
    EXPECT_EQ(Spawned(c.type), 1);
    // Shown over the chest first: nothing is paid yet.
    Step(static_cast<int>((PickableFly::kPopTime + PickableFly::kHoverTime) * 60.0f) - 2);
    // The pop and hover times were turned into frames at 60 a second, less two, so this looks at
    // the last moments before the reward can arrive. A total of 0.5 s, for instance, would give 28
    // frames.
    EXPECT_TRUE(RewardsInFlight());
    EXPECT_EQ(d.coins, coins);
    EXPECT_EQ(d.gems, gems);
    EXPECT_EQ(d.newItems.size(), offers);
    EXPECT_EQ(Collected(c.type), 0);
    // Allows 2 s at most for the landing; the assertion that follows tells a landing from a
    // timeout.
    StepUntil([&] { return !RewardsInFlight(); }, 120);
    ASSERT_FALSE(RewardsInFlight());
    EXPECT_EQ(Collected(c.type), 1);
    switch (c.type) {
      case PickableRewardType::coins:
        EXPECT_EQ(chest->openedAmount(), 2 * reroll);
        EXPECT_EQ(d.coins, coins + 2 * reroll);
        // Coins count as in the air until they are credited, so the counter has to be back at zero
        // once they land.
        EXPECT_EQ(UI_CoinManager::Instance()->coins_in_air, 0);
        break;
      case PickableRewardType::gem:
        EXPECT_EQ(d.gems, gems + 30);
        break;
      case PickableRewardType::item:
        ASSERT_EQ(d.newItems.size(), offers + 1);
        EXPECT_EQ(d.newItems.back(), c.item);
        // An item reward also enters newAvailableItems, exactly once. The space case below expects
        // no such entry, although both go into newItems.
        EXPECT_EQ(std::count(d.newAvailableItems.begin(), d.newAvailableItems.end(), ItemID::saw),
                  1);
        break;
      case PickableRewardType::space:
        ASSERT_EQ(d.newItems.size(), offers + 1);
        EXPECT_EQ(d.newItems.back(), c.item);
        EXPECT_EQ(
            std::count(d.newAvailableItems.begin(), d.newAvailableItems.end(), ItemID::space_1_1),
            0);
        break;
      default:
        // Reached by the life reward, which leaves coins, gems and offers in the record as they
        // were.
        EXPECT_EQ(d.coins, coins);
        EXPECT_EQ(d.gems, gems);
        EXPECT_EQ(d.newItems.size(), offers);
    }
    // Cleared so that the next case can again expect counts of exactly 1.
    Manager().spawned = {};
    Manager().collected = {};
  }
  // The opened chest shows its open side, fades and is gone 2.25 s after it broke.
  Pickable* chest = MakeChest(PickableRewardType::gem);
  ASSERT_TRUE(chest->Init_(1.0f));
  // The reference turns false once the object is destroyed, whereas the plain chest pointer would
  // be left dangling.
  const af::Ref<af::GameObject> object(&chest->gameObject());
  chest->GetDamage(1000.0f, DamageAnimType::permanentDamage);
  // Looks on both sides of the 2.25 s: 120 frames are 2 s, and 40 more make about 2.7 s.
  Step(60 * 2);
  EXPECT_TRUE(object);
  Step(40);
  EXPECT_FALSE(object);
}

// A reward in flight when the record is saved (the player quits, or the game loses focus) is
// in the save, and it is credited once: its landing afterwards adds nothing more.
TEST_F(ChestTest, ARewardInFlightIsInEverySaveAndCreditedOnce) {
  StartOnLevel(2);
  struct Case {
    PickableRewardType type;
    LevelItemSaveData item;
  } cases[] = {
      {PickableRewardType::item, {ItemID::saw, 1}},
      {PickableRewardType::space, {ItemID::space_1_1, 0}},
      {PickableRewardType::gem, {}},
      {PickableRewardType::coins, {}},
  };
  const auto count = [](const PDM& d, const LevelItemSaveData& item) {
    // Compares the whole entry, level included, so an item that arrived at the wrong level would
    // not be counted.
    return std::count(d.newItems.begin(), d.newItems.end(), item);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(af::content::EnumName(c.type));
    PDM& d = Record();
    const int gems = d.gems, coins = d.coins;
    const auto offers = count(d, c.item);
    const bool gem = c.type == PickableRewardType::gem, gold = c.type == PickableRewardType::coins;
    const bool item = !gem && !gold;
    const int price = 2 * NewItemsManager::Instance()->GetRerollCost();
    Pickable* chest = MakeChest(c.type, c.item);
    ASSERT_TRUE(chest->Init_(1.0f));
    chest->GetDamage(1000.0f, DamageAnimType::permanentDamage);
    // Ten frames are a sixth of a second, early enough for the reward to be still on its way.
    Step(10);
    ASSERT_TRUE(RewardsInFlight());
    rt->BroadcastFocus(false);  // a save moment, the game goes on
    // A copy of its own, so the landing that follows cannot change what is compared here.
    const PDM saved = DataManager<PDM>::GetData();
    EXPECT_EQ(saved.gems, gems + (gem ? 30 : 0));
    EXPECT_EQ(saved.coins, coins + (gold ? price : 0));
    EXPECT_EQ(count(saved, c.item), offers + (item ? 1 : 0));
    StepUntil([&] { return !RewardsInFlight(); }, 120);
    ASSERT_FALSE(RewardsInFlight());
    // The same total as in the save: a gem reward must end at 30 more, where a second credit at
    // landing would give 60.
    EXPECT_EQ(d.gems, gems + (gem ? 30 : 0)) << "credited once";
    EXPECT_EQ(d.coins, coins + (gold ? price : 0)) << "credited once";
    EXPECT_EQ(count(d, c.item), offers + (item ? 1 : 0)) << "credited once";
    Step();
    // Saves again after the landing, so that a credit added to the save for a flying reward would
    // show if it were still being added.
    DataManager<PDM>::Save();
    EXPECT_EQ(DataManager<PDM>::GetData().coins, d.coins) << "and saved once";
  }
  // Quitting while an item flies: the level resumes with it on offer.
  Pickable* chest = MakeChest(PickableRewardType::item, {ItemID::axe, 0});
  ASSERT_TRUE(chest->Init_(1.0f));
  chest->GetDamage(1000.0f, DamageAnimType::permanentDamage);
  Step(10);
  ASSERT_TRUE(RewardsInFlight());
  // The restart comes before the landing, so the offer has to come from the record that survives
  // it. A count of exactly 1 rules out both a lost and a doubled item.
  RestartApp();
  EXPECT_EQ(count(Record(), {ItemID::axe, 0}), 1);
}

// The catalog as shipped, with some of its lists emptied.
struct WithoutSpaceLists {
  // Passed to Fields as a visitor; Rest takes whatever extra arguments a field comes with. The
  // type test must be `if constexpr`, because clear() would not compile for fields such as plain
  // numbers. Among the item lists, those whose name contains "spaceItemDatas" are emptied.
  template <class T, class... Rest>
  void operator()(const char* name, T& field, Rest&&...) {
    if constexpr (std::is_same_v<T, std::vector<PM_Info::ItemRef>>)
      if (std::string_view(name).find("spaceItemDatas") != std::string_view::npos) field.clear();
  }
};

TEST_F(ChestTest, TheSpaceRewardIsRefusedWithoutRoomAndReplacedWhenItNoLongerFits) {
  StartOnLevel(2);
  PDM& d = Record();
  // Room for a one-cell item only: a two-cell item gives way to one that fits.
  OpenGridBut({{0, 0}});
  // Init_ accepts the chest because some room is left, even though its two-cell item would not fit
  // into the single cell at (0, 0).
  Pickable* chest = MakeChest(PickableRewardType::space, {ItemID::space_2_1, 0});
  ASSERT_TRUE(chest->Init_(1.0f));
  chest->GetDamage(1000.0f, DamageAnimType::permanentDamage);
  EXPECT_EQ(chest->pickableReward.pickableRewardType, PickableRewardType::space);
  EXPECT_EQ(chest->pickableReward.itemSaveData, (LevelItemSaveData{ItemID::space_1_1, 0}));
  StepUntil([&] { return !RewardsInFlight(); }, 120);
  ASSERT_FALSE(d.newItems.empty());
  EXPECT_EQ(d.newItems.back(), (LevelItemSaveData{ItemID::space_1_1, 0}));

  // No space item to give at all: twice the reroll cost in coins.
  PM_Info bare = *PM::Instance()->Data;
  WithoutSpaceLists clear;
  // Works on the local copy, so the lists of the shipped catalog stay filled.
  bare.Fields(clear);
  const PM_Info* shipped = PM::Instance()->Data;
  // Swaps the pointer for this part alone. The shipped catalog must be back before `bare` goes out
  // of scope, or the manager would point at a destroyed object.
  PM::Instance()->Data = &bare;
  const int coins = d.coins;
  chest = MakeChest(PickableRewardType::space, {ItemID::space_2_1, 0});
  ASSERT_TRUE(chest->Init_(1.0f));
  chest->GetDamage(1000.0f, DamageAnimType::permanentDamage);
  EXPECT_EQ(chest->pickableReward.pickableRewardType, PickableRewardType::coins);
  StepUntil([&] { return !RewardsInFlight(); }, 120);
  PM::Instance()->Data = shipped;
  EXPECT_EQ(d.coins, coins + 2 * NewItemsManager::Instance()->GetRerollCost());

  // A grid with every cell open has no room: the chest is not made at all.
  OpenGridBut();
  ASSERT_FALSE(GridController::Instance()->CheckIfGridHasFreeSpace());
  chest = MakeChest(PickableRewardType::space, {ItemID::space_1_1, 0});
  // Taken before Init_, because a refusal destroys the chest at once, without a step in between;
  // the chest pointer is not to be used after that.
  const af::Ref<af::GameObject> refused(&chest->gameObject());
  EXPECT_FALSE(chest->Init_(1.0f));
  EXPECT_FALSE(refused);
  // The same backpack takes other rewards.
  chest = MakeChest(PickableRewardType::gem);
  EXPECT_TRUE(chest->Init_(1.0f));
  EXPECT_FALSE(chest->Init_(1.0f)) << "a chest starts once";
}

TEST_F(ChestTest, HitsAreSavedUntilVictoryAndAResumedLevelFindsChestsAsTheyWere) {
  StartOnLevel(2);
  Pickable* hurt = ChestAt(0);    // coins, ordinary
  Pickable* opened = ChestAt(3);  // gems, secret
  ASSERT_NE(hurt, nullptr);
  ASSERT_NE(opened, nullptr);
  ASSERT_TRUE(hurt->rb->isKinematic());
  hurt->GetDamage(hurt->GetMaxHP() * 0.5f, DamageAnimType::permanentDamage);
  // The record keeps a fraction of the maximum and not the points themselves, so half the hit
  // points gone is stored as 0.5.
  EXPECT_FLOAT_EQ(Record().levelItemsHP[0], 0.5f);
  EXPECT_TRUE(hurt->_HP_Bar->axis->activeSelf());
  EXPECT_FALSE(hurt->rb->isKinematic()) << "a hit ordinary chest drops";
  opened->GetDamage(opened->GetMaxHP() * 0.25f, DamageAnimType::permanentDamage);
  EXPECT_TRUE(opened->rb->isKinematic()) << "a secret chest stays in its rock";
  opened->GetDamage(opened->GetMaxHP(), DamageAnimType::permanentDamage);
  // A quarter and then the full maximum add up to 1.25 times the hit points; the stored value
  // stops at 0 and does not go to -0.25.
  EXPECT_FLOAT_EQ(Record().levelItemsHP[3], 0.0f);
  StepUntil([&] { return !RewardsInFlight(); }, 120);

  RestartApp();
  StartToLevel();
  EXPECT_EQ(Chests().size(), 3u);
  EXPECT_EQ(ChestAt(3), nullptr) << "an opened chest does not come back";
  Pickable* again = ChestAt(0);
  ASSERT_NE(again, nullptr);
  // The stored 0.5 is multiplied by the maximum again when the level is rebuilt, and the bar is
  // shown from the start because the chest is already damaged.
  EXPECT_FLOAT_EQ(again->currentHP(), 0.5f * again->GetMaxHP());
  EXPECT_TRUE(again->_HP_Bar->axis->activeSelf());

  // Once the level is won, hits change nothing stored.
  GameManager::Instance()->victory = true;
  // The hit itself still counts: the chest goes from half to a quarter of its points, while the
  // record stays at 0.5.
  again->GetDamage(again->GetMaxHP() * 0.25f, DamageAnimType::permanentDamage);
  EXPECT_FLOAT_EQ(again->currentHP(), 0.25f * again->GetMaxHP());
  EXPECT_FLOAT_EQ(Record().levelItemsHP[0], 0.5f);
}

TEST_F(ChestTest, TheBigChestWaitsForItsGuardsThenOpensAndWinsTheLevel) {
  StartOnLevel(3);
  Pickable* big = nullptr;
  for (Pickable* p : Chests())
    if (p->levelItemType == LevelItemType::pickable_chest_big) big = p;
  ASSERT_NE(big, nullptr);
  EnemyManager& enemies = *EnemyManager::Instance();
  // A copy, since RemoveChestEnemy takes entries out of the manager's own list, which could not be
  // walked at the same time.
  const std::vector<af::GameObject*> guards = enemies.chestEnemies;
  ASSERT_GE(guards.size(), 2u) << "eggs and the boss";
  // Hidden and without a collider while guards remain, so it is opened by the guards' removal and
  // not by hits.
  EXPECT_FALSE(big->_axisTransform->gameObject().activeSelf());
  EXPECT_FALSE(big->sphereCollider->enabled());
  EXPECT_EQ(big->pickableReward.pickableRewardType, PickableRewardType::key);
  const LevelInfo& level = *LevelController::Instance()->levelInfo;
  EXPECT_FLOAT_EQ(big->GetMaxHP(), level.bigChest_HP_multiplier * 1500.0f * level.end_hp);
  // Stops one short of the end: with three guards, 0 and 1 are removed and the last one still
  // keeps the chest shut.
  for (size_t i = 0; i + 1 < guards.size(); ++i) enemies.RemoveChestEnemy(guards[i]);
  EXPECT_FALSE(big->isDead());
  EXPECT_FALSE(GameManager::Instance()->victory);
  // The chest opens and the level is won within this call; no step is needed. The key counts as
  // collected only after its flight.
  enemies.RemoveChestEnemy(guards.back());
  EXPECT_TRUE(big->isDead());
  EXPECT_TRUE(big->_axisTransform->gameObject().activeSelf());
  EXPECT_TRUE(GameManager::Instance()->victory);
  EXPECT_EQ(GameManager::Instance()->outcome(), "victory");
  EXPECT_EQ(big->openedInfoType(), FX_InfoTextType::key);
  EXPECT_EQ(Spawned(PickableRewardType::key), 1);
  EXPECT_EQ(Manager().opened[static_cast<int>(ChestKind::big)], 1);
  StepUntil([&] { return !RewardsInFlight(); }, 120);
  EXPECT_EQ(Collected(PickableRewardType::key), 1);
}

TEST_F(ChestTest, AfterADefeatTheBigChestStaysShut) {
  StartOnLevel(3);
  // The defeat has to come before the guards are removed, since removing the last of them would
  // otherwise win the level.
  GameManager::Instance()->EndLevel_Defeated();
  ASSERT_TRUE(GameManager::Instance()->defeated);
  EnemyManager& enemies = *EnemyManager::Instance();
  const std::vector<af::GameObject*> guards = enemies.chestEnemies;
  for (af::GameObject* g : guards) enemies.RemoveChestEnemy(g);
  for (Pickable* p : Chests())
    if (p->levelItemType == LevelItemType::pickable_chest_big) {
      EXPECT_FALSE(p->isDead());
    }
  EXPECT_FALSE(GameManager::Instance()->victory);
  // The counter also covers a chest that had opened, which Chests would have left out of the loop
  // above.
  EXPECT_EQ(Manager().opened[static_cast<int>(ChestKind::big)], 0);
}

TEST_F(ChestTest, BreakingAPlankOpensItsChainedChestAndThrowsOffTheChains) {
  StartOnLevel(2);
  std::vector<Plank*> planks;
  for (const auto& p : LevelController::Instance()->plankList) planks.push_back(p.get());
  ASSERT_GE(planks.size(), 2u);
  PDM& d = Record();
  const auto& pool = NewItemsManager::Instance()->availableItemsList;
  // The order matters: OpenGridBut is not undone between the cases, so the one that needs room to
  // grow has to come first.
  struct Case {
    Plank* plank;
    bool gridCanGrow;
  } cases[] = {{planks[0], true}, {planks[1], false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plank->saveNum);
    if (!c.gridCanGrow) OpenGridBut();
    Pickable* chest = c.plank->RewardPickable;
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->inited);
    EXPECT_FALSE(chest->sphereCollider->enabled()) << "only the plank's break opens it";
    EXPECT_FALSE(chest->isDead());
    // Copied because the plank is destroyed 1 s after it breaks, and its own list goes with it.
    const std::vector<af::Rigidbody*> chains = c.plank->rewardChains;
    ASSERT_EQ(chains.size(), 2u);
    std::vector<af::Ref<af::GameObject>> chainObjects;
    for (af::Rigidbody* chain : chains) {
      EXPECT_TRUE(chain->isKinematic());
      chainObjects.emplace_back(&chain->gameObject());
    }
    const af::Ref<af::GameObject> chestObject(&chest->gameObject());
    const size_t offers = d.newItems.size();
    c.plank->GetDamage(1e9f, DamageAnimType::permanentDamage);
    EXPECT_TRUE(chest->isDead());
    // A reference into the chest, still read after the 90 steps below; the chest lasts 2.25 s,
    // which is 135 frames.
    const PickableReward& r = chest->pickableReward;
    const ItemData* given = PM::Instance()->Data->GetItemData(r.itemSaveData.itemID);
    ASSERT_NE(given, nullptr);
    // The plank's break decides the reward by the room in the grid: a space item of level 0 if it
    // can grow, otherwise an item of level 2 from the available pool.
    if (c.gridCanGrow) {
      EXPECT_EQ(r.pickableRewardType, PickableRewardType::space);
      EXPECT_TRUE(given->isSpace);
      EXPECT_EQ(r.itemSaveData.itemLevel, 0);
    } else {
      EXPECT_EQ(r.pickableRewardType, PickableRewardType::item);
      EXPECT_EQ(r.itemSaveData.itemLevel, 2);
      EXPECT_NE(std::find(pool.begin(), pool.end(), given), pool.end());
    }
    for (af::Rigidbody* chain : chains) {
      EXPECT_FALSE(chain->isKinematic());
      // Without a parent the chains can outlast the plank and fall freely, now that they are no
      // longer kinematic.
      EXPECT_EQ(chain->transform().parent(), nullptr);
    }
    Step(90);  // the plank is gone after 1 s; its chest finishes opening
    EXPECT_TRUE(chestObject);
    EXPECT_EQ(d.newItems.size(), offers + 1);
    EXPECT_EQ(d.newItems.back(), r.itemSaveData);
    // Together with the 90 frames before, this makes 210 frames or 3.5 s, past both the chest's
    // 2.25 s and the chains' 3 s.
    Step(60 * 2);
    EXPECT_FALSE(chestObject);
    for (const auto& o : chainObjects) EXPECT_FALSE(o) << "chains are gone 3 s after the break";
  }
  // The counters are not cleared between the cases, so both planks add up here: two chests opened,
  // one paying space and one an item.
  EXPECT_EQ(Manager().opened[static_cast<int>(ChestKind::plank)], 2);
  EXPECT_EQ(Collected(PickableRewardType::space), 1);
  EXPECT_EQ(Collected(PickableRewardType::item), 1);
}

}  // namespace
