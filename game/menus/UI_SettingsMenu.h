#pragma once
// The settings screen of the menu and of the level: music, sound and vibration switches and
// the privacy-policy link. Opening it in the level pauses the game; there, Escape opens and
// closes it.
#include <string>

#include "engine/core/Singleton.h"

namespace af {
class CanvasGroup;
class Text;
}

class UI_SettingsMenu : public af::Singleton<UI_SettingsMenu> {
 public:
  af::CanvasGroup* canvasGroup = nullptr;
  std::string privacyPolicyUrl;  // a setting of the build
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
  bool opened() const { return opened_; }

 private:
  void ShowPrivacyNote(bool failed);
  bool opened_ = false;
  bool noteShown_ = false;
};
