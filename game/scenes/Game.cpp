#include "game/scenes/Game.h"

#include "engine/scene/SceneManager.h"
#include "game/scenes/LevelScene.h"

void StartGame(af::SceneManager& scenes) {
  RegisterScenes(scenes);
  scenes.LoadScene(0);
}
