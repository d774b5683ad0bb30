#pragma once
// The loading screens (the first one at start-up, and the one between menu and level): picks
// the next scene and loads it behind a bar that never runs ahead of the real loading.
#include "engine/core/Component.h"

namespace af {
class Image;
}
namespace DataManagement {
class PDM;
}

class LoadingScreen : public af::Component {
 public:
  bool firstLoadingScene = false;  // true in the start-up scene
  float speed = 1.0f;
  af::Image* progressImage = nullptr;
  int nextScene = 1;  // the target chosen

  // Shortest time the bar takes, in real seconds.
  static constexpr float kMinimumLoadingTime = 1.5f;

  // The start-up scene sends a new player (level 0) and a level in progress to the level, and
  // everyone else to the menu; the other loading scene goes where the record says.
  static int ChooseTarget(bool firstLoadingScene, const DataManagement::PDM& record);

  void Start() override;
  void LoadNextScene(int sceneIndex);

  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  af::Routine LoadAsync(int sceneIndex);
};
