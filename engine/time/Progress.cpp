/*
 * Runs an animation as a routine, handing its progress to a callback once per frame.
 */
#include "engine/time/Progress.h"

#include "engine/time/Clock.h"

namespace af {

Routine Animate(float duration, std::function<void(float)> apply, TimeMode mode) {
  Progress p{duration, 0.0f};
  // The body runs at least once, so a duration of 0 still gets apply(1).
  do {
    const float dt = mode == TimeMode::Scaled ? Time::deltaTime() : Time::unscaledDeltaTime();
    apply(p.Step(dt));
    co_await NextFrame();
  } while (!p.done());
}

}  // namespace af
