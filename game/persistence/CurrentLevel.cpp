/*
 * Looks up the catalog's entries for the player's saved level, read anew from the PDM record on
 * each call and loaded if necessary.
 */
#include "game/persistence/CurrentLevel.h"

#include "game/content/PM_Info.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

namespace {
int Level() {
  return DataManagement::DataManager<DataManagement::PDM>::Data().level;
}
}  // namespace

const LevelInfo* CurrentLevelInfo(const PM_Info& catalog) {
  return catalog.GetLevelInfo(Level());
}

const LevelThemeInfo* CurrentLevelTheme(const PM_Info& catalog) {
  return catalog.GetLevelThemeOfLevel(Level());
}
