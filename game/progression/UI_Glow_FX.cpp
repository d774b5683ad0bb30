/*
 * Sets the scale from one sine each frame: x runs 1.00 to 1.12, y 1.00 to 1.07.
 */
#include "game/progression/UI_Glow_FX.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Clock.h"

void UI_Glow_FX::Update() {
  const float s = std::sin(2.0f * static_cast<float>(af::Time::unscaledTime()));
  transform().localScale = af::Vec3(1.06f + 0.06f * s, 1.035f + 0.035f * s, 0.0f);
}
