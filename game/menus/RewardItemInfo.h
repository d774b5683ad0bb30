#pragma once
// One entry of what a reward chest pays out.
#include "game/content/RewardItemType.h"

class ItemData;

struct RewardItemInfo {
  RewardItemType rewardItemType = RewardItemType::none;
  const ItemData* itemData = nullptr;  // only for `weapon`
  int count = 0;

  RewardItemInfo() = default;
  RewardItemInfo(RewardItemType type, const ItemData* itemData, int count)
      : rewardItemType(type), itemData(itemData), count(count) {}
  RewardItemInfo(RewardItemType type, int count) : rewardItemType(type), count(count) {}
};
