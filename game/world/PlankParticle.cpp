/*
 * Throws one piece of debris, waits, shrinks it and destroys it. Show must activate the object
 * before it starts the Fly routine that does the rest.
 */
#include "game/world/PlankParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Clock.h"
#include "engine/time/Progress.h"

void PlankParticle::Show() {
  gameObject().SetActive(true);
  if (_rb) {
    _rb->AddForce(
        af::Vec3(af::Random::Range(-300.0f, 300.0f), af::Random::Range(-100.0f, 500.0f), 0.0f));
    _rb->AddTorque(af::Random::Range(-100.0f, 100.0f));
  }
  StartRoutine(Fly());
}

af::Routine PlankParticle::Fly() {
  co_await af::WaitSeconds(3.0f);
  // The starting scale is kept so that each frame scales from it and not from the last result: at
  // half progress the piece is half its size.
  const af::Vec3 s = transform().localScale;
  af::Progress p{0.3f};
  while (!p.done()) {
    co_await af::NextFrame();
    p.Step(af::Time::deltaTime());
    transform().localScale = s * (1.0f - p.t);
  }
  af::Destroy(&gameObject());
}
