#include "game/menus/UI_LevelNumber.h"

#include "engine/ui/Graphic.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

void UI_LevelNumber::Refresh() {
  // A victory already counts the next level; the screen still shows the one just played.
  if (const GameManager* gm = GameManager::Instance(); gm && gm->levelEnded && shown_ >= 0) return;
  const int level = DataManagement::DataManager<DataManagement::PDM>::Data().level;
  if (level == shown_ || !text) return;
  shown_ = level;
  text->text = prefix + std::to_string(level + 1);
}
