#pragma once
// The drill ultimate: five large, wide drills dropped across the shaft 0.2 s apart, grinding
// for six seconds (less if the level ends).
#include <vector>

#include "engine/core/Component.h"

class Drill;

class Ultimate_Drill : public af::Component {
 public:
  static constexpr int kDrills = 5;
  static constexpr int kLevel = 3;
  static constexpr float kDuration = 6.0f;
  static constexpr float kScale = 1.5f;
  std::vector<af::Ref<Drill>> drills;

  // Where drill i is released, across the shaft: -2.5, -1.25, 0, 1.25, 2.5.
  static float StartPosX(int i);
  static Ultimate_Drill* Fire();
  void Start() override;

 private:
  af::Routine Run();
};
