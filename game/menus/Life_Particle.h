#pragma once
// A heart that pops up, waits a moment and flies into the life counter, then goes. It
// animates itself as soon as it is created, in game time.
#include "engine/core/Component.h"

namespace af {
class RectTransform;
}

class Life_Particle : public af::Component {
 public:
  af::RectTransform* _rt = nullptr;  // not read

  void Start() override;

 private:
  af::Routine Animate();
};
