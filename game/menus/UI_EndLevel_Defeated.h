#pragma once
// The defeat screen: a revive bought with red gems, offered alone for a moment, and the
// give-up button that leaves for the main menu with a consolation of red gems.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "engine/render/Sprite.h"

namespace af {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace af
class UI_ButtonPulse;

class UI_EndLevel_Defeated : public af::Singleton<UI_EndLevel_Defeated> {
 public:
  static constexpr int kRevivePrice = 10;   // red gems
  static constexpr int kGiveUpReward = 10;  // red gems

  // Authored references.
  af::CanvasGroup* canvasGroup = nullptr;
  af::Transform* ContinueButton = nullptr;  // give up
  af::CanvasGroup* ContinueButtonCG = nullptr;
  UI_ButtonPulse* ContinueButtonAnimator = nullptr;
  af::CanvasGroup* ReviveButtonCG = nullptr;
  af::Image* ReviveButtonImage = nullptr;
  af::SpritePtr InActiveSprite;
  af::Color InActiveColor{0.62f, 0.6f, 0.64f, 1.0f};
  // The line that says why a revive press did nothing.
  af::CanvasGroup* RefusalCG = nullptr;
  // The line over the revive: the offer, or that this level's revive is spent.
  af::Text* OfferText = nullptr;
  af::Image* OfferImage = nullptr;  // the heart beside it, greyed once the revive is spent
  std::string offer = "Revive and fight on";
  std::string offerSpent = "No revive left in this level";

  bool shown = false;             // the screen is up
  bool reviveAffordable = false;  // the revive was offered in colour
  int refusals = 0;               // presses on a revive the red gems do not cover

  void Show();
  // Give up: the red-gem consolation, then the main menu.
  void Continue();
  // Pays for the revive and continues the level; false, and nothing changes, when the red
  // gems are short or the revive of this level is used.
  bool Revive();
  // The revive button's press: Revive(), or the refusal shown on it.
  void ReviveButtonClick();

 private:
  af::Routine Defeat();
  af::Routine Shake(af::RectTransform* target);
  af::Routine ShowRefusal();
  bool left_ = false;
  af::RoutineHandle shake_, refusal_;
  af::Vec2 shakeHome_{0.0f};
};
