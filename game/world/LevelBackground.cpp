/*
 * Fades one sprite out over several frames, then destroys its object; a flag lets only the first
 * request start the routine.
 */
#include "game/world/LevelBackground.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"

void LevelBackground::Hide() {
  if (hiding_) return;
  hiding_ = true;
  StartRoutine(FadeAway());
}

af::Routine LevelBackground::FadeAway() {
  const float from = Background ? Background->color.a : 0.0f;
  for (float t = 0.0f;;) {
    if (Background) Background->color.a = from * (1.0f - t);
    if (t >= 1.0f) break;
    co_await af::NextFrame();
    // Clamped to 1 so the last pass writes alpha 0.
    t = std::min(1.0f, t + af::Time::deltaTime() / 0.4f);
  }
  af::Destroy(&gameObject());
}
