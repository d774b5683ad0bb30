#pragma once
// Turns the player's permanent item upgrades into the numbers of the current run (merge
// limits, offer chances, upgrade bonuses) and applies the level-up cards the player takes.
#include <functional>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/content/ItemLevelInfo.h"

class CardInfo;
class ItemData;
class PM_Info;

class LevelDataManager : public af::Singleton<LevelDataManager> {
 public:
  // One entry per non-space item of the catalog, rebuilt by every Init; never saved.
  std::vector<ItemLevelInfo> itemLevelInfo;

  void Init();
  void CheckItemsMaxLevels();
  // Every bonus field is reset before the perks are added, so a second Init in the same run
  // gives the same bonuses.
  void CheckUpgradesPerks();

  // 0 for a space item.
  int GetItemMaxLevel(const ItemData& itemData) const;
  // 0, 1 or 2 (item level 1, 2 or 3); 0 for a space item or an item without level info.
  int GetNewItemLevel(const ItemData& itemData) const;
  const ItemLevelInfo* GetItemLevelInfo(ItemID itemID) const;

  void AddCard(const CardInfo& cardInfo);
  // What a card does outside the run's numbers, to pieces above the world: the axes take
  // their new radius, speed and damage; a heal card heals the character. Set by the scene.
  std::function<void()> checkAxes;
  std::function<void(float)> healCharacter;

  // A gun's arsenal perks unlocked at the saved level: the damage bonus (a fraction on top of
  // the gun's damage) and the extra clips (each perk's value rounded half to even).
  struct GunPerks {
    float damage = 0.0f;
    int clips = 0;
  };
  static GunPerks GunPerksAt(const ItemData& item, int savedLevel);
  // The same at the item's level in the player record.
  static GunPerks GunPerksOf(const ItemData& item);

 private:
  static const PM_Info* Catalog();
  void AddSpaceItem();
  void CheckAxes();
};
