/*
 * Init walks the authored list in order, stops at the first weapon not yet opened and works out
 * what one more victory would bring. CountVictory later acts on that stored result, so Init has to
 * run first, and again before the next target shows.
 */
#include "game/menus/NewWeaponUnlockManager.h"

#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

using DataManagement::DataManager;
using DataManagement::PDM;

void NewWeaponUnlockManager::Init() {
  newWeaponUnlockInfo.reset();
  openIfWin = false;
  currentPercent = nextPercent = 0.0f;
  const PM* pm = PM::Instance();
  if (!pm || !pm->Data) return;
  PDM& d = DataManager<PDM>::Data();
  for (const NewWeaponUnlockInfo& info : pm->Data->newWeaponUnlockInfos()) {
    const ItemData* item = info.itemData.get();
    if (!item) continue;
    const auto* save = d.GetItemSaveData(item->itemID);
    // A weapon with no saved entry counts as not unlocked and can become the target.
    if (save && save->opened) continue;
    newWeaponUnlockInfo = info;
    // A step authored with no victories needed takes one: the next victory unlocks it.
    const float r = static_cast<float>(info.requiredLevel > 0 ? info.requiredLevel : 1);
    const int p = d.nextWeaponProgress;
    // With requiredLevel 3 and progress 2, currentPercent is about 0.67, nextPercent is 1 and
    // openIfWin is true.
    currentPercent = static_cast<float>(p) / r;
    nextPercent = static_cast<float>(p + 1) / r;
    openIfWin = static_cast<float>(p + 1) >= r;
    return;
  }
}

void NewWeaponUnlockManager::CountVictory(PDM& d) const {
  if (!newWeaponUnlockInfo) return;
  if (!openIfWin) {
    d.nextWeaponProgress += 1;
    return;
  }
  d.nextWeaponProgress = 0;
  if (const ItemData* item = newWeaponUnlockInfo->itemData.get())
    if (auto* save = d.GetItemSaveData(item->itemID)) {
      save->opened = true;
      save->newOne = true;
    }
}
