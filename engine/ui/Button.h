#pragma once
// A pressable element: calls onClick when a touch goes down and up on it, shows a pressed
// and a disabled tint on its target graphic.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace af {

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  Event<> onClick;
  bool interactable = true;
  // Tinted by the button's state; the Graphic on the same object when not set.
  Ref<Graphic> targetGraphic;
  ColorBlock colors;

  // Its own flag and every canvas group above it.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  // Told of every button's press (true) and release (false), for the feedback a game gives
  // all its buttons alike; a touch on a button that cannot be pressed tells nothing.
  static inline void (*pressFeedback)(bool pressed) = nullptr;

  void Awake() override;
  void Update() override { Refresh(); }
  void OnDisable() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;

 private:
  void Refresh();
  bool pressed_ = false;
};

}  // namespace af
