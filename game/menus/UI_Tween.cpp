/*
 * Runs interface transitions as coroutines that write a value, wait a frame and advance by that
 * frame's share of the duration. Targets are held as plain pointers across frames, so they must
 * outlive the routine.
 */
#include "game/menus/UI_Tween.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"

namespace ui_tween {

namespace {
float Delta(bool realtime) {
  return realtime ? af::Time::unscaledDeltaTime() : af::Time::deltaTime();
}
}  // namespace

void SetShown(af::CanvasGroup* group, bool shown) {
  if (!group) return;
  group->alpha = shown ? 1.0f : 0.0f;
  group->interactable = shown;
  group->blocksRaycasts = shown;
}

af::Routine Scale(af::Transform* target, float from, float to, float seconds, bool realtime) {
  float t = 0.0f;
  for (;;) {
    if (target) target->localScale = af::Vec3(from + (to - from) * t);
    // Testing after the write lets the clamped t of exactly 1 put the end value on the target
    // before the loop stops.
    if (t >= 1.0f) break;
    co_await af::NextFrame();
    t = std::clamp(t + Delta(realtime) / seconds, 0.0f, 1.0f);
  }
}

af::Routine Fade(af::CanvasGroup* group, float from, float to, float seconds, bool realtime) {
  float t = 0.0f;
  for (;;) {
    if (group) group->alpha = from + (to - from) * t;
    if (t >= 1.0f) break;
    co_await af::NextFrame();
    t = std::clamp(t + Delta(realtime) / seconds, 0.0f, 1.0f);
  }
}

}  // namespace ui_tween
