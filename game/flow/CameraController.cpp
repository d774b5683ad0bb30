/*
 * Shakes the camera around the local position stored in Awake, with a swing that shrinks to
 * nothing. A new shake replaces the running one.
 */
#include "game/flow/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Clock.h"
#include "game/settings/Preferences.h"

void CameraController::Awake() {
  startPos = transform().localPosition;
}

void CameraController::Shake(float f) {
  StopRoutine(shake_);
  shake_ = StartRoutine(ShakeRoutine(f));
}

af::Routine CameraController::ShakeRoutine(float f) {
  float t = 0.0f;
  while (t < 1.0f) {
    // The strength also sets the length: f = 0.5 lasts 0.6 seconds.
    t = std::clamp(t + af::Time::deltaTime() / (f * 1.2f), 0.0f, 1.0f);
    const float theta = t * shakeSpeed;
    // Read every frame: switching shake off in the pause settings calms a running shake too.
    const float a = Preferences::ShakeOn() ? f : 0.0f;
    shakeDelta = af::Vec3(shakeMaxAmplitudeX * (1.0f - t) * std::cos(theta) * a,
                          shakeMaxAmplitudeY * (1.0f - t) * std::sin(theta) * a, 0.0f);
    // Set from startPos, so interrupted shakes cannot add up to a drift; at t = 1 the offset is
    // zero and the camera is back in place.
    transform().localPosition = startPos + shakeDelta;
    co_await af::NextFrame();
  }
}
