/*
 * Plays the popup's animation once from Start and removes its object when that ends.
 */
#include "game/currencies/UI_PopupText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void UI_PopupText::Start() {
  StartRoutine(Play());
}

af::Routine UI_PopupText::Play() {
  af::CanvasGroup* group = canvasGroup;
  af::RectTransform* rect = &af::RectTransform::Of(gameObject());
  // Fixed before the animation, because each rise is an offset from here, not from the previous
  // frame.
  const af::Vec2 start = rect->anchoredPosition;
  co_await animation.Play([=](float rise, float a) {
    rect->anchoredPosition = start + af::Vec2(0.0f, rise);
    if (group) group->alpha = a;
  });
  Destroy();
}

void UI_PopupText::Destroy() {
  af::Destroy(&gameObject());
}
