#pragma once
// The boss warning that the anchor puts up near the bottom: a striped sign that pulses a few
// times and fades away.
#include "engine/core/Component.h"

namespace af {
class SpriteRenderer;
}

class DangerZone : public af::Component {
 public:
  af::SpriteRenderer* sign = nullptr;
  float pulses = 3.0f;
  float pulseSeconds = 0.6f;

  void Start() override;

 private:
  af::Routine Show();
};
