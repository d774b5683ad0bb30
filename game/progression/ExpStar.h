#pragma once
// One experience star: bursts upwards, hangs under physics for about a second of game time,
// then flies to the experience bar in real time (so stars keep arriving while the card menu
// pauses the game) and credits its experience there.
#include "engine/core/Component.h"

namespace af {
class Rigidbody;
class SpriteRenderer;
}  // namespace af

class ExpStar : public af::Component {
 public:
  af::SpriteRenderer* spriteRenderer = nullptr;
  af::Rigidbody* rb = nullptr;
  float amount = 0.0f;

  // Announces its experience as in flight and starts the burst.
  void Init(float amount);

 private:
  af::Routine Fly();
};
