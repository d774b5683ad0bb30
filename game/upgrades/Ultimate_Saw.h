#pragma once
// The saw ultimate: two large, fast saws, left then right 0.3 s apart, that cut for six
// seconds (less if the level ends) and shrink away.
#include <vector>

#include "engine/core/Component.h"

class Saw;

class Ultimate_Saw : public af::Component {
 public:
  static constexpr int kLevel = 3;
  static constexpr float kDuration = 6.0f;
  std::vector<af::Ref<Saw>> saws;

  static Ultimate_Saw* Fire();
  void Start() override;

 private:
  af::Routine Run();
};
