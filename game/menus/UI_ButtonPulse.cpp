/*
 * Swings the scale around 1 on a sine of the unscaled seconds since OnEnable, so each enabling
 * begins at exactly scale 1.
 */
#include "game/menus/UI_ButtonPulse.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Clock.h"

void UI_ButtonPulse::OnEnable() {
  start_ = af::Time::unscaledTime();
}

void UI_ButtonPulse::Update() {
  const float t = static_cast<float>(af::Time::unscaledTime() - start_);
  transform().localScale = af::Vec3(1.0f + amplitude * std::sin(t * speed));
}

void UI_ButtonPulse::OnDisable() {
  transform().localScale = af::Vec3(1.0f);
}
