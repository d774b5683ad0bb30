#pragma once
// The settings screen of the menu and of the level: music, sound and vibration switches and
// the privacy-policy link; in the level also the way out of it. Opening it in the level pauses
// the game; there, Escape opens it (only while its button is offered) and closes it.
#include <string>

#include "engine/core/Singleton.h"

namespace af {
class CanvasGroup;
class GameObject;
}

class UI_SettingsMenu : public af::Singleton<UI_SettingsMenu> {
 public:
  af::CanvasGroup* canvasGroup = nullptr;
  std::string privacyPolicyUrl;  // a setting of the build
  af::GameObject* openButton = nullptr;  // the button that opens it
  af::GameObject* quitButton = nullptr;  // in the level: QUIT LEVEL

  void Awake() override;
  void Start() override;
  void Update() override;
  void Open(bool open);
  void PrivacyPolicy();
  // The level's quit control: asks first (the exit-level screen). Once the level has ended,
  // its end screen holds the ways out: the control is not offered then.
  void QuitLevel();
  bool opened() const { return opened_; }

 private:
  bool opened_ = false;
};
