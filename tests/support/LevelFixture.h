#pragma once
// The whole game headless from its first scene: physics, audio without a device, input and the
// interface's pointer routing, stepped frame by frame.
#include <memory>

#include "tests/support/GameFixture.h"

namespace af {
class AudioSystem;
class InputSystem;
class PhysicsWorld;
class SceneManager;
class UISystem;
}  // namespace af

namespace af::test {

class LevelFixture : public GameFixture {
 protected:
  LevelFixture();
  ~LevelFixture() override;
  void SetUp() override;
  void TearDown() override;
  // Starts the game from its first scene and runs until the level scene is up.
  void StartToLevel();
  // Ends this run as quitting does and starts a new one on the same data folder.
  void RestartApp();

  std::unique_ptr<PhysicsWorld> physics;
  std::unique_ptr<AudioSystem> audio;
  std::unique_ptr<InputSystem> input;
  std::unique_ptr<UISystem> ui;
  std::unique_ptr<SceneManager> scenes;

 private:
  void Systems();
  void Shutdown();
};

}  // namespace af::test
