#pragma once
// What one chest gives: the kind, and for items and space items which one at which level.
#include "game/content/PickableRewardType.h"
#include "game/persistence/SaveRecords.h"

struct PickableReward {
  PickableRewardType pickableRewardType = PickableRewardType::none;
  DataManagement::LevelItemSaveData itemSaveData;

  PickableReward() = default;
  explicit PickableReward(const DataManagement::LevelItemSaveData& saved) : itemSaveData(saved) {}
};
