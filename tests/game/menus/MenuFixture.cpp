/*
 * Takes menu tests from prepared save data to an open menu, and on to the level. Player() has to
 * come before StartToMenu(), which starts the game. The waits poll frame by frame up to a limit,
 * so a screen that never comes fails the test instead of hanging it.
 */
#include "tests/game/menus/MenuFixture.h"

#include "engine/scene/SceneManager.h"
#include "engine/services/Haptics.h"
#include "game/flow/GameManager.h"
#include "game/menus/UI_MainMenu.h"
#include "game/menus/UI_Menu_Weapons.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/scenes/Game.h"

namespace af::test {

using DataManagement::DataManager;
using DataManagement::PDM;

void MenuFixture::TearDown() {
  Haptics::SetEnabled(true);  // a switched-off setting must not outlive its test
  LevelFixture::TearDown();
}

PDM& MenuFixture::Player(int level, int gems) {
  PDM& d = DataManager<PDM>::Data();
  d.level = level;
  d.gems = gems;
  d.levelStarted = false;
  return d;
}

void MenuFixture::StartToMenu() {
  PassLessons();
  StartGame(*scenes);
  for (int i = 0; i < 600 && !UI_MainMenu::Instance(); ++i) Step();
  ASSERT_NE(UI_MainMenu::Instance(), nullptr) << "the menu never opened";
  Step(5);
}

bool MenuFixture::RunToLevel() {
  for (int i = 0; i < 600 && !GameManager::Instance(); ++i) Step();
  Step(2);
  return GameManager::Instance() != nullptr && scenes->activeSceneNumber() == 3;
}

void MenuFixture::LandCopies() {
  for (int i = 0; i < 300; ++i) {
    // Looked up again each frame, as the weapons screen may be gone; a missing screen ends the
    // wait just as no copies in flight does.
    const UI_Menu_Weapons* w = UI_Menu_Weapons::Instance();
    if (!w || w->copiesInFlight() == 0) break;
    Step();
  }
  Step(12);  // the last pop
}

std::string MenuFixture::Screen() {
  const UI_MainMenu* m = UI_MainMenu::Instance();
  return m ? m->currentScreen() : "";
}

}  // namespace af::test
