/*
 * Loads preferences and registers the scenes before scene 0 is opened by index.
 */
#include "game/scenes/Game.h"

#include "engine/scene/SceneManager.h"
#include "game/scenes/LevelScene.h"
#include "game/settings/Preferences.h"

void StartGame(af::SceneManager& scenes) {
  Preferences::Load();
  RegisterScenes(scenes);
  scenes.LoadScene(0);
}
