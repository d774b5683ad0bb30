/*
 * Owns the backpack grid: builds its cells, restores saved items onto them, judges where a dragged
 * item may go and writes the result back to the saved data. A placed item is recorded in three
 * places that must agree: the `item` of the cells it covers, the `items` list and its own
 * `adressGridCell`. Drag feedback and drops share one test, `GetItemCellsGroupInGrid`, so the
 * colours shown match what a drop accepts. Contacts between upgrades and weapons are worked out
 * afresh from the cells when asked for.
 */
#include "game/backpack/GridController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/backpack/ArrowController.h"
#include "game/backpack/Item.h"
#include "game/backpack/NewItemsManager.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {

// How far from a cell's centre a point may be and still pick that cell; 0.8 stands in while the
// content data is not loaded.
float SnapRadius() {
  const PM* pm = PM::Instance();
  return pm && pm->Data ? pm->Data->cellSize() : 0.8f;
}

// Fire order among guns; others have no rank and go last.
int GunRank(ItemID id) {
  switch (id) {
    case ItemID::glock:
      return 0;
    case ItemID::uzi:
      return 1;
    case ItemID::shotgun:
      return 2;
    case ItemID::machinegun:
      return 3;
    default:
      return 4;
  }
}

}  // namespace

// The anchor is the top-right cell of the bounding box, while shape rows run downwards and grid
// rows upwards, hence both subtractions. A full 2x2 shape anchored at (3,4) covers (2,4), (3,4),
// (2,3) and (3,3).
std::vector<GridAdress> GridController::Footprint(const ItemData& d, GridAdress anchor) {
  std::vector<GridAdress> out;
  const int w = d.shape.columns(), h = d.shape.rows();
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (d.shape(i, j)) out.push_back({anchor.x - (w - 1 - i), anchor.y - j});
  return out;
}

// The order matters: cells must exist before they can be unlocked, and must be unlocked before
// items are pasted, or items on opened border cells would be dropped. `inited` is set before the
// event, so a listener that calls `Init` again returns at once.
void GridController::Init() {
  if (inited) return;
  SpawnGrid();
  CheckGridCellsFromPlayerData();
  PasteItemsFromPlayerData();
  inited = true;
  onGridChanged.Invoke();
  CheckGreenUpgradeItems();
}

void GridController::SpawnGrid() {
  const auto children = gameObject().children();
  for (af::GameObject* c : children) af::DestroyImmediate(c);
  gridCells.clear();
  // Cells are stored row by row from the bottom, the order `GetGridCellByAdress` relies on for its
  // index.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Centres the grid on this object: with a width of 5 the columns sit at -2 to 2 times
      // `cellDistance`.
      const af::Vec3 local((x - (width - 1) * 0.5f) * cellDistance,
                           (y - (height - 1) * 0.5f) * cellDistance, 0.0f);
      af::GameObject* go = af::Instantiate(GridCellPrefab, &transform());
      GridCell* cell = go ? go->GetComponent<GridCell>() : nullptr;
      if (!cell) {
        af::log::Error("The grid cell template '{}' makes no GridCell", GridCellPrefab);
        return;
      }
      go->name = "cell " + std::to_string(x) + "," + std::to_string(y);
      go->transform().localPosition = local;
      go->transform().localScale = af::Vec3(cellSize);
      cell->adress = {x, y};
      gridCells.push_back(cell);
      // The outer ring starts locked and the inside open; saved data can then open ring cells.
      cell->SetBlock(x == 0 || y == 0 || x == width - 1 || y == height - 1);
    }
}

// Saved data can only unlock here. A cell that `SpawnGrid` left open stays open even if its entry
// says blocked, and the first entry for an address decides.
void GridController::CheckGridCellsFromPlayerData() {
  const PDM& d = DataManager<PDM>::Data();
  for (GridCell* cell : gridCells) {
    if (!cell->isBlocked) continue;
    for (const auto& e : d.gridCellsDatas)
      if (e.adress_x == cell->adress.x && e.adress_y == cell->adress.y) {
        if (!e.isBlocked) cell->SetBlock(false);
        break;
      }
  }
}

