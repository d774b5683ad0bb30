#pragma once
// A crab hatched from an egg: it drops through the rock to the bottom of the active band,
// climbs onto the wall path on its side and walks it up towards the character, biting once it
// reaches the last stretch. Shot down on the way up, it is knocked off the wall first. It holds
// still while the battle is not running.
#include "engine/core/Math.h"
#include "game/enemies/EnemyPathType.h"
#include "game/world/Unit.h"

namespace af {
class Rigidbody;
class SphereCollider;
class SpriteRenderer;
class Transform;
}  // namespace af
class EnemyFlash;
class EnemyManager;
class HP_Bar;

class EnemyCrab : public Unit {
 public:
  HP_Bar* _HP_Bar = nullptr;
  af::Rigidbody* _rb = nullptr;
  af::Transform* _axisTransform = nullptr;  // lies along the wall
  af::Transform* _bodyTransform = nullptr;  // squashes for the bite
  af::SphereCollider* _sphereCollider = nullptr;
  EnemyFlash* flash = nullptr;

  float damage = 8.0f;  // per bite
  float speed = 1.0f;   // scene units per second along the path
  float biteInterval = 1.1f;
  float biteWindUp = 0.35f;  // the claw raised before the bite lands

  bool onPath = false;
  bool left = false;
  int segmentNum = 0;
  float distanceTravelled = 0.0f;
  // While it drops from its egg: its own velocity (the body stays kinematic, so the rock does
  // not hold it up).
  af::Vec2 fallVelocity{0.0f};
  bool attack = false;  // on the path's last segment
  int bites = 0;

  void Init(float hp) override;
  using Unit::Init;
  DamageResult GetDamage(float amount, DamageAnimType damageAnimType) override;
  void OnGetDamage() override;
  void Death() override;
  void OnDestroy() override;
  // The bite that the attack motion ends with.
  void Attack();
  void FixedUpdate() override;

  // Angles of the crab's body on each stretch of the left path; the right path mirrors them.
  static float SegmentAngle(int segment, bool left);

 private:
  static constexpr float kShaftHalfWidth = 3.0f;
  static constexpr float kWallGap = 0.25f;  // keeps the falling crab clear of the walls
  bool grown_ = false;
  // One step of the drop; true once it reaches the bottom of the band.
  bool Fall(const EnemyManager& m);
  af::Routine Grow();
  af::Routine BiteLoop();
};
