#pragma once
// The victory screen: confetti, the title popping in, the progress towards the next weapon
// (with the unlock banner when this victory completes it) and the button to the next level.
#include <string>

#include "engine/core/Singleton.h"

namespace af {
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace af
class UI_WeaponReveal;

class UI_EndLevel_Victory : public af::Singleton<UI_EndLevel_Victory> {
 public:
  // Authored references.
  af::CanvasGroup* canvasGroup = nullptr;
  af::RectTransform* VictoryImage = nullptr;  // the title
  af::RectTransform* NewWeaponRT = nullptr;
  af::RectTransform* ContinueButtonRT = nullptr;
  af::Text* NewWeaponPercentText = nullptr;
  af::Image* NewImageProgress = nullptr;
  af::Image* NewWeaponImage = nullptr;
  af::Image* NewWeaponImage2 = nullptr;
  af::Text* NewWeaponTitle = nullptr;
  af::CanvasGroup* NewWeaponCG = nullptr;
  af::Button* ContinueButton = nullptr;
  af::ParticleSystem* _confetti1 = nullptr;
  af::ParticleSystem* _confetti2 = nullptr;
  UI_WeaponReveal* NewWeaponAnimator = nullptr;
  af::CanvasGroup* NewWeaponUnlockedCG = nullptr;
  af::RectTransform* NewWeaponUnlockedText1 = nullptr;
  af::RectTransform* NewWeaponUnlockedText2 = nullptr;
  // The panel's header and the banner's first line, worded for a weapon or an upgrade.
  af::Text* NewWeaponHeaderText = nullptr;
  af::Text* NewWeaponUnlockedWord = nullptr;
  struct Wording {
    std::string header;    // over the next item's picture
    std::string unlocked;  // the banner's first line
  };
  Wording weaponWording{"NEXT WEAPON", "NEW WEAPON"};
  Wording upgradeWording{"NEXT UPGRADE", "NEW UPGRADE"};

  // The title's anchored y before it rises, and how far it rises for the unlock panel.
  static constexpr float kTitleY = 1710.0f;
  static constexpr float kTitleRise = 389.0f;

  // What the screen has shown, for reports and tests.
  bool shown = false;          // the screen is up
  bool continueReady = false;  // the continue button has grown and takes presses

  void Show();
  // The continue button: on to the next level through the loading screen.
  void Continue();

  // Title scale of the pop at eased progress c (0..1).
  static float TitleScale(float c);

 private:
  af::Routine Victory();
  bool left_ = false;
};
