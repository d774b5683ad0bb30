/*
 * Turns routed pointer events into a pressed flag, a tint on the target graphic and click
 * callbacks. Refresh works the tint out from the current state each time, and Update repeats it,
 * so a canvas group switched off above the button shows without a pointer event.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace af {

void Button::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  Refresh();
}

bool Button::IsInteractable() const {
  return interactable && CanvasGroup::StateOf(gameObject()).interactable;
}

void Button::Refresh() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  g->tint = !IsInteractable() ? colors.disabledColor
            : pressed_        ? colors.pressedColor
                              : colors.normalColor;
}

void Button::OnDisable() {
  pressed_ = false;
  Refresh();
}

void Button::OnPointerDown(PointerEventData&) {
  pressed_ = IsInteractable();
  Refresh();
  if (pressed_ && pressFeedback) pressFeedback(true);
}

void Button::OnPointerUp(PointerEventData&) {
  // Read before the flag is cleared, so a release is reported only after an accepted press.
  const bool was = pressed_;
  pressed_ = false;
  Refresh();
  if (was && pressFeedback) pressFeedback(false);
}

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace af
