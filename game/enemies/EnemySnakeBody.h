#pragma once
// One part of a snake, its head or a segment: it eases towards its place on the snake's path,
// wiggles sideways, and the head bites when the snake reaches the end of the path.
#include "game/world/Unit.h"

namespace af {
class Rigidbody;
class SphereCollider;
class SpriteRenderer;
class Transform;
}  // namespace af
class EnemyFlash;
class EnemySnake;
class HP_Bar;

class EnemySnakeBody : public Unit {
 public:
  bool isHead = false;
  af::SpriteRenderer* sprite = nullptr;
  af::Transform* _axisTransform = nullptr;   // along the path
  af::Transform* _axis2Transform = nullptr;  // the sideways wiggle
  int segmentNum = 0;
  bool atTheEnd = false;
  HP_Bar* _HP_Bar = nullptr;  // a part without one breaks at the first hit
  EnemySnake* _EnemySnake = nullptr;
  af::Rigidbody* _rb = nullptr;
  af::SphereCollider* _sphereCollider = nullptr;
  EnemyFlash* flash = nullptr;
  float time = 0.0f;
  bool attack = false;  // the head at the end of the path
  float biteInterval = 1.2f;
  float biteWindUp = 0.4f;
  int bites = 0;

  void Init(EnemySnake* enemySnake, float maxHP);
  using Unit::Init;
  void Move(float t);
  // The head's bite.
  void Attack();
  DamageResult GetDamage(float amount, DamageAnimType damageAnimType) override;
  void OnGetDamage() override;
  void UpdateInfo() override;
  void Death() override;
  void OnDestroy() override;

  static float SegmentAngle(int segment, bool leftPath);

 private:
  af::Routine BiteLoop();
};
