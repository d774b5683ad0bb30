#pragma once
// The ultimate lesson's hint: a hand pointing at the ultimate button, bobbing in real time
// (the game is paused while it shows). The tutorial shows and hides it.
#include "engine/core/Singleton.h"

namespace af {
class CanvasGroup;
class RectTransform;
}  // namespace af

class UI_Tutorial_Ultimate : public af::Singleton<UI_Tutorial_Ultimate> {
 public:
  af::CanvasGroup* _CG = nullptr;
  af::RectTransform* Finger = nullptr;

  void Show();
  void Hide();

 private:
  af::Routine Bob();
};
