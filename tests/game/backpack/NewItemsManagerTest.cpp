/*
 * Checks the row of items offered in the backpack: what a level starts with, what rerolls cost and
 * bring, what a sale pays, how the row is laid out, and what the info card writes. The offer
 * tests, apart from the layout one, call Start, which writes the level into the shared saved
 * record and then builds the grid and the offers. They go on through Reroll, AddItem or an item's
 * Sell and read the outcome from the live row and the same record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "game/backpack/GridCell.h"
#include "game/backpack/UI_Inventory.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ItemData.h"
#include "game/content/PM_Info.h"
#include "game/content/WeaponInfo.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "tests/game/backpack/BackpackFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

class OfferTest : public af::test::BackpackFixture {
 protected:
  void SetUp() override {
    BackpackFixture::SetUp();
    coins = UI_CoinManager::Instance();
    record().CheckData();
  }
  // Starts the offer row on level `level` (0 is the first game's custom level).
  void Start(int level) {
    // The level and the opened flags go in first, because the offers that Init makes depend on
    // them. An id without save data gives null and is skipped.
    record().level = level;
    for (ItemID id :
         {record().chosen_weapons_1, record().chosen_weapons_2, record().chosen_upgrade_1,
          record().chosen_upgrade_2, record().chosen_upgrade_3, record().chosen_upgrade_4})
      if (auto* s = record().GetItemSaveData(id)) s->opened = true;
    InitGrid();
    offers->Init();
  }
  // Copies the ids in row order, so a list taken before a reroll stays usable after the row
  // changes.
  std::vector<ItemID> Offered() const {
    std::vector<ItemID> ids;
    for (const Item* i : offers->items) ids.push_back(i->itemData->itemID);
    return ids;
  }
  static PDM& record() { return DataManager<PDM>::Data(); }
  UI_CoinManager* coins = nullptr;
};

TEST_F(OfferTest, TheFirstGameOffersItsStartPackExactly) {
  Start(0);
  const LevelInfo* level = ContentLibrary::Current().catalog()->GetLevelInfo(0);
  ASSERT_TRUE(level && level->customItems);
  std::vector<ItemID> pack;
  for (const auto& r : level->startItemsPack) pack.push_back(r->itemID);
  EXPECT_EQ(Offered(), pack);
  // The opening offer already counts as one, so the first paid reroll moves the number to 2.
  EXPECT_EQ(record().rerollNum, 1);
  for (const Item* i : offers->items) EXPECT_EQ(i->level, 0);
}

TEST_F(OfferTest, ANewlyUnlockedUpgradeIsOfferedWithARandomWeapon) {
  auto* dagger = record().GetItemSaveData(ItemID::dagger);
  ASSERT_NE(dagger, nullptr);
  // Raised before Start, because Init is what picks the offers.
  dagger->newOne = true;
  Start(1);
  const std::vector<ItemID> ids = Offered();
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_EQ(ids[0], ItemID::dagger);
  EXPECT_TRUE(offers->items[1]->itemData->isWeapon);
  for (const Item* i : offers->items) {
    EXPECT_EQ(i->level, 0);
    EXPECT_TRUE(std::find(offers->availableItemsList.begin(), offers->availableItemsList.end(),
                          i->itemData) != offers->availableItemsList.end());
  }
}

TEST_F(OfferTest, RerollsCostDoublingCoinsAndAreRefusedWhenShort) {
  Start(1);
  record().coins = 35;
  // The price doubles with each paid reroll: 35 - 10 = 25, then 25 - 20 = 5. The next costs 40, so
  // 5 coins are too few.
  struct Step {
    int cost, coinsAfter, rerollNum;
  } steps[] = {{10, 25, 2}, {20, 5, 3}};
  for (const Step& s : steps) {
    EXPECT_EQ(offers->GetRerollCost(), s.cost);
    offers->Reroll();
    EXPECT_EQ(record().coins, s.coinsAfter);
    EXPECT_EQ(record().rerollNum, s.rerollNum);
    EXPECT_EQ(offers->items.size(), 3u);
  }
  EXPECT_EQ(offers->GetRerollCost(), 40);
  // A refused reroll must leave coins, count and stored offers untouched, so the stored list is
  // copied by value first.
  const auto before = record().newItems;
  offers->Reroll();
  EXPECT_EQ(record().coins, 5);
  EXPECT_EQ(record().rerollNum, 3);
  EXPECT_EQ(record().newItems, before);
  // After a lost attempt the price starts again.
  record().rerollNum = 1;
  EXPECT_EQ(offers->GetRerollCost(), 10);
}

TEST_F(OfferTest, TheRerollButtonFollowsTheCoins) {
  Start(1);
  // One short of the first price of 10. Writing the record directly bypasses the coin manager, so
  // the button is updated by hand here; AddCoins below needs no such call.
  record().coins = 9;
  offers->UpdateRerollButton();
  ASSERT_NE(backpack.screen, nullptr);
  EXPECT_FALSE(offers->RerollButton->interactable);
  coins->AddCoins(1);  // the counter tells the screen
  EXPECT_TRUE(offers->RerollButton->interactable);
}

TEST_F(OfferTest, PreparedRerollsComeInTheirAuthoredOrderThenRandom) {
  Start(0);
  const LevelInfo* level = ContentLibrary::Current().catalog()->GetLevelInfo(0);
  ASSERT_GE(level->preparedNewItems.size(), 6u);
  record().coins = 1000;
  // Batch 0 must show prepared items 0 to 2 and batch 1 items 3 to 5, hence the six required
  // above.
  for (int batch = 0; batch < 2; ++batch) {
    offers->Reroll();
    // Space items that still fit stay in the row ahead of the new batch.
    const std::vector<ItemID> all = Offered();
    ASSERT_GE(all.size(), 3u);
    const std::vector<ItemID> last3(all.end() - 3, all.end());
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(last3[k], level->preparedNewItems[batch * 3 + k]->itemID) << batch << " " << k;
  }
  offers->Reroll();
  for (const Item* i : offers->items) {
    if (i->itemData->isSpace) continue;
    EXPECT_TRUE(std::find(offers->availableItemsList.begin(), offers->availableItemsList.end(),
                          i->itemData) != offers->availableItemsList.end());
  }
  // Three rerolls of three items make 9; the start pack is not in the count.
  EXPECT_EQ(record().createdNewItemsCount, 9);
}

TEST_F(OfferTest, EveryFifthBatchOffersASpaceItemWhileTheGridCanGrow) {
  Start(1);
  record().coins = 100000;
  record().rerollNum = 4;
  offers->Reroll();  // batch 5
  ASSERT_EQ(offers->items.size(), 3u);
  const ItemData* third = offers->items[2]->itemData;
  EXPECT_TRUE(third->isSpace);
  EXPECT_TRUE(offers->IfSpaceItemFitIntoTheGrid(*third));

  // With no cell left blocked no space item fits, so the tenth batch, otherwise due one, must do
  // without.
  for (GridCell* c : grid->gridCells) c->SetBlock(false);
  record().rerollNum = 9;
  offers->Reroll();  // batch 10, nothing left to open
  for (const Item* i : offers->items) EXPECT_FALSE(i->itemData->isSpace);
}

TEST_F(OfferTest, AnOfferedSpaceItemSurvivesRerollsWhileItFits) {
  Start(1);
  record().coins = 100000;
  offers->AddItem(ItemID::space_2_1, 0);
  offers->Reroll();
  EXPECT_EQ(Offered().front(), ItemID::space_2_1);
  // The kept space item plus three new ones.
  EXPECT_EQ(offers->items.size(), 4u);
  for (GridCell* c : grid->gridCells) c->SetBlock(false);
  offers->Reroll();
  const std::vector<ItemID> after = Offered();
  EXPECT_EQ(std::count(after.begin(), after.end(), ItemID::space_2_1), 0);
}

TEST_F(OfferTest, SellingPaysByLevelAndTheRerollPrice) {
  Start(1);
  // The prices fit a third of the reroll cost, cut to a whole number and then doubled per level:
  // 40 gives 13, and 13 * 4 = 52 at level 2. Multiplying before cutting would give 53.
  struct Case {
    int rerollNum, level, price;
  } cases[] = {{3, 2, 52}, {1, 2, 12}, {0, 2, 4}, {1, 0, 3}};
  for (const Case& c : cases) {
    record().rerollNum = c.rerollNum;
    record().coins = 0;
    Item* item = Offer(ItemID::saw, c.level);
    item->Sell();
    EXPECT_EQ(record().coins, c.price)
        << "cost " << offers->GetRerollCost() << " level " << c.level;
    // Only the pointer's value is compared; the sold item is not read again.
    EXPECT_TRUE(std::find(offers->items.begin(), offers->items.end(), item) == offers->items.end());
  }
}

TEST_F(OfferTest, TheRowIsCentredWithAtMostHalfAUnitBetweenItems) {
  // Half widths plus the gap, 0.5 + 0.5 + 1, put neighbours 2 apart.
  EXPECT_EQ(NewItemsManager::RowCentres({1, 2, 1}, 1.0f), (std::vector<float>{-2.0f, 0.0f, 2.0f}));
  // Wider than the row: they overlap evenly.
  const auto wide = NewItemsManager::RowCentres({3, 3, 3}, 1.0f);
  // Three widths of 3 make 9; overlapping by 0.75 at both joints brings the row down to 7.5, still
  // mirrored round 0.
  EXPECT_FLOAT_EQ(wide[1] - wide[0], 3.0f - 0.75f);
  EXPECT_FLOAT_EQ(wide[0] + wide[2], 0.0f);
  EXPECT_EQ(NewItemsManager::RowCentres({2}, 1.0f), (std::vector<float>{0.0f}));
}

TEST_F(OfferTest, ARestartShowsTheSameOffers) {
  Start(1);
  record().coins = 100;
  offers->Reroll();
  const auto stored = record().newItems;
  // Ids and levels are copied out, because the row is built anew after Restart and its pointers
  // cannot be compared.
  std::vector<std::pair<ItemID, int>> shown;
  for (const Item* i : offers->items) shown.emplace_back(i->itemData->itemID, i->level);
  Restart();
  InitGrid();
  offers->Init();
  std::vector<std::pair<ItemID, int>> again;
  for (const Item* i : offers->items) again.emplace_back(i->itemData->itemID, i->level);
  EXPECT_EQ(again, shown);
  EXPECT_EQ(record().newItems, stored);
}

}  // namespace

namespace {

TEST(InfoCard, TheValueLineFollowsTheNumbers) {
  const PM_Info* c = ContentLibrary::Current().catalog();
  auto value = [&](ItemID id, int level) {
    return UI_Inventory::ValueText(*c->GetItemData(id), level);
  };
  const WeaponInfo& shotgun = *c->GetItemData(ItemID::shotgun)->weaponInfo;
  // Without the 1e-9, a whole result carrying rounding noise, such as 50.0000000001, would be
  // raised to 51.
  const int shotgunDps = static_cast<int>(
      std::ceil(2.0 * shotgun.basicDamage() * 5 / shotgun.basicReloadingTime() - 1e-9));
  // The text must match to the character, including the tags and the space that ends the axe
  // lines. Levels count from 0: the axe has a count of 1 at level 0 and 4 at level 3.
  struct Case {
    ItemID id;
    int level;
    std::string text;
  } cases[] = {
      {ItemID::shotgun, 1,
       "Damage per second: <color=#FFDF75>" + std::to_string(shotgunDps) + "</color>"},
      {ItemID::clip, 1, "Clip count: <color=#FFDF75>+2</color>"},
      {ItemID::extraDamage, 0, "Damage: +<color=#FFDF75>7%</color>"},
      {ItemID::axe, 0, "Damage: <color=#FFDF75>38</color>   Count: <color=#FFDF75>1</color> "},
      {ItemID::axe, 3, "Damage: <color=#FFDF75>154</color>   Count: <color=#FFDF75>4</color> "},
      {ItemID::lifesteal, 2, "Lifesteal: <color=#FFDF75>4 HP </color>"},
      {ItemID::space_1_1, 0, ""},
  };
  for (const Case& k : cases)
    EXPECT_EQ(value(k.id, k.level), k.text) << af::content::EnumName(k.id);
}

}  // namespace
