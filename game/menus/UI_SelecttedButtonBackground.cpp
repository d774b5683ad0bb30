/*
 * Moves the tab marker in three steps of 0.07 seconds (down, across, up), on unscaled time so that
 * a changed time scale doesn't slow it.
 */
#include "game/menus/UI_SelecttedButtonBackground.h"

#include "engine/time/Progress.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Tools.h"

void UI_SelecttedButtonBackground::Move(int num) {
  if (num < 0 || num > 4 || num >= static_cast<int>(_x_positions.size()) || !rt) return;
  // A move still running is stopped first, or two routines would write the same position.
  StopRoutine(move_);
  move_ = StartRoutine(MoveRoutine(_x_positions[static_cast<size_t>(num)]));
}

af::Routine UI_SelecttedButtonBackground::MoveRoutine(float x) {
  af::RectTransform* r = rt;
  co_await af::Animate(
      kStepTime, [r](float t) { r->anchoredPosition.y = kUpY + (kDownY - kUpY) * t; },
      af::TimeMode::Unscaled);
  // Read after the dip, so the slide starts at the x the marker really has, even when the previous
  // move was cut short.
  const float from = r->anchoredPosition.x;
  co_await af::Animate(
      kStepTime, [r, from, x](float t) { r->anchoredPosition.x = Tools::HalfSmoothTo(from, x, t); },
      af::TimeMode::Unscaled);
  co_await af::Animate(
      kStepTime, [r](float t) { r->anchoredPosition.y = kDownY + (kUpY - kDownY) * t; },
      af::TimeMode::Unscaled);
}
