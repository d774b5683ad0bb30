#pragma once
// The grenade ultimate: six big grenades thrown along the aim, at least 0.15 s apart.
#include "engine/core/Component.h"

class Ultimate_Grenade : public af::Component {
 public:
  static constexpr int kGrenades = 6;
  static constexpr float kInterval = 0.15f;
  static constexpr int kLevel = 3;

  // A new object carrying the ultimate; it runs at once.
  static Ultimate_Grenade* Fire();
  void Start() override;

 private:
  af::Routine Run();
};
