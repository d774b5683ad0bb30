/*
 * Runs the offer row, which exists twice: as live objects in `items` and as id and level pairs in
 * the player record's newItems. New offers are first appended to the record by CreateNewItems;
 * AddNewItemsFromSave then turns the record into objects, lays them out and writes the row back.
 * Init chooses the pool of items to draw from and restores or creates the first row, and Reroll
 * repeats the cycle for coins. Moving an existing item in or out changes only the live row, so the
 * record follows at the next SaveNewItems.
 */
#include "game/backpack/NewItemsManager.h"
#include "game/persistence/CurrentLevel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/backpack/GridController.h"
#include "game/backpack/Item.h"
#include "game/backpack/ItemObject.h"
#include "game/backpack/UI_Inventory.h"
#include "game/common/Tools.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/tutorial/Tutorial_Game.h"
#include "game/world/LevelDataManager.h"

using DataManagement::DataManager;
using DataManagement::LevelItemSaveData;
using DataManagement::PDM;

namespace {

const PM_Info* Catalog() {
  const PM* pm = PM::Instance();
  return pm ? pm->Data : nullptr;
}

bool Contains(const std::vector<const ItemData*>& v, const ItemData* d) {
  return std::find(v.begin(), v.end(), d) != v.end();
}

}  // namespace

// Runs once. The pool comes from the level's own packs when it has custom items, otherwise from
// the player's chosen weapons and upgrades; newly available items are added in both cases.
void NewItemsManager::Init() {
  if (inited) return;
  PDM& d = DataManager<PDM>::Data();
  const PM_Info* c = Catalog();
  availableItemsList.clear();
  const LevelInfo* level = c ? CurrentLevelInfo(*c) : nullptr;
  if (level && level->customItems) {
    for (const auto* list : {&level->startItemsPack, &level->pickableItemsPack})
      for (const auto& ref : *list) {
        const ItemData* item = ref.get();
        // An item may be in both packs. A second entry would double its chance in RandomPoolItem.
        if (!item || Contains(availableItemsList, item)) continue;
        availableItemsList.push_back(item);
        if (auto* save = d.GetItemSaveData(item->itemID)) save->opened = true;
      }
  } else if (c) {
    for (ItemID id : {d.chosen_weapons_1, d.chosen_weapons_2, d.chosen_upgrade_1,
                      d.chosen_upgrade_2, d.chosen_upgrade_3, d.chosen_upgrade_4}) {
      if (id == ItemID::none) continue;
      const auto* save = d.GetItemSaveData(id);
      // A chosen item counts only if the record says it is opened.
      if (const ItemData* item = c->GetItemData(id); item && save && save->opened)
        availableItemsList.push_back(item);
    }
  }
  if (c)
    for (ItemID id : d.newAvailableItems)
      if (const ItemData* item = c->GetItemData(id); item && !Contains(availableItemsList, item))
        availableItemsList.push_back(item);
  // A count of 0 means that no row was created yet. Setting it to 1 makes a later Init restore the
  // saved row instead of adding a second set, and gives GetRerollCost its starting price.
  if (d.rerollNum == 0) {
    CreateNewItems(true);
    d.rerollNum = 1;
  }
  AddNewItemsFromSave(false);
  UpdateRerollButton();
  inited = true;
}

// Null means an empty pool; the filling loop in GetNewItemsList relies on it to stop.
const ItemData* NewItemsManager::RandomPoolItem() const {
  if (availableItemsList.empty()) return nullptr;
  return availableItemsList[af::Random::Range(0, static_cast<int>(availableItemsList.size()))];
}

