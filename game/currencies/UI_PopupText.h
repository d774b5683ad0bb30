#pragma once
// One popup text: rises and fades on real time (menus may be paused), then destroys itself.
#include "engine/core/Component.h"
#include "game/feedback/FloatAnimation.h"

namespace af {
class CanvasGroup;
class Text;
}  // namespace af

class UI_PopupText : public af::Component {
 public:
  af::Text* text = nullptr;
  af::CanvasGroup* canvasGroup = nullptr;  // faded by the animation
  FloatAnimation animation{.unscaledTime = true};

  void Start() override;
  void Destroy();

 private:
  af::Routine Play();
};
