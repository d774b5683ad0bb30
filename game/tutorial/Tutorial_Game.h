#pragma once
// The backpack lesson's state as the backpack reads it: the running stage and the one item
// and cell it asks for. The stages themselves (hints, fingers, their order) are driven by the
// tutorial; without a tutorial in the scene nothing here restricts the player.
#include "engine/core/Singleton.h"
#include "game/backpack/GridCell.h"
#include "game/content/ItemID.h"

class Tutorial_Game : public af::Singleton<Tutorial_Game> {
 public:
  // 0: none; 1..4: waiting for its placement; -1: the placement was just made.
  int stage_num = 0;
  // 0: none; 1, 2: the reroll lesson's steps.
  int rerollStageNum = 0;
  ItemID requiredItemID = ItemID::none;
  bool requiredItemIsNew = true;  // from the offer row (true) or from the grid
  GridAdress requiredAdress;

  // True outside a stage; inside one only for the required item on the required anchor,
  // which completes the stage.
  bool TryToPlaceItem(ItemID itemID, const GridCell* gridCell) {
    if (stage_num <= 0) return true;
    if (itemID != requiredItemID || !gridCell || !(gridCell->adress == requiredAdress))
      return false;
    stage_num = -1;
    return true;
  }

  static int StageNum() {
    const Tutorial_Game* t = Instance();
    return t ? t->stage_num : 0;
  }
  static int RerollStageNum() {
    const Tutorial_Game* t = Instance();
    return t ? t->rerollStageNum : 0;
  }
};
