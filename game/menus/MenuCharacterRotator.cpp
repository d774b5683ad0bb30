/*
 * Swings this transform along a sine of game time, then sets the axis back to its rotation.
 */
#include "game/menus/MenuCharacterRotator.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Clock.h"

void MenuCharacterRotator::Update() {
  const float t = static_cast<float>(af::Time::time());
  transform().localRotation = af::QuatAboutZ(kSwayDegrees * std::sin(t * speed));
  if (axis) axis->SetEulerAngles(axisRotation);
}
