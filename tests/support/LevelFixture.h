#pragma once
// The whole game headless from its first scene: physics, audio without a device, input and the
// interface's pointer routing, stepped frame by frame.
#include <functional>
#include <memory>

#include <string>
#include <vector>

#include "game/content/ItemID.h"
#include "game/scenes/UiMap.h"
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
  // Starts the game from its first scene and runs until the level scene is up. Unless
  // `lessons` is set, the player has been through the tutorials.
  void StartToLevel();
  bool lessons = false;
  // Marks every lesson and spotlight as seen, unless `lessons` is set.
  void PassLessons();
  // Ends this run as quitting does and starts a new one on the same data folder.
  void RestartApp();

  // A finger on the screen, in portrait pixels (the 540 x 960 canvas, y down), aimed at what
  // the screen shows (the same map the report writes).
  const UiElement& Find(const std::string& name);
  void Touch(int kind, Vec2 portrait);  // 0 down, 1 move, 2 up; one frame each
  // Drags `from` until the item it holds floats over `to`, then lifts.
  void Drag(const std::string& from, const std::string& to);
  // The same to a point where the held item's centre should float (portrait pixels).
  void DragToPoint(const std::string& from, Vec2 itemAt);
  // How far above the finger a held item floats, in portrait pixels.
  static float Lift();
  void Tap(const std::string& name);
  // A key pressed for one frame and let go.
  void Key(const char* name);
  // Steps until `done` holds, at most `budget` frames; whether it held.
  bool Until(const std::function<bool()>& done, int budget = 60 * 10);
  bool OnScreen(const std::string& name);
  // Whether a level-up's card menu waits for a choice.
  bool CardOffered();
  // When it does, takes the left card as a player would; whether it did.
  bool TakeOfferedCard();
  // The offer of this kind, by its name on the screen.
  std::string OfferNamed(ItemID id);

  std::unique_ptr<PhysicsWorld> physics;
  std::unique_ptr<AudioSystem> audio;
  std::unique_ptr<InputSystem> input;
  std::unique_ptr<UISystem> ui;
  std::unique_ptr<SceneManager> scenes;

 private:
  std::vector<UiElement> elements_;
  void Systems();
  void Shutdown();
};

}  // namespace af::test
