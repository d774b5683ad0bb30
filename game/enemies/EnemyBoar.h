#pragma once
// The boar a plank lets in from the third level on: it walks in along the plank, turns to face
// back, and then aims its cannon at the character for a second and fires, every few seconds,
// until the level ends. It dies when shot down or when its plank breaks.
#include "engine/core/Object.h"
#include "game/world/PlankEnemy.h"
#include "game/world/Unit.h"

namespace af {
class GameObject;
class ParticleSystem;
class Rigidbody;
class SphereCollider;
class Transform;
}  // namespace af
class EnemyFlash;
class HP_Bar;
class Plank;

class EnemyBoar : public Unit, public PlankEnemy {
 public:
  af::GameObject* BoarObject = nullptr;  // the visual part, hidden until the boar starts
  af::Transform* Cannon = nullptr;       // turns towards the character
  af::Transform* _axisTransform = nullptr;
  af::Transform* _shootingPoint = nullptr;
  af::SphereCollider* _sphereCollider = nullptr;
  af::Rigidbody* _rb = nullptr;
  af::ParticleSystem* FX_GunFire = nullptr;
  HP_Bar* _HP_Bar = nullptr;
  EnemyFlash* flash = nullptr;

  float damage = 0.0f;
  float speed = 1.0f;
  bool left = false;
  // "State": 3 walking, 0 standing, 9 dead.
  int state = 0;

  using Unit::Init;
  void Init(bool left, float posX, Plank* plank, float maxHP, int plankNum);
  DamageResult GetDamage(float amount, DamageAnimType damageAnimType) override;
  void OnGetDamage() override;
  void Death() override;
  // One projectile from the muzzle towards the character.
  void Attack();
  void OnDestroy() override;

  int shotsFired = 0;
  // The plank that let it in; breaking it kills the boar.
  Plank* plank() const override { return plank_.get(); }

 private:
  af::Ref<Plank> plank_;
  int plankListener_ = 0;
  af::Routine Run(bool left, float posX);
};
