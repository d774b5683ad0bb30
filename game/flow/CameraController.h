#pragma once
// The level camera's shake: a decaying circular offset around the camera's start position.
#include "engine/core/Math.h"
#include "engine/core/Singleton.h"

class CameraController : public af::Singleton<CameraController> {
 public:
  float shakeSpeed = 1.0f;  // radians per unit of shake progress
  float shakeMaxAmplitudeX = 1.0f;
  float shakeMaxAmplitudeY = 1.0f;  // scene units at force 1
  af::Vec3 startPos{0.0f};
  af::Vec3 shakeDelta{0.0f};

  void Awake() override;
  // Force 1 (a plank breaks): lasts 1.2 s.
  void BigShake() { Shake(1.0f); }
  // Force 0.2 (explosions, saw impacts): lasts 0.24 s.
  void ShakeGrenade() { Shake(0.2f); }
  // Stops a running shake and starts a new one of force f.
  void Shake(float f);

 private:
  af::Routine ShakeRoutine(float f);
  af::RoutineHandle shake_;
};
