#pragma once
// A piece of a broken plank: thrown with a random push and spin, then shrinks away.
#include "engine/core/Component.h"

namespace af {
class Rigidbody;
}

class PlankParticle : public af::Component {
 public:
  af::Rigidbody* _rb = nullptr;

  // Starts the flight; the piece destroys itself 3.3 s later.
  void Show();

 private:
  af::Routine Fly();
};
