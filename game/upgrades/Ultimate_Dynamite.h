#pragma once
// The dynamite ultimate: a ring of twelve sticks thrown round the clock from straight up,
// 0.1 s apart.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Ultimate_Dynamite : public af::Component {
 public:
  static constexpr int kSticks = 12;
  static constexpr int kLevel = 3;

  static Ultimate_Dynamite* Fire();
  // (sin angle, cos angle, 0) for an angle in degrees clockwise from straight up.
  static af::Vec3 GetClockDirection(float angle);
  void Start() override;

 private:
  af::Routine Run();
};
