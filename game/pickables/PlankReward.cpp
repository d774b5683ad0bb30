/*
 * Draws one reward from the plank's number, the state of the backpack grid and the offer pool; a
 * missing offer manager leads to an empty item instead of a failure.
 */
#include "game/pickables/PlankReward.h"

#include "engine/core/Random.h"
#include "game/backpack/GridController.h"
#include "game/backpack/NewItemsManager.h"
#include "game/content/ItemData.h"

PickableReward PlankChestReward(int saveNum) {
  NewItemsManager* offers = NewItemsManager::Instance();
  const GridController* grid = GridController::Instance();
  PickableReward reward;
  // With no grid in the scene the item branch runs, just as for a full backpack.
  if (grid && grid->CheckIfGridHasFreeSpace()) {
    reward.pickableRewardType = PickableRewardType::space;
    const SpaceItemRarity rarity =
        saveNum % 2 == 0 ? SpaceItemRarity::level_2 : SpaceItemRarity::level_3;
    reward.itemSaveData = {offers ? offers->GetSpaceItem(rarity) : ItemID::none, 0};
  } else {
    reward.pickableRewardType = PickableRewardType::item;
    if (offers && !offers->availableItemsList.empty()) {
      const int n = static_cast<int>(offers->availableItemsList.size());
      // A null pool entry leaves itemSaveData as PickableReward sets it up.
      if (const ItemData* data = offers->availableItemsList[af::Random::Range(0, n)])
        reward.itemSaveData = {data->itemID, 2};
    }
  }
  return reward;
}
