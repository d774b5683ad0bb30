/*
 * Plays a blast effect once and destroys its object. Play starts the sparks and works out the
 * ring's final scale. Grow then widens and fades the ring frame by frame.
 */
#include "game/upgrades/UpgradeExplosion.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"

void UpgradeExplosion::Play(float radius) {
  if (sparks) sparks->Play();
  // A radius of 1.5 with a ring 1 unit wide gives scale 3, since the radius is doubled to a
  // diameter.
  const float scale = radius > 0.0f && ringWorldSize > 0.0f ? 2.0f * radius / ringWorldSize : 1.0f;
  StartRoutine(Grow(scale));
}

af::Routine UpgradeExplosion::Grow(float scale) {
  float t = 0.0f;
  af::Transform* r = ring ? &ring->transform() : nullptr;
  const af::Color base = ring ? ring->color : af::Color{};
  while (t < 1.0f) {
    t = std::min(1.0f, t + af::Time::deltaTime() / duration);
    if (r) {
      // Most of the growth comes at once, so the reach reads in the first frames.
      const float k = scale * (0.55f + 0.45f * (1.0f - (1.0f - t) * (1.0f - t)));
      r->localScale = af::Vec3(k, k, 1.0f);
      af::Color c = base;
      c.a = base.a * (1.0f - t * t);
      ring->color = c;
    }
    co_await af::NextFrame();
  }
  if (ring) ring->SetEnabled(false);
  // The delay leaves sparks time to play on after the ring is hidden.
  af::Destroy(&gameObject(), 0.6f);
}
