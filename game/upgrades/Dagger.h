#pragma once
// Dagger upgrades: a ring of daggers circling the character while its slot fires. Whenever a
// living enemy is on screen the next dagger of the ring homes in on it; the ring is not
// replenished. One controller serves all the dagger upgrades of a slot.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace af {
class GameObject;
class SpriteRenderer;
}  // namespace af
class DaggerController;
class Unit;

class Dagger : public af::Component {
 public:
  af::SpriteRenderer* spriteRenderer = nullptr;
  float speed = 1.0f;  // flight, units per second
  float damage = 0.0f;
  af::Ref<DaggerController> daggerController;
  af::Vec3 direction{0.0f};

  // Closer than this to its target, the dagger strikes.
  static constexpr float kHitDistance = 0.6f;
  // An upgrade of level L brings L + 1 daggers that carry 2^L x 300 together.
  static float DamageFor(int level);

  void Init(DaggerController* controller, int level);
  void Throw(Unit* target);

 private:
  af::Routine Flight(af::Ref<Unit> target);
  af::Routine Fade();
  void Face(float k);
};

class DaggerController : public af::Component {
 public:
  float speed = 1.0f;  // spin factor: 10 degrees per second per unit
  bool canThrow = false;
  std::vector<af::GameObject*> daggerAxises;
  std::vector<Dagger*> daggers;
  std::vector<af::Ref<Unit>> enemyList;  // targets being attacked

  // The 0-based levels of the slot's dagger upgrades.
  void Init(const std::vector<int>& daggerInfos);
  void Remove();
  void Throw(Unit* target);
  void RemoveEnemy(Unit* unit);
  bool Targets(const Unit* unit) const;

  void Update() override;

 private:
  af::Routine PopIn();
  af::Routine Shrink();
  bool removed_ = false;
};