void GridController::PasteItemsFromPlayerData() {
  const PDM& d = DataManager<PDM>::Data();
  const PM* pm = PM::Instance();
  if (!pm || !pm->Data) return;
  const std::string prefab = pm->Data->itemPrefab().name;
  // Items hang beside the grid, not under it, because `SpawnGrid` destroys the grid's own
  // children.
  af::Transform* parent = transform().parent();
  for (const auto& e : d.gridDatas) {
    const ItemData* data = pm->Data->GetItemData(e.itemID);
    if (!data) continue;
    std::vector<GridCell*> cells;
    bool fits = true;
    // The whole footprint is checked before anything is created, so a misfit leaves no trace. When
    // two saved items overlap, the earlier entry keeps the cells.
    for (const GridAdress a : Footprint(*data, {e.adress_x, e.adress_y})) {
      GridCell* c = GetGridCellByAdress(a);
      if (!c || c->isBlocked || c->item) {
        fits = false;
        break;
      }
      cells.push_back(c);
    }
    if (!fits) {
      af::log::Debug("Saved {} at {},{} no longer fits the grid; dropped", data->text_title,
                     e.adress_x, e.adress_y);
      continue;
    }
    af::GameObject* go = af::Instantiate(prefab, parent);
    Item* item = go ? go->GetComponent<Item>() : nullptr;
    if (!item) {
      if (go) af::DestroyImmediate(go);
      continue;
    }
    go->transform().localScale = af::Vec3(Item::kGridScale);
    item->DrawItem(data, e.level, false);
    GridCell* anchor = GetGridCellByAdress(e.adress_x, e.adress_y);
    for (GridCell* c : cells) c->item = item;
    go->transform().SetPosition(item->PositionOnCell(*anchor));
    AddItem(item);
    item->adressGridCell = anchor;
  }
}

GridCell* GridController::GetGridCellByAdress(int x, int y) const {
  // The column needs its own check: with a width of 6, address (-1,2) would give index 11, which
  // is the cell (5,1).
  if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
  const size_t i = static_cast<size_t>(y) * width + x;
  // The size check covers a grid not yet spawned, or one cut short by a failing template.
  return i < gridCells.size() ? gridCells[i] : nullptr;
}

GridCell* GridController::FindNearestGridCell(const Item& item) const {
  return item.axisTransform ? CellAt(item.axisTransform->position()) : nullptr;
}

// Measures in x and y only, so the depth of a dragged item does not count. Returns null when no
// centre is closer than the snap radius; at equal distance the earlier cell wins.
GridCell* GridController::CellAt(const af::Vec3& p) const {
  GridCell* best = nullptr;
  float bestDist = SnapRadius();
  for (GridCell* c : gridCells) {
    const af::Vec3 q = c->transform().position();
    const float dist = std::hypot(p.x - q.x, p.y - q.y);
    if (dist < bestDist) {
      bestDist = dist;
      best = c;
    }
  }
  return best;
}

// Tests an item with its anchor on `gridCell`: a merge is looked for first, then plain placement.
// A dragged item's own cells must be cleared beforehand, since a cell still holding it would match
// it as its own merge partner.
GridPlacement GridController::GetItemCellsGroupInGrid(const ItemData& itemData, GridCell* gridCell,
                                                      const Item* item) const {
  GridPlacement r;
  if (!gridCell) return r;
  const std::vector<GridAdress> fp = Footprint(itemData, gridCell->adress);
  for (const GridAdress a : fp) {
    GridCell* c = GetGridCellByAdress(a);
    Item* other = c ? c->item.get() : nullptr;
    // One covered cell with an equal item below its top level is enough to merge, even if the rest
    // of the footprint is locked or off the grid. The result then describes the target's cells and
    // anchor instead of the spot under the finger.
    if (other && item && other->itemData == &itemData && other->level == item->level &&
        !other->IsItMaxLevel()) {
      r.ok = true;
      r.mergeTarget = other;
      r.anchor = other->adressGridCell.get();
      if (r.anchor)
        for (const GridAdress b : Footprint(itemData, r.anchor->adress))
          if (GridCell* t = GetGridCellByAdress(b); t && !t->isBlocked) r.cells.push_back(t);
      return r;
    }
  }
  bool pass = true;
  for (const GridAdress a : fp) {
    GridCell* c = GetGridCellByAdress(a);
    if (!c) {
      pass = false;
      // Carries on after a missing cell so that the cells that do exist are still listed and can
      // be painted red.
      continue;
    }
    r.cells.push_back(c);
    // Space items need locked cells throughout; other items need open, empty ones. A weapon over
    // one open and one locked cell is refused, with both cells listed.
    if (!c->isBlocked && (c->item || itemData.isSpace)) pass = false;
    if (c->isBlocked && !itemData.isSpace) pass = false;
  }
  r.ok = pass;
  r.anchor = gridCell;
  return r;
}

// Only answers and changes nothing; the caller carries out the placement or merge. A refusal comes
// back as an empty result, without the cells that the drag feedback would have painted.
GridPlacement GridController::DropItem(Item* item, GridCell* gridCell) const {
  if (!item || !item->itemData) return {};
  GridCell* at = gridCell ? gridCell : FindNearestGridCell(*item);
  if (!at) return {};
  GridPlacement r = GetItemCellsGroupInGrid(*item->itemData, at, item);
  if (!r.ok) return {};
  return r;
}

