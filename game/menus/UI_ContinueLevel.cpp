/*
 * Shows the prompt and passes either answer on to the main menu's scene load.
 */
#include "game/menus/UI_ContinueLevel.h"

#include "game/menus/MenuPanel.h"
#include "game/menus/UI_MainMenu.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

void UI_ContinueLevel::Show() {
  ShowPanel(_cg, true);
}

void UI_ContinueLevel::Close() {
  ShowPanel(_cg, false);
}

bool UI_ContinueLevel::shown() const {
  return PanelShown(_cg);
}

void UI_ContinueLevel::Yes() {
  if (auto* menu = UI_MainMenu::Instance()) menu->LoadNextScene();
}

void UI_ContinueLevel::No() {
  // Cleared before the load begins, because the routine LoadNextScene starts also saves the
  // record.
  DataManagement::DataManager<DataManagement::PDM>::Data().ClearLevel();
  if (auto* menu = UI_MainMenu::Instance()) menu->LoadNextScene();
}
