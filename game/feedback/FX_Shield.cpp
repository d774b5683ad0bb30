/*
 * Drives the shield's glow from two parts that Apply adds together: a main level moved by the show
 * and hide routines, and a short extra from hits. The progress t is shared by showing and fading,
 * so either one picks up from where the other left it.
 */
#include "game/feedback/FX_Shield.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"

void FX_Shield::Start() {
  mainOpacity = attackOpacity = 0.0f;
  Apply();
}

void FX_Shield::Apply() {
  const float o = opacity();
  if (material) material->SetFloat("_opacity", o);
  if (glow) {
    // The settled level of 0.1 gives alpha 0.5. A hit can lift the sum above 0.2, which the
    // material receives in full while the sprite stops at 1.
    glow->color.a = std::clamp(o / kFullOpacity, 0.0f, 1.0f);
    glow->SetEnabled(o > 0.0f);
  }
}

void FX_Shield::Show() {
  StopAllRoutines();
  if (gameObject().activeInHierarchy()) main_ = StartRoutine(ShowRoutine());
}

void FX_Shield::Hide() {
  StopAllRoutines();
  // Stopping the routines also cuts off a running hit flash, so its share is cleared here or it
  // would stay in the sum.
  attackOpacity = 0.0f;
  Apply();
  if (gameObject().activeInHierarchy()) main_ = StartRoutine(HideRoutine());
}

void FX_Shield::OnGetDamage() {
  StopRoutine(hit_);
  if (gameObject().activeInHierarchy()) hit_ = StartRoutine(HitRoutine());
}

af::Routine FX_Shield::ShowRoutine() {
  while (t < 1.0f) {
    t = std::clamp(t + 2.0f * af::Time::deltaTime(), 0.0f, 1.0f);
    // Flares to 0.2 within a quarter second, then settles at 0.1.
    mainOpacity = t < 0.5f ? 0.2f * 2.0f * t : 0.2f - 0.1f * 2.0f * (t - 0.5f);
    Apply();
    co_await af::NextFrame();
  }
}

af::Routine FX_Shield::HideRoutine() {
  for (;;) {
    t = std::clamp(t - 2.0f * af::Time::deltaTime(), 0.0f, 1.0f);
    mainOpacity = 0.1f * t;
    Apply();
    co_await af::NextFrame();
  }
}

af::Routine FX_Shield::HitRoutine() {
  float s = 0.0f;
  for (;;) {
    s = std::clamp(s + af::Time::deltaTime() / 0.1f, 0.0f, 1.0f);
    attackOpacity = 0.2f - 0.2f * s;
    Apply();
    if (s >= 1.0f) break;
    co_await af::NextFrame();
  }
}
