#include "game/menus/UI_LevelNumber.h"

#include "engine/ui/Graphic.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

void UI_LevelNumber::Refresh() {
  const int level = DataManagement::DataManager<DataManagement::PDM>::Data().level;
  if (level == shown_ || !text) return;
  shown_ = level;
  text->text = prefix + std::to_string(level + 1);
}
