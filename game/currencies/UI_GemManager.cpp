/*
 * Changes the gem balance in the PDM data and shows it. After a change the event fires before the
 * label is refreshed, so listeners should read the balance, not the text.
 */
#include "game/currencies/UI_GemManager.h"

#include "engine/ui/Graphic.h"
#include "game/common/Tools.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

using DataManagement::DataManager;
using DataManagement::PDM;

void UI_GemManager::UpdateGems() {
  if (gemCountText)
    gemCountText->text = Tools::Format(static_cast<float>(DataManager<PDM>::Data().gems));
}

void UI_GemManager::AddGems(int amount) {
  DataManager<PDM>::Data().gems += amount;
  gemsEarned += amount;
  onUpdateGem.Invoke();
  UpdateGems();
}

bool UI_GemManager::SpendGems(int amount) {
  int& gems = DataManager<PDM>::Data().gems;
  // A balance equal to the price is enough and leaves 0.
  if (gems < amount) return false;
  gems -= amount;
  onUpdateGem.Invoke();
  UpdateGems();
  return true;
}
