#pragma once
// The records saved inside the player record. Each lists its fields once, in declaration
// order, for the save file and the JSON tools.
#include <string>

#include "game/content/CardInfo.h"
#include "game/content/ItemID.h"
#include "game/content/RewardItemType.h"
#include "game/content/TutorialMaskType.h"

namespace DataManagement {

// Lasting state of one non-space item.
struct ItemSaveData {
  static constexpr const char* kStoredTypeName = "DataManagement.ItemSaveData";
  ItemID itemID = ItemID::none;
  bool opened = false;  // unlocked in the arsenal
  bool newOne = false;  // unlocked but not yet taken into a battle
  int itemCount = 0;    // copies collected towards the next upgrade
  int level = 0;        // arsenal upgrade level, 0 for the first

  ItemSaveData() = default;
  ItemSaveData(ItemID itemID, bool opened) : itemID(itemID), opened(opened) {}
  bool operator==(const ItemSaveData&) const = default;

  template <class V>
  void Fields(V& v) {
    v("itemID", itemID);
    v("opened", opened);
    v("newOne", newOne);
    v("itemCount", itemCount);
    v("level", level);
  }
};

// Whether a perk card is unlocked.
struct CardInfoSaveData {
  static constexpr const char* kStoredTypeName = "DataManagement.CardInfoSaveData";
  CardID cardID = CardID::none;
  bool opened = false;

  CardInfoSaveData() = default;
  CardInfoSaveData(CardID cardID, bool opened) : cardID(cardID), opened(opened) {}
  bool operator==(const CardInfoSaveData&) const = default;

  template <class V>
  void Fields(V& v) {
    v("cardID", cardID);
    v("opened", opened);
  }
};

// Never filled; kept so the stored field set stays the same.
struct RewardInfoSaveData {
  static constexpr const char* kStoredTypeName = "DataManagement.RewardInfoSaveData";
  RewardItemType rewardItemType = RewardItemType::none;
  int count = 0;
  ItemID itemID = ItemID::none;

  RewardInfoSaveData() = default;
  RewardInfoSaveData(RewardItemType type, ItemID itemID, int count)
      : rewardItemType(type), count(count), itemID(itemID) {}
  bool operator==(const RewardInfoSaveData&) const = default;

  template <class V>
  void Fields(V& v) {
    v("rewardItemType", rewardItemType);
    v("count", count);
    v("itemID", itemID);
  }
};

// An item placed in the backpack grid.
struct GridData {
  static constexpr const char* kStoredTypeName = "DataManagement.GridData";
  ItemID itemID = ItemID::none;
  int adress_x = 0;  // grid cell of the item's anchor
  int adress_y = 0;
  int level = 0;  // merge level

  GridData() = default;
  GridData(ItemID itemID, int x, int y, int level)
      : itemID(itemID), adress_x(x), adress_y(y), level(level) {}
  bool operator==(const GridData&) const = default;

  template <class V>
  void Fields(V& v) {
    v("itemID", itemID);
    v("adress_x", adress_x);
    v("adress_y", adress_y);
    v("level", level);
  }
};

// The state of one backpack cell.
struct GridCellsData {
  static constexpr const char* kStoredTypeName = "DataManagement.GridCellsData";
  int adress_x = 0;
  int adress_y = 0;
  bool isBlocked = false;

  GridCellsData() = default;
  GridCellsData(int x, int y, bool isBlocked) : adress_x(x), adress_y(y), isBlocked(isBlocked) {}
  bool operator==(const GridCellsData&) const = default;

  template <class V>
  void Fields(V& v) {
    v("adress_x", adress_x);
    v("adress_y", adress_y);
    v("isBlocked", isBlocked);
  }
};

struct TutorialMaskSaveData {
  static constexpr const char* kStoredTypeName = "DataManagement.TutorialMaskSaveData";
  TutorialMaskType tutorialMaskType = TutorialMaskType::chest;
  bool shown = false;

  TutorialMaskSaveData() = default;
  explicit TutorialMaskSaveData(TutorialMaskType type) : tutorialMaskType(type) {}
  bool operator==(const TutorialMaskSaveData&) const = default;

  template <class V>
  void Fields(V& v) {
    v("tutorialMaskType", tutorialMaskType);
    v("shown", shown);
  }
};

// Whether a new-feature announcement was shown; keyed by the feature's title.
struct NewFeatureSaveData {
  static constexpr const char* kStoredTypeName = "DataManagement.NewFeatureSaveData";
  std::string newFeatureName;
  bool shown = false;

  NewFeatureSaveData() = default;
  NewFeatureSaveData(std::string name, bool shown)
      : newFeatureName(std::move(name)), shown(shown) {}
  bool operator==(const NewFeatureSaveData&) const = default;

  template <class V>
  void Fields(V& v) {
    v("newFeatureName", newFeatureName);
    v("shown", shown);
  }
};

// An ultimate collected in this level.
struct UltimateData {
  static constexpr const char* kStoredTypeName = "DataManagement.UltimateData";
  ItemID itemID = ItemID::none;
  int count = 0;
  int readyButtonsCount = 0;
  float cooldown = 0.0f;
  bool operator==(const UltimateData&) const = default;

  template <class V>
  void Fields(V& v) {
    v("itemID", itemID);
    v("count", count);
    v("readyButtonsCount", readyButtonsCount);
    v("cooldown", cooldown);
  }
};

// An item on offer, or a chest's reward.
struct LevelItemSaveData {
  static constexpr const char* kStoredTypeName = "DataManagement.LevelItemSaveData";
  ItemID itemID = ItemID::none;
  int itemLevel = 0;

  LevelItemSaveData() = default;
  LevelItemSaveData(ItemID itemID, int itemLevel) : itemID(itemID), itemLevel(itemLevel) {}
  bool operator==(const LevelItemSaveData&) const = default;

  template <class V>
  void Fields(V& v) {
    v("itemID", itemID);
    v("itemLevel", itemLevel);
  }
};

}  // namespace DataManagement
