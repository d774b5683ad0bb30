/*
 * Flies a ring and evenly spaced stars outwards while they fade, then destroys the object. One
 * progress value from 0 to 1 drives size, distance, spin and alpha.
 */
#include "game/feedback/FX_Wow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"

void FX_Wow::Start() {
  StartRoutine(Play());
}

af::Routine FX_Wow::Play() {
  float t = 0.0f;
  const int n = static_cast<int>(stars.size());
  for (;;) {
    // Unscaled: the burst also plays when the game is paused around it.
    t = std::min(1.0f, t + af::Time::unscaledDeltaTime() / duration);
    // Eases out, fast first and slow at the end: at t = 0.5 it is already 0.75, which puts the
    // ring's scale at 1.225.
    const float out = 1.0f - (1.0f - t) * (1.0f - t);
    if (ring) {
      ring->transform().localScale = af::Vec3(0.4f + 1.1f * out, 0.4f + 1.1f * out, 1.0f);
      ring->color.a = 1.0f - t;
    }
    for (int i = 0; i < n; ++i) {
      const float a = 6.2831853f * (static_cast<float>(i) + 0.25f) / static_cast<float>(n);
      const float r = 0.15f + 0.75f * out;
      stars[i]->transform().localPosition = af::Vec3(std::cos(a) * r, std::sin(a) * r, 0.0f);
      stars[i]->transform().SetLocalEulerAngles(af::Vec3(0.0f, 0.0f, 180.0f * t));
      // Stars fade later than the ring: at half time they have alpha 0.75, the ring 0.5.
      stars[i]->color.a = 1.0f - t * t;
    }
    if (t >= 1.0f) break;
    co_await af::NextFrame();
  }
  af::Destroy(&gameObject());
}
