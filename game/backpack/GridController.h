#pragma once
// The backpack grid: where an item may go, when two equal items merge, which upgrades touch
// which weapons, the order the packed weapons fire in, and what of it the player record keeps.
// Cells on the border start locked; space items open them.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "game/backpack/GridCell.h"

class Item;
class ItemData;

// The outcome of a placement test or a drop.
struct GridPlacement {
  bool ok = false;
  Item* mergeTarget = nullptr;
  GridCell* anchor = nullptr;
  std::vector<GridCell*> cells;
};

class GridController : public af::Singleton<GridController> {
 public:
  // Authored.
  std::string GridCellPrefab = "GridCell";
  float cellSize = 1.0f;      // local scale of every cell
  float cellDistance = 0.8f;  // between neighbouring cell centres, grid space
  int height = 4;
  int width = 7;

  af::Event<> onGridChanged;  // after a restore and after every save
  af::Ref<Item> draggingItem;
  std::vector<GridCell*> gridCells;  // index = y * width + x
  std::vector<Item*> items;          // placed items, in placement order
  bool inited = false;

  void Init();
  void SpawnGrid();
  void CheckGridCellsFromPlayerData();
  void PasteItemsFromPlayerData();

  GridCell* GetGridCellByAdress(int x, int y) const;
  GridCell* GetGridCellByAdress(GridAdress a) const { return GetGridCellByAdress(a.x, a.y); }
  GridCell* FindNearestGridCell(const Item& item) const;
  // The cell whose centre is nearest a world point, within snapping distance; none off the grid.
  GridCell* CellAt(const af::Vec3& world) const;
  // `item` supplies the level for the merge test; none when only testing a space item's fit.
  GridPlacement GetItemCellsGroupInGrid(const ItemData& itemData, GridCell* gridCell,
                                        const Item* item) const;
  // `gridCell` none: the nearest cell. Changes nothing.
  GridPlacement DropItem(Item* item, GridCell* gridCell) const;
  // Sends the items under the footprint back to the offer row. Returns the nearest cell.
  bool ForceDropItemToGrid(Item* item, GridCell** anchor);
  void ClearCells(const Item* item);
  void AddItem(Item* item);
  void RemoveItem(const Item* item);

  void CheckPlaceForDraggedItemAtDrag(const Item& item);
  void GreenCells(const std::vector<GridCell*>& cells, bool isItSpaceItem);
  void RedCells(const std::vector<GridCell*>& cells, bool isItSpaceItem);
  void GrayCells(bool isItSpaceItem);

  void CheckMergableItems(const Item* item);
  void CheckGreenUpgradeItems();
  // Weapons touching `item` (adds an arrow per touching cell pair); empty when none.
  std::vector<Item*> GetNeighbourWeaponItems(const Item& item, bool addArrows = true) const;
  std::vector<Item*> GetNeighbourUpgradeItems(const Item& weapon) const;
  std::vector<Item*> GetWeaponsOrder() const;
  void SaveGridData();

  bool CanStartBattle() const;
  bool ContainsWeapon() const;
  bool CheckIfGridHasWeaponItem() const { return ContainsWeapon(); }
  // A cell is still locked: the grid can still grow.
  bool CheckIfGridHasFreeSpace() const;

  // The grid addresses of `itemData`'s footprint at `anchor`, in scan order (row by row from
  // the top, left to right).
  static std::vector<GridAdress> Footprint(const ItemData& itemData, GridAdress anchor);

 private:
  std::vector<GridCell*> CellsOf(const Item& item) const;
};
