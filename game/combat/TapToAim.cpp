/*
 * Pulses the prompt's size from the moment Show is called, until Hide destroys it.
 */
#include "game/combat/TapToAim.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "engine/ui/Graphic.h"

void TapToAim::Show() {
  shownAt_ = af::Time::time();
  if (text) text->SetEnabled(true);
}

void TapToAim::Hide() {
  af::Destroy(&gameObject());
}

void TapToAim::Update() {
  const float t = static_cast<float>(af::Time::time() - shownAt_);
  // Swings between 0.94 and 1.06, starting from 1.
  transform().localScale = af::Vec3(1.0f + 0.06f * std::sin(8.0f * t));
}
