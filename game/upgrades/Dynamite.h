#pragma once
// A dynamite stick: flies straight along its throw, sticks to the first solid thing it meets
// and waits; when a bullet or a blast hits it, its fuse flashes four times and it blows up in
// a cross of two bands. And the slot's dynamite controller, which throws one stick when the
// slot starts.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/combat/SetOffByBullets.h"

namespace af {
class Rigidbody;
class SpriteRenderer;
}  // namespace af

class Dynamite : public af::Component, public SetOffByBullets {
 public:
  af::Rigidbody* rb = nullptr;
  af::SpriteRenderer* sprite = nullptr;
  uint32_t layerMask = 0;  // what the blast reaches
  float speed = 1.0f;      // units per second
  float worldSize = 0.5f;
  int level = 0;
  float damage = 0.25f;
  bool flying = false;
  bool detonated = false;
  af::Vec3 direction{0.0f, -1.0f, 0.0f};

  static constexpr float kUnitFactor = 20.0f;
  static constexpr float kBandLength = 4.0f;  // half length of each band

  static float DamageAt(int level);
  // Half the thickness of each band at a 0-based level.
  static float HalfBandAt(int level);

  void Throw(af::Vec3 direction, int level);
  // A hit: lights the fuse of a stuck stick; ignored while it flies or once lit.
  void GetDamage() override;
  void Explode();

  void FixedUpdate() override;
  void OnTriggerEnter(af::Collider& other) override;

 private:
  af::Routine FuseRoutine();
};

// Added to a weapon slot for each of its dynamite upgrades.
class DynamiteController : public af::Component {
 public:
  void Throw(int level, float delay);

 private:
  af::Routine ThrowRoutine(int level, float delay);
};
