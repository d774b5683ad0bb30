#pragma once
// The magnet ultimate: for six seconds (less if the level ends) it pulls the ore out of the
// rock around the character, gold and experience alike, nearest first, one lump every tenth
// of a second; each lump breaks loose and flies to its counter as a broken one does.
#include "engine/core/Component.h"

class RockGold;

class Ultimate_Magnet : public af::Component {
 public:
  static constexpr float kDuration = 6.0f;
  static constexpr float kInterval = 0.1f;
  static constexpr float kReach = 4.5f;  // world units from the character
  int pulled = 0;

  static Ultimate_Magnet* Fire();
  void Start() override;
  // The nearest unbroken ore within reach of the character, or null.
  static RockGold* NearestOre();

 private:
  af::Routine Run();
};
