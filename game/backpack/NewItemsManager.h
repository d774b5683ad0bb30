#pragma once
// The offer row below the backpack grid: which items are offered and at which level, the row
// as the player record keeps it, its layout, and rerolling or selling it for coins.
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/content/ItemID.h"

namespace af {
class Button;
class Text;
class Transform;
}  // namespace af
class Item;
class ItemData;

enum class SpaceItemRarity { all = 0, level_1 = 1, level_2 = 2, level_3 = 3 };

class NewItemsManager : public af::Singleton<NewItemsManager> {
 public:
  // Authored.
  af::Transform* axis = nullptr;  // offered items are its children
  af::Text* CostText = nullptr;
  af::Button* RerollButton = nullptr;
  float cellSize = 1.0f;  // the row's layout unit

  std::vector<Item*> items;  // in row order
  std::vector<const ItemData*> availableItemsList;
  bool inited = false;

  void Init();
  std::vector<const ItemData*> GetNewItemsList(bool firstTime);
  void CreateNewItems(bool firstTime);
  void AddNewItemsFromSave(bool fromReroll);
  void SaveNewItems();

  ItemID GetSpaceItem(SpaceItemRarity spaceItemRarity);
  bool IfSpaceItemFitIntoTheGrid(const ItemData& itemData) const;

  void Reroll();
  void ReRollButtonClick();
  int GetRerollCost() const;
  void UpdateRerollButton();

  void AddItem(ItemID itemID, int level);
  void AddItem(Item* item);
  void RemoveNewItem(Item* item);
  void RemoveNewItems();
  static bool isItNewItem(const Item* item);

  void SetNewItemsPosition();
  void CheckMergableItems(const Item* item);
  void GreyItems();
  void HideItems();
  void Switch(bool on);

  // The row's layout as centres along the row for items of these widths (cells), unit u.
  static std::vector<float> RowCentres(const std::vector<int>& widths, float u);

 private:
  Item* CreateOffer(const ItemData& data, int level, bool lucky);
  const ItemData* RandomPoolItem() const;
};
