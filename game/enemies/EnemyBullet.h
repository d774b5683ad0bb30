#pragma once
// The slow projectiles of snails and boars: they spin as they fly straight at where the
// character was, vanish after about four seconds, at a wall or at the end of the level, and
// differ only in what a hit on the character does (SnailBullet, BoarBullet).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace af {
class SphereCollider;
class SpriteRenderer;
class SweptMover;
}  // namespace af

class EnemyBullet : public af::Component {
 public:
  float damage = 1.0f;
  float speed = 1.0f;  // scene units per second, authored
  float startRotZ = 0.0f;
  af::SpriteRenderer* _spriteRenderer = nullptr;
  af::SphereCollider* _sphereCollider = nullptr;
  af::SweptMover* mover = nullptr;
  af::Vec3 direction{0.0f};  // unit length, or zero
  bool dead = false;

  void Init(af::Vec3 direction, float damage);
  void FixedUpdate() override;
  void OnTriggerEnter(af::Collider& other) override;

 protected:
  // The hit on the character; the projectile is spent afterwards.
  virtual void HitCharacter() = 0;
  // Under the shield ultimate the projectile shows a miss and flies on.
  virtual void Miss();
  void Spend();

 private:
  af::RoutineHandle life_;
  af::Routine Life();
  af::Routine Fade();
};

class SnailBullet final : public EnemyBullet {
 protected:
  void HitCharacter() override;
};

// Also knocks the character aside along its flight.
class BoarBullet final : public EnemyBullet {
 protected:
  void HitCharacter() override;
  void Miss() override;
};
