#pragma once
// Axe upgrades: a ring of axes on chains that orbits the character while its slot fires and
// chops whatever it touches. An upgrade of level L brings L + 1 axes; the axe cards widen the
// ring, speed it up and sharpen it while it turns.
#include <vector>

#include "engine/core/Component.h"

namespace af {
class Collider;
class SpriteRenderer;
class Transform;
}  // namespace af
class Unit;

class UpgradeAxe : public af::Component {
 public:
  af::SpriteRenderer* iconSprite = nullptr;
  std::vector<af::Transform*> chainLinks;  // the chain, from the axe back to its pivot
  float startDamage = 0.0f;
  float damage = 0.0f;
  float radius = 0.0f;     // signed distance from the pivot; negative puts the axe above it
  float newRadius = 1.0f;  // where the radius is heading
  float spin = 720.0f;     // degrees per second the blade turns about itself

  // Enemies, chests, planks and piggy banks take this many times the rock damage.
  static constexpr float kUnitFactor = 15.0f;
  // What an axe of a 0-based level deals to a rock before the cards.
  static float StartDamageFor(int level);

  void Init(int level);
  void SetRadius(float newRadius);
  // One contact of the axe's trigger.
  void Chop(Unit& unit);

  void Update() override;

 private:
  af::Routine RadiusRoutine(float r0);
  void Place(float r);
  af::RoutineHandle radius_;
};

// The axe's trigger hands what it touches to its axe.
class UpgradeAxisTrigger : public af::Component {
 public:
  UpgradeAxe* upgradeAxe = nullptr;
  void OnTriggerEnter(af::Collider& other) override;
};

class UpgradeAxeAxis : public af::Component {
 public:
  float startSpeed = 1.0f;  // spin factor: 10 degrees per second per unit
  float radius = 1.0f;      // of the ring before the bonuses
  float speed = 0.0f;
  float lifeTime = 0.0f;
  std::vector<UpgradeAxe*> upgradeAxeList;

  // The 0-based levels of the slot's axe upgrades.
  void Init(const std::vector<int>& axes);
  // Speed and radius from the level's bonuses (again after every axe card).
  void SetAxeTriggerData();
  void Remove();

  void Update() override;

 private:
  af::Routine PopIn();
  af::Routine Shrink();
  bool removed_ = false;
};

// The axe ultimate: a wide, fast ring of top-level axes for five and a half seconds.
class Ultimate_axe : public af::Component {
 public:
  std::vector<UpgradeAxe*> _upgradeAxes;  // the template's axes
  float lifeTime = 0.0f;

  static constexpr float kRadius = 3.5f;
  static constexpr float kDegreesPerSecond = 300.0f;
  static constexpr float kSeconds = 5.5f;
  // Starts it under the character (the ultimate panel's axe button).
  static Ultimate_axe* Fire();

  void Start() override;
  void SetAxeTriggerData();
  void Remove();
  void Update() override;

 private:
  af::Routine Run();
  af::Routine Shrink();
  bool removed_ = false;
};
