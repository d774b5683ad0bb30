/*
 * Runs the sign's pulse and fade in one routine from Start, then destroys the object.
 */
#include "game/enemies/DangerZone.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"

void DangerZone::Start() {
  StartRoutine(Show());
}

af::Routine DangerZone::Show() {
  const af::Vec3 base = transform().localScale;
  float t = 0.0f;
  // By default 3 pulses of 0.6 seconds, 1.8 seconds in all.
  const float total = pulses * pulseSeconds;
  while (t < total) {
    t += af::Time::deltaTime();
    // One full sine wave per pulse: the scale swings between 0.94 and 1.06 of its base, the
    // opacity between 0.5 and 1.
    const float phase = std::sin(t / pulseSeconds * 6.2831853f);
    transform().localScale = base * (1.0f + 0.06f * phase);
    if (sign) sign->color.a = std::clamp(0.75f + 0.25f * phase, 0.0f, 1.0f);
    co_await af::NextFrame();
  }
  for (float f = 0.0f; f < 1.0f;) {
    f = std::min(1.0f, f + af::Time::deltaTime() / 0.4f);
    if (sign) sign->color.a = 1.0f - f;
    co_await af::NextFrame();
  }
  af::Destroy(&gameObject());
}
