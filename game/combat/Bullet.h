#pragma once
// A bullet: flies straight at constant speed on a swept mover, dies on the shaft walls, and
// carries a damage pool: every unit it meets takes the whole remaining pool, which then shrinks
// by the unit's maximum hit points, so a strong bullet passes through weak rocks.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/content/DamageTypes.h"
#include "game/content/ItemID.h"

namespace af {
class SweptMover;
class Transform;
class TrailRenderer;
}  // namespace af
class Unit;

class Bullet : public af::Component {
 public:
  af::SweptMover* mover = nullptr;
  af::TrailRenderer* trailRenderer = nullptr;
  af::Transform* axisTransform = nullptr;  // the visual, turned along the flight
  float speed = 20.0f;
  float damage = 0.0f;  // the remaining pool
  bool isDead = false;
  bool inited = false;
  bool firstHitDone = false;
  double creationTime = 0.0;
  ItemID weapon = ItemID::none;  // the gun that fired it, for the tally

  virtual void Init(af::Vec3 direction, float damage);
  virtual void DoDamage(Unit* unit, DamageAnimType damageAnimType);
  void Death();

  void FixedUpdate() override;
  void OnTriggerEnter(af::Collider& other) override;

 protected:
  virtual void onDestroy() {}
  virtual void onFirstHit(Unit*) {}
  virtual void onKill(Unit*, Bullet*) {}
  virtual void onDamage(Unit*) {}
  virtual void onDamageOrKill(Unit*) {}
  // The amount one hit deals (the pool unless a perk says otherwise).
  virtual float HitAmount() const { return damage; }
  // What a hit leaves of the pool: it shrinks by the unit's maximum hit points.
  virtual void SpendPool(Unit* unit, float unitMaxHP);
  void Turn(af::Vec3 velocity);

 private:
  af::Routine Appear();
  af::Routine Disappear();
  af::Vec3 startScale_{1.0f};
};

// The machine gun's bullet: hits units 1.5 times harder with its card.
class BulletMachinegun : public Bullet {
 public:
  // Every hit of its bullets with the machine gun's card.
  static constexpr float kEnemyDamageFactor = 1.5f;

 protected:
  float HitAmount() const override;
};

// The uzi's bullet: with its card a chest does not stop it; it flies on from the chest with
// its pool doubled.
class BulletUzi : public Bullet {
 protected:
  void SpendPool(Unit* unit, float unitMaxHP) override;
};

// The bullet's damage trigger, on a child: hands the units it meets to the bullet.
class BulletDamageController : public af::Component {
 public:
  Bullet* bullet = nullptr;
  void OnTriggerEnter(af::Collider& other) override;
};
