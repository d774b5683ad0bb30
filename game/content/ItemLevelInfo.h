#pragma once
// Run-time records built from the catalog: an item's merge limit and offer chances, and the
// state of one weapon.
#include <vector>

#include "game/content/ItemID.h"
#include "game/content/WeaponInfo.h"

struct ItemLevelInfo {
  ItemID itemID = ItemID::none;
  int maxLevel = 0;
  float chance_level_1 = 0.0f;  // chances that a new copy is offered at level 1, 2 or 3
  float chance_level_2 = 0.0f;
  float chance_level_3 = 0.0f;

  ItemLevelInfo(ItemID itemID, int maxLevel, float chance1, float chance2, float chance3)
      : itemID(itemID),
        maxLevel(maxLevel),
        chance_level_1(chance1),
        chance_level_2(chance2),
        chance_level_3(chance3) {}
};

struct WeaponStats {
  ItemID itemID = ItemID::none;
  int level = 0;
  WeaponStats(ItemID itemID, int level) : itemID(itemID), level(level) {}
};

struct WeaponData {
  const WeaponInfo* weaponInfo = nullptr;
  int level = 0;
  std::vector<WeaponStats> weaponStats;
};
