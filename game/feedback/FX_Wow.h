#pragma once
// The burst over an item that levels up: a ring and a few stars fly out and fade, then it
// destroys itself.
#include <vector>

#include "engine/core/Component.h"

namespace af {
class SpriteRenderer;
}

class FX_Wow : public af::Component {
 public:
  af::SpriteRenderer* ring = nullptr;
  std::vector<af::SpriteRenderer*> stars;
  float duration = 0.5f;

  void Start() override;

 private:
  af::Routine Play();
};
