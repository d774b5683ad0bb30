/*
 * Reads the backpack and the rock count straight from the live scene singletons, holding no state
 * of its own. BackpackReport returns an empty object when there is no grid, and otherwise
 * describes the grid, the placed items, the offers and the battle order.
 */
#include "game/menus/ReportSections.h"

#include <nlohmann/json.hpp>

#include "engine/content/JsonWrite.h"
#include "game/backpack/GridController.h"
#include "game/backpack/Item.h"
#include "game/backpack/NewItemsManager.h"
#include "game/content/ItemData.h"
#include "game/world/LevelController.h"
#include "game/world/LevelSummary.h"

nlohmann::ordered_json BackpackReport() {
  nlohmann::ordered_json b = nlohmann::ordered_json::object();
  const GridController* grid = GridController::Instance();
  if (!grid) return b;
  b["width"] = grid->width;
  b["height"] = grid->height;
  nlohmann::ordered_json open = nlohmann::ordered_json::array();
  // Only unblocked cells are listed, each as an [x, y] pair.
  for (const GridCell* c : grid->gridCells)
    if (!c->isBlocked) open.push_back({c->adress.x, c->adress.y});
  b["openCells"] = open;
  nlohmann::ordered_json items = nlohmann::ordered_json::array();
  for (const Item* i : grid->items)
    if (i->itemData && i->adressGridCell)
      items.push_back({{"id", af::content::EnumName(i->itemData->itemID)},
                       {"level", i->level},
                       {"anchor", {i->adressGridCell->adress.x, i->adressGridCell->adress.y}}});
  b["items"] = items;
  nlohmann::ordered_json offers = nlohmann::ordered_json::array();
  if (const NewItemsManager* nim = NewItemsManager::Instance()) {
    for (const Item* i : nim->items)
      if (i->itemData)
        offers.push_back({{"id", af::content::EnumName(i->itemData->itemID)}, {"level", i->level}});
    // The reroll cost exists only with a NewItemsManager, while `offers` is written either way, as
    // an empty array if need be.
    b["rerollCost"] = nim->GetRerollCost();
  }
  b["offers"] = offers;
  std::vector<std::string> order;
  for (const Item* w : grid->GetWeaponsOrder())
    order.push_back(af::content::EnumName(w->itemData->itemID));
  b["weaponOrder"] = order;
  b["canStartBattle"] = grid->CanStartBattle();
  return b;
}

int RocksBroken(const LevelSummary& level) {
  int rocks = 0;
  if (const LevelController* lc = LevelController::Instance())
    rocks = static_cast<int>(lc->rocks.size());
  // Total minus remaining: 40 rocks in the controller's list and 28 in the summary give 12. This
  // holds only while the list keeps its broken rocks.
  return rocks - level.rocks;
}