std::vector<const ItemData*> NewItemsManager::GetNewItemsList(bool firstTime) {
  std::vector<const ItemData*> out;
  const PM_Info* c = Catalog();
  const LevelInfo* level = c ? CurrentLevelInfo(*c) : nullptr;
  PDM& d = DataManager<PDM>::Data();
  // `until` is the size the whole list should reach, not the number to add: with two items in the
  // list, addRandom(3) adds one. Repeats are allowed.
  auto addRandom = [&](int until) {
    while (static_cast<int>(out.size()) < until)
      if (const ItemData* r = RandomPoolItem())
        out.push_back(r);
      else
        break;
  };
  // The first row of a custom level is its start pack exactly as listed, whatever its size.
  // Otherwise the row is filled up to three.
  if (firstTime) {
    if (level && level->customItems) {
      for (const auto& ref : level->startItemsPack)
        if (ref.get()) out.push_back(ref.get());
      return out;
    }
    // The first pool item still marked as new is certain to be offered.
    const ItemData* taken = nullptr;
    for (const ItemData* item : availableItemsList)
      if (const auto* save = d.GetItemSaveData(item->itemID); save && save->newOne) {
        taken = item;
        break;
      }
    if (taken) out.push_back(taken);
    // Makes sure the first row has a weapon if the pool has one. A new upgrade is followed by a
    // weapon and one random item; a new weapon is followed by two random ones.
    if (!taken || !taken->isWeapon) {
      std::vector<const ItemData*> weapons;
      for (const ItemData* item : availableItemsList)
        if (item->isWeapon) weapons.push_back(item);
      if (!weapons.empty())
        out.push_back(weapons[af::Random::Range(0, static_cast<int>(weapons.size()))]);
    }
    addRandom(3);
    return out;
  }
  const int n = d.createdNewItemsCount;
  // Prepared items are used only while three entries are left. With six entries, n = 0 gives
  // entries 0 to 2, n = 3 gives 3 to 5, and n = 6 goes on to the random offers. CreateNewItems
  // moves n on by one for each item.
  if (level && n + 2 < static_cast<int>(level->preparedNewItems.size())) {
    for (int i = n; i < n + 3; ++i)
      if (const ItemData* item = level->preparedNewItems[i].get()) out.push_back(item);
    return out;
  }
  const GridController* grid = GridController::Instance();
  const bool canGrow = grid && grid->CheckIfGridHasFreeSpace();
  // Every fifth value of rerollNum brings a space item if the grid can still grow. The number
  // starts at 1 and is raised before this call, so the fourth reroll is the first to do so.
  if (d.rerollNum % 5 != 0 || !canGrow) {
    addRandom(3);
    return out;
  }
  addRandom(2);
  const ItemData* space = c ? c->GetItemData(GetSpaceItem(SpaceItemRarity::level_2)) : nullptr;
  // If no space item is found, a third random item fills its place.
  if (space)
    out.push_back(space);
  else
    addRandom(3);
  return out;
}

// Appends to the record only; no object appears until AddNewItemsFromSave. The first row is at
// level 0 and is not counted in createdNewItemsCount, so the prepared list starts from its first
// entry at the first reroll.
void NewItemsManager::CreateNewItems(bool firstTime) {
  PDM& d = DataManager<PDM>::Data();
  const LevelDataManager* ldm = LevelDataManager::Instance();
  for (const ItemData* item : GetNewItemsList(firstTime)) {
    int level = 0;
    if (!firstTime) {
      // The lesson's reroll brings the pistol it merges: at the level of the one packed.
      if (!Tutorial_Game::RerollLessonRuns()) level = ldm ? ldm->GetNewItemLevel(*item) : 0;
      d.createdNewItemsCount += 1;
    }
    d.newItems.emplace_back(item->itemID, level);
  }
}

// Creates the object and appends it to `items`, but leaves layout and saving to the caller, so
// that a whole row needs them just once. Null when the catalogue, the axis or the prefab's Item is
// missing; a useless instance is destroyed at once.
Item* NewItemsManager::CreateOffer(const ItemData& data, int level, bool lucky) {
  const PM_Info* c = Catalog();
  if (!c || !axis) return nullptr;
  af::GameObject* go = af::Instantiate(c->itemPrefab().name, axis, axis->position());
  Item* item = go ? go->GetComponent<Item>() : nullptr;
  if (!item) {
    if (go) af::DestroyImmediate(go);
    return nullptr;
  }
  item->DrawItem(&data, level, lucky);
  items.push_back(item);
  return item;
}

// Adds to whatever is in `items`, so Reroll empties the row first. Entries without item data are
// skipped, and the save at the end drops them from the record too.
void NewItemsManager::AddNewItemsFromSave(bool fromReroll) {
  const PM_Info* c = Catalog();
  const PDM& d = DataManager<PDM>::Data();
  if (c)
    for (const LevelItemSaveData& e : d.newItems)
      if (const ItemData* data = c->GetItemData(e.itemID))
        CreateOffer(*data, e.itemLevel, fromReroll);
  SetNewItemsPosition();
  SaveNewItems();
}

void NewItemsManager::SaveNewItems() {
  PDM& d = DataManager<PDM>::Data();
  d.newItems.clear();
  for (const Item* item : items)
    if (item->itemData) d.newItems.emplace_back(item->itemData->itemID, item->level);
}

