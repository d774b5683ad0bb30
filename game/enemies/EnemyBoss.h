#pragma once
// The boss at the bottom of the shaft: asleep until the view arrives, then it paces from one
// side of its space to the other and punches the character at each end. Its health is saved in
// the player record's bossHP; its death wins the level and sends a key flying to the character.
#include "engine/core/Math.h"
#include "game/world/Unit.h"

namespace af {
class GameObject;
class TextMesh;
class Transform;
}  // namespace af
class EnemyFlash;
class HP_Bar;

class EnemyBoss : public Unit {
 public:
  af::GameObject* EnemyObject = nullptr;    // the moving, visible part
  af::Transform* _bodyTransform = nullptr;  // under EnemyObject: winds up for the punch
  HP_Bar* _HP_Bar = nullptr;
  af::TextMesh* _HP_Text = nullptr;
  EnemyFlash* flash = nullptr;

  int damage = 100;
  bool awake = false;
  // "State": 0 standing, 3 walking, 9 dead.
  int state = 0;
  int punches = 0;

  static constexpr float kWakeDelay = 2.0f;
  static constexpr float kPunchDelay = 0.737f;  // from the wind-up to the blow
  static constexpr float kAfterPunch = 1.5f;
  static constexpr float kWalkSeconds = 4.0f;

  void Init(float maxHP) override;
  using Unit::Init;
  void UpdateHP_Text();
  void StopMove();
  DamageResult GetDamage(float amount, DamageAnimType damageAnimType) override;
  void OnGetDamage() override;
  void UpdateInfo() override;
  void Death() override;
  void OnDestroy() override;

 private:
  af::RoutineHandle pacing_;
  int levelEndedListener_ = 0;
  af::Routine Pacing();
  af::Routine Walk(float fromX, float toX);
  af::Routine WindUp();
  void Punch(af::Vec3 push);
  void Turn();
};

// An extra hit area of the boss (its moving body): hits go to the boss.
class EnemyDamageReciever : public Unit {
 public:
  EnemyBoss* enemyBoss = nullptr;
  DamageResult GetDamage(float amount, DamageAnimType damageAnimType) override;
};
