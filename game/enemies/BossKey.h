#pragma once
// The key that the dead boss drops: it pops up, hangs a moment, then flies to the character.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class BossKey : public af::Component {
 public:
  void Init(af::Vec3 position);

 private:
  af::Routine Fly(af::Vec3 start);
};
