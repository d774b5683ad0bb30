#pragma once
// The level scene's backpack, headless: the catalog carrier, the item levels and the backpack
// as the level scene builds it, with helpers that drop items the way a finger does.
#include "game/backpack/GridController.h"
#include "game/backpack/Item.h"
#include "game/backpack/NewItemsManager.h"
#include "game/content/ItemID.h"
#include "game/scenes/Backpack.h"
#include "tests/support/GameFixture.h"

class LevelDataManager;

namespace af::test {

class BackpackFixture : public GameFixture {
 protected:
  void SetUp() override;
  // A new runtime and backpack over the same player record: an app restart.
  void Restart();

  // Initialises the item levels and the grid (from the player record as it stands).
  void InitGrid();
  // A new offer in the row.
  Item* Offer(ItemID id, int level = 0);
  // Picks `item` up, lets it float so its axis point is over cell (x, y), and drops it.
  void Drop(Item* item, int x, int y);
  // Offers `id` and drops it on (x, y); the item placed there afterwards (or null).
  Item* Place(ItemID id, int x, int y, int level = 0);
  Item* At(int x, int y) const;
  const ItemData& Data(ItemID id) const;

  GridController* grid = nullptr;
  NewItemsManager* offers = nullptr;
  LevelDataManager* levels = nullptr;
  Backpack backpack;

 private:
  void Build();
};

}  // namespace af::test