// Looks for a space item of the wanted rarity that fits the grid and steps down when none does:
// level 3, then 2, then 1. The final answer, the first level 1 item, is returned without a fit
// test; `none` means that there is no such item or no catalogue.
ItemID NewItemsManager::GetSpaceItem(SpaceItemRarity rarity) {
  const PM_Info* c = Catalog();
  if (!c) return ItemID::none;
  auto firstLevel1 = [&] {
    for (const auto& ref : c->level1_spaceItemDatas())
      if (ref.get()) return ref->itemID;
    return ItemID::none;
  };
  // Takes the list by value, so shuffling does not disturb the caller's. With the shuffle the
  // choice among fitting items is random, without it the first in order wins.
  auto firstFitting = [&](std::vector<const ItemData*> list, bool shuffle) {
    if (shuffle) Tools::Shuffle(list);
    for (const ItemData* d : list)
      if (d && IfSpaceItemFitIntoTheGrid(*d)) return d->itemID;
    return ItemID::none;
  };
  auto collect = [](const std::vector<PM_Info::ItemRef>& refs) {
    std::vector<const ItemData*> v;
    for (const auto& r : refs)
      if (r.get()) v.push_back(r.get());
    return v;
  };
  switch (rarity) {
    case SpaceItemRarity::level_3:
      if (ItemID id = firstFitting(collect(c->level3_spaceItemDatas()), true); id != ItemID::none)
        return id;
      [[fallthrough]];
    case SpaceItemRarity::level_2:
      if (ItemID id = firstFitting(collect(c->level2_spaceItemDatas()), true); id != ItemID::none)
        return id;
      return firstLevel1();
    case SpaceItemRarity::level_1:
      return firstLevel1();
    // Unshuffled and joined in rising order, so a level 1 item that fits is preferred to any
    // larger rarity.
    case SpaceItemRarity::all: {
      std::vector<const ItemData*> all = collect(c->level1_spaceItemDatas());
      for (const auto* more : {&c->level2_spaceItemDatas(), &c->level3_spaceItemDatas()})
        for (const ItemData* d : collect(*more)) all.push_back(d);
      if (ItemID id = firstFitting(all, false); id != ItemID::none) return id;
      return firstLevel1();
    }
  }
  return ItemID::none;
}

// Tries each locked cell as the anchor and stops at the first valid placement. Open cells are not
// tried.
bool NewItemsManager::IfSpaceItemFitIntoTheGrid(const ItemData& itemData) const {
  const GridController* grid = GridController::Instance();
  if (!grid) return false;
  for (GridCell* cell : grid->gridCells)
    if (cell->isBlocked && grid->GetItemCellsGroupInGrid(itemData, cell, nullptr).ok) return true;
  return false;
}

void NewItemsManager::ReRollButtonClick() {
  Reroll();
}

// The order matters. The lesson check comes before the payment, and a failed payment leaves the
// row untouched. The old objects must go before AddNewItemsFromSave, or they would stand beside
// the new ones.
void NewItemsManager::Reroll() {
  if (Tutorial_Game::StageRuns()) return;
  UI_CoinManager* coins = UI_CoinManager::Instance();
  if (!coins || !coins->SpendCoins(GetRerollCost())) return;
  RemoveNewItems();
  PDM& d = DataManager<PDM>::Data();
  const PM_Info* c = Catalog();
  // Offered space items that still fit survive a reroll. The new items are appended after them, so
  // a row with one such item comes back with four items when three are created.
  std::erase_if(d.newItems, [&](const LevelItemSaveData& e) {
    const ItemData* data = c ? c->GetItemData(e.itemID) : nullptr;
    return !(data && data->isSpace && IfSpaceItemFitIntoTheGrid(*data));
  });
  // Raised before CreateNewItems because the choice of offers depends on the new number, and
  // before UpdateRerollButton so that it shows the next price.
  d.rerollNum += 1;
  CreateNewItems(false);
  AddNewItemsFromSave(true);
  UpdateRerollButton();
  if (Tutorial_Game* t = Tutorial_Game::Instance()) t->OnReroll();
  if (UI_Inventory* inv = UI_Inventory::Instance()) inv->UpdateStartButton();
}

// The price doubles with each reroll: 10 at rerollNum 1, 20 at 2, 160 at 5.
int NewItemsManager::GetRerollCost() const {
  const int n = DataManager<PDM>::Data().rerollNum;
  return Tools::RoundToInt(10.0f * std::pow(2.0f, static_cast<float>(n - 1)));
}

void NewItemsManager::UpdateRerollButton() {
  const int cost = GetRerollCost();
  const bool affordable = DataManager<PDM>::Data().coins >= cost;
  if (RerollButton) RerollButton->interactable = affordable && !Tutorial_Game::StageRuns();
  if (UI_Inventory* inv = UI_Inventory::Instance()) inv->UpdateRerollButton();
  if (CostText) CostText->text = std::to_string(cost);
}

