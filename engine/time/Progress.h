#pragma once
// The one way animations advance: t grows by frame time / duration, clamped to 0..1, and the
// routine ends in the step after t reached 1.
#include <functional>

#include "engine/time/Routine.h"

namespace af {

enum class TimeMode { Scaled, Unscaled };

struct Progress {
  float duration = 1.0f;  // seconds; 0 or less completes in the first step
  float t = 0.0f;

  // Advances by `dt` seconds and returns the new t.
  float Step(float dt) {
    if (duration <= 0.0f) {
      t = 1.0f;
    } else {
      t += dt / duration;
      t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    }
    return t;
  }
  bool done() const { return t >= 1.0f; }
};

// Calls `apply(t)` once per frame from the start (t already advanced by that frame's time)
// until t reaches 1, then ends one frame later.
Routine Animate(float duration, std::function<void(float)> apply, TimeMode mode = TimeMode::Scaled);

}  // namespace af
