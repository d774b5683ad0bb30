#pragma once
// The settings screen of the menu and of the level: music, sound and vibration switches and
// the privacy-policy link. Opening it in the level pauses the game; there, Escape opens and
// closes it.
#include <string>

#include "engine/core/Singleton.h"

namespace af {
class CanvasGroup;
}

class UI_SettingsMenu : public af::Singleton<UI_SettingsMenu> {
 public:
  af::CanvasGroup* canvasGroup = nullptr;
  std::string privacyPolicyUrl;  // a setting of the build

  void Awake() override;
  void Start() override;
  void Update() override;
  void Open(bool open);
  void PrivacyPolicy();
  bool opened() const { return opened_; }

 private:
  bool opened_ = false;
};
