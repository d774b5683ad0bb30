/*
 * Shows health as a fill with a second bar that trails behind it. ForceUpdate sets the fill at
 * once and starts DelayAnim, which brings the trailing bar down to it. Both bars are scaled along
 * x, with 1 as full.
 */
#include "game/world/HP_Bar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Clock.h"

namespace {
void SetX(af::Transform* t, float x) {
  if (t) t->localScale.x = x;
}
}  // namespace

void HP_Bar::Init(float v) {
  if (v < 1.0f) {
    if (axis) axis->SetActive(true);
    SetX(value, v);
    SetX(delay, v);
    lastUpdateValue = v;
  }
  if (keepLookingUp) StartRoutine(KeepLookingUp());
}

void HP_Bar::UpdateValue(float v) {
  // Full health is ignored, so a hidden bar stays hidden until something is lost.
  if (v >= 1.0f) return;
  ForceUpdate(v);
}

void HP_Bar::ForceUpdate(float v) {
  if (axis) axis->SetActive(true);
  SetX(value, v);
  SetX(delay, lastUpdateValue);
  // Two trailing routines would both write the same bar.
  StopRoutine(delayAnim);
  delayAnim = StartRoutine(DelayAnim(lastUpdateValue));
  lastUpdateValue = v;
}

void HP_Bar::Hide() {
  if (axis) axis->SetActive(false);
}

af::Routine HP_Bar::DelayAnim(float startValue) {
  co_await af::WaitSeconds(0.25f);
  float t = 0.0f;
  for (;;) {
    t += af::Time::deltaTime();
    const float fill = value ? value->localScale.x : 0.0f;
    if (t >= 0.3f) {
      SetX(delay, fill);
      co_return;
    }
    // From 0.8 to 0.5, the bar holds at 0.8 for 0.25 s, passes 0.65 halfway and ends at 0.5.
    SetX(delay, startValue + (fill - startValue) * std::clamp(t / 0.3f, 0.0f, 1.0f));
    co_await af::NextFrame();
  }
}

af::Routine HP_Bar::KeepLookingUp() {
  for (;;) {
    co_await af::NextFixedStep();
    // The whole bar, with what hangs on it (a number), stays level.
    transform().SetRotation(af::QuatIdentity());
  }
}
