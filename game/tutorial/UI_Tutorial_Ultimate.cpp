/*
 * Shows or clears the hint through its group's alpha, restarting a single endless bobbing routine
 * on each Show.
 */
#include "game/tutorial/UI_Tutorial_Ultimate.h"

#include <cmath>

#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void UI_Tutorial_Ultimate::Show() {
  if (_CG) _CG->alpha = 1.0f;
  StopAllRoutines();
  if (gameObject().activeInHierarchy()) StartRoutine(Bob());
}

void UI_Tutorial_Ultimate::Hide() {
  StopAllRoutines();
  if (_CG) _CG->alpha = 0.0f;
}

af::Routine UI_Tutorial_Ultimate::Bob() {
  for (;;) {
    const float u = static_cast<float>(af::Time::unscaledTime());
    // The height swings between -289 and -113, one full bob about every 1.57 seconds.
    if (Finger) Finger->anchoredPosition = {19.0f, 88.0f * std::sin(4.0f * u) - 201.0f};
    co_await af::NextFrame();
  }
}
