#pragma once
// The rise-and-fade of floating texts: a rise of `rise` over `duration` seconds (eased out)
// and a fade over the last part; `speed` plays it faster.
#include <functional>

#include "engine/time/Routine.h"

struct FloatAnimation {
  float duration = 1.0f;  // seconds at speed 1
  float rise = 1.0f;      // in the units of the transform's parent
  float fadeFrom = 0.5f;  // fraction of the duration after which the fade starts
  bool unscaledTime = false;

  // Calls `apply(rise so far, alpha)` every frame, the first time at once; returns after the
  // step in which the animation reached its end.
  af::Routine Play(std::function<void(float, float)> apply, float speed = 1.0f) const;
  // Position offset and alpha at progress t (0..1).
  float RiseAt(float t) const;
  float AlphaAt(float t) const;
};
