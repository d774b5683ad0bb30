/*
 * Changes the rock balance in the PDM data and refreshes its label after each change.
 */
#include "game/currencies/UI_ResourceManager.h"

#include "engine/ui/Graphic.h"
#include "game/common/Tools.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

using DataManagement::DataManager;
using DataManagement::PDM;

void UI_ResourceManager::Init() {
  UpdateCount();
  // Only the level's tally restarts; the balance carries over.
  earnedResourcesAtLevel = 0;
}

void UI_ResourceManager::UpdateCount() {
  if (countText)
    countText->text = Tools::Format(static_cast<float>(DataManager<PDM>::Data().resources_rock));
}

// Counts towards both the level's tally and the balance, whereas AddResources touches the balance
// alone.
void UI_ResourceManager::EarnResources(int amount) {
  earnedResourcesAtLevel += amount;
  DataManager<PDM>::Data().resources_rock += amount;
  UpdateCount();
}

void UI_ResourceManager::AddResources(int amount) {
  DataManager<PDM>::Data().resources_rock += amount;
  UpdateCount();
}

bool UI_ResourceManager::SpendResources(int amount) {
  int& rock = DataManager<PDM>::Data().resources_rock;
  // Spending the exact balance is allowed and leaves 0.
  if (rock < amount) return false;
  rock -= amount;
  UpdateCount();
  return true;
}