// Creates a new object for the row and saves it, unlike the overload below, which takes over an
// existing one.
void NewItemsManager::AddItem(ItemID itemID, int level) {
  const PM_Info* c = Catalog();
  const ItemData* data = c ? c->GetItemData(itemID) : nullptr;
  if (!data || !CreateOffer(*data, level, false)) return;
  SetNewItemsPosition();
  SaveNewItems();
}

// The world position is kept while the parent changes, so the item glides to its place from where
// it is. An item already in the row is ignored; a second entry would take two places in the
// layout.
void NewItemsManager::AddItem(Item* item) {
  if (!item || isItNewItem(item) || !axis) return;
  item->transform().SetParent(axis, true);
  item->transform().localScale = af::Vec3(1.0f);
  items.push_back(item);
  SetNewItemsPosition();
}

void NewItemsManager::RemoveNewItem(Item* item) {
  if (!isItNewItem(item)) return;
  // Off the row it belongs to the backpack: under the grid's parent, at the grid's size.
  af::Transform* parent = axis ? axis->parent() : nullptr;
  item->transform().SetParent(parent, true);
  std::erase(items, item);
  item->transform().localScale = af::Vec3(Item::kGridScale);
  SetNewItemsPosition();
}

// The list is moved out first, since destroying an item changes `items` and would upset a loop
// over it. clear() is needed because a moved-from vector has no guaranteed content. The record is
// left alone, which lets Reroll pick the space items to keep from it.
void NewItemsManager::RemoveNewItems() {
  // Each item leaves the list as it is destroyed.
  const std::vector<Item*> offered = std::move(items);
  items.clear();
  for (Item* item : offered) af::DestroyImmediate(&item->gameObject());
}

bool NewItemsManager::isItNewItem(const Item* item) {
  const NewItemsManager* nim = Instance();
  return item && nim && std::find(nim->items.begin(), nim->items.end(), item) != nim->items.end();
}

// Example with widths 1, 2, 1 and u = 1: the sum is 4, the gap (7.5 - 4) / 2 = 1.75 is cut to 0.5,
// and the centres 0.5, 2.5, 4.5 move by half the total of 5 to -2, 0, 2.
std::vector<float> NewItemsManager::RowCentres(const std::vector<int>& widths, float u) {
  std::vector<float> x;
  const size_t n = widths.size();
  if (n == 0) return x;
  float sum = 0.0f;
  for (int w : widths) sum += u * w;
  // The gap turns negative when the items are wider than 7.5 units together, so they overlap
  // instead of making the row longer: widths 3, 3, 3 give -0.75. A single item has no gap and
  // avoids the division by zero.
  float gap = n > 1 ? (7.5f * u - sum) / static_cast<float>(n - 1) : 0.0f;
  gap = std::clamp(gap, -100.0f, 0.5f);
  x.push_back(u * widths[0] * 0.5f);
  for (size_t k = 1; k < n; ++k)
    x.push_back(x[k - 1] + u * widths[k - 1] * 0.5f + gap + u * widths[k] * 0.5f);
  const float total = sum + static_cast<float>(n - 1) * gap;
  for (float& v : x) v -= total * 0.5f;
  return x;
}

void NewItemsManager::SetNewItemsPosition() {
  std::vector<int> widths;
  for (const Item* item : items) widths.push_back(item->itemData ? item->itemData->width : 1);
  const std::vector<float> x = RowCentres(widths, cellSize);
  for (size_t k = 0; k < items.size(); ++k) items[k]->SetLocalPosition(af::Vec3(x[k], 0.0f, 0.0f));
}

// Marks the offers that could merge with `item`: same data, same level, below the maximum. Passing
// null switches all the hints off.
void NewItemsManager::CheckMergableItems(const Item* item) {
  for (Item* p : items) {
    const bool on = item && p != item && p->itemData == item->itemData && p->level == item->level &&
                    !p->IsItMaxLevel();
    p->SetCanMergeAnim(on);
  }
}

// Weapons are left out, and SwitchState itself ignores space items, so this affects the upgrades.
void NewItemsManager::GreyItems() {
  for (Item* p : items)
    if (p->itemData && !p->itemData->isWeapon && p->itemObject)
      p->itemObject->SwitchState(ItemState::normal);
}

void NewItemsManager::HideItems() {
  for (Item* p : items) p->Hide();
}

// Only the parent is switched, so the items stay in the list and in the record.
void NewItemsManager::Switch(bool on) {
  if (axis) axis->gameObject().SetActive(on);
}
