#pragma once
// Small interface animations shared by the end-of-level screens: canvas groups shown and
// hidden, scales and fades over a duration, in game or real time.
#include "engine/time/Routine.h"

namespace af {
class CanvasGroup;
class Transform;
}  // namespace af

namespace ui_tween {

// Alpha 1 with input, or alpha 0 without input and without blocking touches.
void SetShown(af::CanvasGroup* group, bool shown);
// Uniform scale from `from` to `to`, linear, ending in the step after it arrived.
af::Routine Scale(af::Transform* target, float from, float to, float seconds, bool realtime);
// A group's alpha from `from` to `to`, linear; input is left as it is.
af::Routine Fade(af::CanvasGroup* group, float from, float to, float seconds, bool realtime);

}  // namespace ui_tween
