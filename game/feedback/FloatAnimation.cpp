/*
 * Turns elapsed time into a rise and an alpha and passes both to a callback each frame, so the
 * caller decides what moves and fades.
 */
#include "game/feedback/FloatAnimation.h"

#include <algorithm>

#include "engine/time/Clock.h"
#include "game/common/Tools.h"

float FloatAnimation::RiseAt(float t) const {
  return Tools::HalfSmoothTo(0.0f, rise, t);
}

float FloatAnimation::AlphaAt(float t) const {
  if (t <= fadeFrom) return 1.0f;
  if (fadeFrom >= 1.0f) return t >= 1.0f ? 0.0f : 1.0f;
  return std::clamp(1.0f - (t - fadeFrom) / (1.0f - fadeFrom), 0.0f, 1.0f);
}

af::Routine FloatAnimation::Play(std::function<void(float, float)> apply, float speed) const {
  const FloatAnimation self = *this;  // the routine may outlive the caller's copy
  float t = 0.0f;
  while (true) {
    apply(self.RiseAt(t), self.AlphaAt(t));
    if (t >= 1.0f) break;
    co_await af::NextFrame();
    const float dt = self.unscaledTime ? af::Time::unscaledDeltaTime() : af::Time::deltaTime();
    // Capping at 1 makes the last callback get the exact end values, and the lower bound on the
    // duration prevents a division by zero.
    t = std::min(1.0f, t + dt * speed / std::max(self.duration, 1e-4f));
  }
}
