#pragma once
// A slow breathing of a button's scale that draws the eye to it; runs while enabled, in real
// time, and leaves the scale at 1 when disabled.
#include "engine/core/Component.h"

class UI_ButtonPulse : public af::Component {
 public:
  float amplitude = 0.05f;  // of the scale
  float speed = 5.0f;       // radians per second

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  double start_ = 0.0;
};
