/*
 * Shows a chest's state as sprite, colour and alert; it counts as opened only when also available,
 * and alerts while available but unopened.
 */
#include "game/menus/UI_Menu_ChestReward.h"

#include "engine/ui/Graphic.h"
#include "game/menus/UI_Alert.h"

void UI_Menu_ChestReward::UpdeateInfo(bool available, bool opened) {
  available_ = available;
  opened_ = available && opened;
  if (_IconImage) {
    _IconImage->sprite = opened_ ? OpenedSprite : ClosedSprite;
    _IconImage->color = available ? AvailableColor : NotAvailableColor;
  }
  if (_UI_Alert) _UI_Alert->Show(available && !opened);
}
