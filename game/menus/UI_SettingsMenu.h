#pragma once
// The settings screen of the menu and of the level: music, sound and vibration switches and
// the privacy-policy link; in the level also the way out of it. Opening it in the level pauses
// the game; there, Escape opens it (only while its button is offered) and closes it.
#include <string>

#include "engine/core/Singleton.h"

namespace af {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace af

class UI_SettingsMenu : public af::Singleton<UI_SettingsMenu> {
 public:
  af::CanvasGroup* canvasGroup = nullptr;
  std::string privacyPolicyUrl;          // a setting of the build
  af::GameObject* openButton = nullptr;  // the button that opens it
  af::GameObject* quitButton = nullptr;  // in the level: QUIT LEVEL
  // The line under the privacy link once it was pressed: a browser is opening it, or none
  // could, and then the address to type.
  af::Text* privacyNote = nullptr;
  af::Text* privacyAddress = nullptr;
  std::string privacyOpening = "Opening it in your browser";
  std::string privacyFailed = "No browser opened. The policy is at";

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
  void ShowPrivacyNote(bool failed);
  bool opened_ = false;
  bool noteShown_ = false;
};
