#pragma once
// The bullet-rain ultimate: for six seconds (less if the level ends) bullets of the firing
// slot's gun fall from the top of the screen, one every tenth of a second at a random place
// across the shaft, each with the slot's shot damage.
#include "engine/core/Component.h"

class Ultimate_BulletRain : public af::Component {
 public:
  static constexpr float kDuration = 6.0f;
  static constexpr float kInterval = 0.1f;
  static constexpr float kHalfWidth = 2.6f;        // inside the shaft's walls at +-3
  static constexpr float kBelowTop = 0.6f;         // under the wall along the screen's top edge
  static constexpr float kFallbackDamage = 10.0f;  // before any slot has fired
  int dropped = 0;

  static Ultimate_BulletRain* Fire();
  void Start() override;

 private:
  af::Routine Run();
  void Drop();
};