// Makes room by sending the items under the footprint back to the row of new items. It does not
// place `item`: the caller does that, using the cell returned through `anchor`.
bool GridController::ForceDropItemToGrid(Item* item, GridCell** anchor) {
  if (!item || !item->itemData || item->itemData->isSpace) return false;
  GridCell* nearest = FindNearestGridCell(*item);
  if (!nearest) return false;
  // Occupants are gathered first and removed afterwards, so a footprint that leaves the grid fails
  // with nothing evicted. An item under several cells is taken once.
  std::vector<Item*> found;
  for (const GridAdress a : Footprint(*item->itemData, nearest->adress)) {
    GridCell* c = GetGridCellByAdress(a);
    if (!c) return false;
    if (Item* o = c->item.get(); o && std::find(found.begin(), found.end(), o) == found.end())
      found.push_back(o);
  }
  for (Item* o : found) {
    ClearCells(o);
    RemoveItem(o);
    if (NewItemsManager* nim = NewItemsManager::Instance()) nim->AddItem(o);
  }
  if (anchor) *anchor = nearest;
  return true;
}

void GridController::ClearCells(const Item* item) {
  for (GridCell* c : gridCells)
    if (c->item.get() == item) c->ClearCell();
}

void GridController::AddItem(Item* item) {
  // Duplicates are ignored, so adding an item that is already listed is harmless.
  if (item && std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
}

void GridController::RemoveItem(const Item* item) {
  std::erase(items, item);
}

void GridController::CheckPlaceForDraggedItemAtDrag(const Item& item) {
  if (!item.itemData) return;
  const bool space = item.itemData->isSpace;
  GridCell* nearest = FindNearestGridCell(item);
  if (!nearest) {
    GrayCells(space);
    return;
  }
  // For a merge the cells returned are those of the target, so the green shows the item that would
  // be raised, not the dragged footprint.
  const GridPlacement r = GetItemCellsGroupInGrid(*item.itemData, nearest, &item);
  if (r.ok)
    GreenCells(r.cells, space);
  else
    RedCells(r.cells, space);
}

namespace {
// Repaints the whole grid on each call, which clears the previous position's colours without
// having to remember them. While a space item is dragged, locked cells outside the list keep the
// space tint to show where it could go.
template <class F>
void Colour(const std::vector<GridCell*>& all, const std::vector<GridCell*>& listed, bool space,
            F&& listedLook) {
  for (GridCell* c : all) {
    if (std::find(listed.begin(), listed.end(), c) != listed.end())
      listedLook(*c);
    else if (space && c->isBlocked)
      c->SetColorSpace();
    else
      c->SetColorDefault();
  }
}
}  // namespace

void GridController::GreenCells(const std::vector<GridCell*>& cells, bool isItSpaceItem) {
  Colour(gridCells, cells, isItSpaceItem, [](GridCell& c) { c.SetColorGreen(); });
}
void GridController::RedCells(const std::vector<GridCell*>& cells, bool isItSpaceItem) {
  Colour(gridCells, cells, isItSpaceItem, [](GridCell& c) { c.SetColorRed(); });
}
void GridController::GrayCells(bool isItSpaceItem) {
  Colour(gridCells, {}, isItSpaceItem, [](GridCell&) {});
}

// Passing null, or an item at its top level, switches the animation off for all placed items; the
// item itself never counts as its own partner.
void GridController::CheckMergableItems(const Item* item) {
  for (Item* p : items) {
    const bool on = item && p != item && !item->IsItMaxLevel() && p->itemData == item->itemData &&
                    p->level == item->level;
    p->SetCanMergeAnim(on);
  }
}

void GridController::CheckGreenUpgradeItems() {
  // Arrows are wiped first because `GetNeighbourWeaponItems` only adds them, so those of contacts
  // that have ended would stay on the grid.
  if (ArrowController* arrows = ArrowController::Instance()) arrows->ClearArrow();
  for (Item* p : items)
    if (p->itemData && !p->itemData->isWeapon) p->CheckIfGreen();
}

// Works from the item's anchor rather than from the cells' `item` fields; an item without an
// anchor gives an empty list.
std::vector<GridCell*> GridController::CellsOf(const Item& item) const {
  std::vector<GridCell*> out;
  if (!item.itemData || !item.adressGridCell) return out;
  for (const GridAdress a : Footprint(*item.itemData, item.adressGridCell->adress))
    if (GridCell* c = GetGridCellByAdress(a)) out.push_back(c);
  return out;
}

namespace {
struct Neighbour {
  int dx, dy;
  ArrowDirection direction;
};
// Rows count from the bottom, so a step of +1 in y is up.
constexpr Neighbour kNeighbours[] = {{1, 0, ArrowDirection::right},
                                     {-1, 0, ArrowDirection::left},
                                     {0, 1, ArrowDirection::up},
                                     {0, -1, ArrowDirection::down}};
}  // namespace

// Each weapon is listed once, but an arrow is added for each shared cell edge, halfway between the
// two cells. An upgrade two cells high lying flush against an equally high weapon gives one weapon
// and two arrows.
std::vector<Item*> GridController::GetNeighbourWeaponItems(const Item& item, bool addArrows) const {
  std::vector<Item*> out;
  ArrowController* arrows = addArrows ? ArrowController::Instance() : nullptr;
  for (GridCell* c : CellsOf(item))
    for (const Neighbour& n : kNeighbours) {
      GridCell* o = GetGridCellByAdress(c->adress.x + n.dx, c->adress.y + n.dy);
      Item* w = o ? o->item.get() : nullptr;
      if (!w || w == &item || !w->itemData || !w->itemData->isWeapon) continue;
      if (std::find(out.begin(), out.end(), w) == out.end()) out.push_back(w);
      if (arrows)
        arrows->AddArrow(n.direction,
                         (c->transform().position() + o->transform().position()) * 0.5f);
    }
  return out;
}

std::vector<Item*> GridController::GetNeighbourUpgradeItems(const Item& weapon) const {
  std::vector<Item*> out;
  for (GridCell* c : CellsOf(weapon))
    for (const Neighbour& n : kNeighbours) {
      GridCell* o = GetGridCellByAdress(c->adress.x + n.dx, c->adress.y + n.dy);
      Item* u = o ? o->item.get() : nullptr;
      // Anything that is not a weapon counts here.
      if (!u || u == &weapon || !u->itemData || u->itemData->isWeapon) continue;
      if (std::find(out.begin(), out.end(), u) == out.end()) out.push_back(u);
    }
  return out;
}

// Lowest level first, then by gun rank. An uzi at level 0, a glock at level 1 and a glock at level
// 0 come out as glock 0, uzi 0, glock 1. The sort is stable, so full ties keep the order of the
// cells, from the bottom left.
std::vector<Item*> GridController::GetWeaponsOrder() const {
  std::vector<Item*> out;
  for (GridCell* c : gridCells) {
    Item* w = c->item.get();
    if (w && w->itemData && w->itemData->isWeapon &&
        std::find(out.begin(), out.end(), w) == out.end())
      out.push_back(w);
  }
  std::stable_sort(out.begin(), out.end(), [](const Item* a, const Item* b) {
    if (a->level != b->level) return a->level < b->level;
    return GunRank(a->itemData->itemID) < GunRank(b->itemData->itemID);
  });
  return out;
}

void GridController::SaveGridData() {
  PDM& d = DataManager<PDM>::Data();
  // Items are written anew each time, while cell entries are updated in place and added only when
  // absent.
  d.gridDatas.clear();
  std::vector<const Item*> written;
  for (GridCell* c : gridCells) {
    bool found = false;
    for (auto& e : d.gridCellsDatas)
      if (e.adress_x == c->adress.x && e.adress_y == c->adress.y) {
        e.isBlocked = c->isBlocked;
        found = true;
        break;
      }
    if (!found) d.gridCellsDatas.emplace_back(c->adress.x, c->adress.y, c->isBlocked);
    const Item* it = c->item.get();
    // A 2x2 item is met in four cells but must be saved once. What is saved is its anchor, the
    // address from which `PasteItemsFromPlayerData` rebuilds the footprint.
    if (it && it->itemData && it->adressGridCell &&
        std::find(written.begin(), written.end(), it) == written.end()) {
      written.push_back(it);
      d.gridDatas.emplace_back(it->itemData->itemID, it->adressGridCell->adress.x,
                               it->adressGridCell->adress.y, it->level);
    }
  }
  // Listeners and contact marks are refreshed last, when the saved data already matches the grid.
  onGridChanged.Invoke();
  CheckGreenUpgradeItems();
}

bool GridController::CanStartBattle() const {
  return !draggingItem && ContainsWeapon();
}

bool GridController::ContainsWeapon() const {
  return std::any_of(items.begin(), items.end(),
                     [](const Item* i) { return i->itemData && i->itemData->isWeapon; });
}

// True while some cell is still locked, meaning there is room left to open; empty open cells do
// not count.
bool GridController::CheckIfGridHasFreeSpace() const {
  return std::any_of(gridCells.begin(), gridCells.end(),
                     [](const GridCell* c) { return c->isBlocked; });
}
