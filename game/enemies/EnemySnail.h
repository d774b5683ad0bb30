#pragma once
// A snail that a plank lets in: it walks in from one edge along the plank, stops at its spot and
// spits slow projectiles at the character until the level ends; it dies when shot down or when
// its plank breaks.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/world/PlankEnemy.h"
#include "game/world/Unit.h"

namespace af {
class GameObject;
class Rigidbody;
class SphereCollider;
class Transform;
}  // namespace af
class EnemyFlash;
class HP_Bar;
class Plank;

class EnemySnail : public Unit, public PlankEnemy {
 public:
  af::GameObject* SnailObject = nullptr;    // the visual part, hidden until the snail starts
  af::Transform* _axisTransform = nullptr;  // mirrored to face the walking direction
  af::Transform* _mouthPoint = nullptr;
  af::SphereCollider* _sphereCollider = nullptr;
  af::Rigidbody* _rb = nullptr;
  HP_Bar* _HP_Bar = nullptr;
  EnemyFlash* flash = nullptr;

  float damage = 0.0f;
  float speed = 1.0f;           // scene units per second
  float attackInterval = 2.2f;  // one spit per interval, wind-up included
  float windUp = 0.45f;         // the swelling that warns of the spit
  bool left = false;            // walks towards -x

  // `delay` is not used; plankNum sets the damage.
  using Unit::Init;
  void Init(bool left, float posX, Plank* plank, float maxHP, float delay, int plankNum);
  DamageResult GetDamage(float amount, DamageAnimType damageAnimType) override;
  void OnGetDamage() override;
  void Death() override;
  // One projectile from the mouth towards the character.
  void Attack();
  void OnDestroy() override;

  bool standing() const { return standing_; }
  // The plank that let it in; breaking it kills the snail.
  Plank* plank() const override { return plank_.get(); }

 private:
  af::Ref<Plank> plank_;
  int plankListener_ = 0;
  bool standing_ = false;
  af::Routine Walk(bool left, float posX);
  af::Routine AttackLoop();
};
