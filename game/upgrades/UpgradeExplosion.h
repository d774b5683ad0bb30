#pragma once
// The burst of a grenade or dynamite blast: a flash ring that grows to the blast's reach and
// fades, and a spray of sparks; destroys itself.
#include "engine/core/Component.h"

namespace af {
class ParticleSystem;
class SpriteRenderer;
}  // namespace af

class UpgradeExplosion : public af::Component {
 public:
  af::SpriteRenderer* ring = nullptr;
  af::ParticleSystem* sparks = nullptr;
  float ringWorldSize = 1.0f;  // diameter of the ring's picture at scale 1
  float duration = 0.3f;

  // `radius` 0 keeps the ring at its own size.
  void Play(float radius);

 private:
  af::Routine Grow(float scale);
};
