/*
 * Keeps the opened flag and the canvas group's visibility in step.
 */
#include "game/menus/UI_ExitLevel.h"

#include "game/menus/UI_Tween.h"

void UI_ExitLevel::Open(bool open) {
  opened_ = open;
  ui_tween::SetShown(cg, open);
}
