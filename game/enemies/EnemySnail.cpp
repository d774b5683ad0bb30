/*
 * Runs a snail from its entry to its fall: Init starts Walk, Walk starts AttackLoop once the snail
 * has stopped, and AttackLoop calls Attack once per interval. Death can come from damage or from
 * the plank's destroy event, and the _isDead flag makes the second call do nothing. The same flag
 * ends the attack routine, because the object stays in the scene for 3 seconds after death.
 */
#include "game/enemies/EnemySnail.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Clock.h"
#include "game/combat/Aim_Controller.h"
#include "game/combat/Character_Controller.h"
#include "game/content/PM.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyFlash.h"
#include "game/enemies/EnemyHits.h"
#include "game/enemies/EnemyManager.h"
#include "game/feedback/AudioManager.h"
#include "game/progression/ExpDrops.h"
#include "game/world/HP_Bar.h"
#include "game/world/LevelController.h"
#include "game/world/Plank.h"

void EnemySnail::Init(bool left_, float posX, Plank* plank, float maxHP, float /*delay*/,
                      int plankNum) {
  StartRoutine(Walk(left_, posX));
  plank_ = plank;
  // The listener captures this, so OnDestroy has to remove it while the plank still exists;
  // otherwise a later break would call into a destroyed snail.
  if (plank) plankListener_ = plank->onDestroy.AddListener([this] { Death(); });
  if (_axisTransform) _axisTransform->localScale = af::Vec3(left_ ? -1.0f : 1.0f, 1.0f, 1.0f);
  Unit::Init(maxHP);
  const LevelController* level = LevelController::Instance();
  damage = level ? static_cast<float>(level->GetSnailDamage(plankNum)) : 0.0f;
  left = left_;
  Aim_Controller::RegisterEnemy(this);
  EnemyManager::CountSpawn(EnemyKind::snail);
}

af::Routine EnemySnail::Walk(bool left_, float posX) {
  StartRoutine(EnemyHits::GrowIn(transform()));
  if (SnailObject) SnailObject->SetActive(true);
  float walked = 0.0f;
  for (;;) {
    const float x = transform().position().x;
    // Stops at posX or when the level ends. A snail that starts at or past its spot does not move
    // at all.
    if (!(left_ ? x > posX : x < posX) || EnemyHits::LevelEnded()) break;
    const float step = speed * af::Time::deltaTime();
    af::Vec3 p = transform().position();
    // Clamping to posX prevents overshoot: walking left from 1.01 to 1 with a step of 0.016 ends
    // exactly at 1.
    p.x = left_ ? std::max(posX, p.x - step) : std::min(posX, p.x + step);
    transform().SetPosition(p);
    // The walk: the shell rocks and the body stretches in time with the crawl.
    walked += step;
    if (SnailObject) {
      // The phase follows the distance walked and not the time, so the rocking keeps pace with the
      // crawl at any speed. Width and height change in opposite directions, by up to 6 percent.
      const float s = std::sin(walked * 9.0f);
      SnailObject->transform().localScale = af::Vec3(1.0f + 0.06f * s, 1.0f - 0.06f * s, 1.0f);
    }
    co_await af::NextFrame();
  }
  if (SnailObject) SnailObject->transform().localScale = af::Vec3(1.0f);
  standing_ = true;
  // The snail may have been killed on the way, and a dead one must not begin to attack.
  if (!_isDead) StartRoutine(AttackLoop());
}

af::Routine EnemySnail::AttackLoop() {
  // A first spit soon after it stops, then one per interval; each swells up first so the
  // player sees it coming.
  co_await af::WaitSeconds(af::Random::Range(0.2f, 0.8f));
  while (!_isDead && !EnemyHits::LevelEnded()) {
    float t = 0.0f;
    while (t < 1.0f) {
      t = std::min(1.0f, t + af::Time::deltaTime() / windUp);
      const float k = std::sin(t * 3.14159265f * 0.5f);
      if (SnailObject)
        SnailObject->transform().localScale = af::Vec3(1.0f + 0.18f * k, 1.0f - 0.1f * k, 1.0f);
      co_await af::NextFrame();
      // Checked after each frame's wait, because the snail can die or the level can end in the
      // middle of the swelling.
      if (_isDead || EnemyHits::LevelEnded()) co_return;
    }
    if (SnailObject) SnailObject->transform().localScale = af::Vec3(0.85f, 1.15f, 1.0f);
    Attack();
    co_await af::WaitSeconds(0.08f);
    if (SnailObject) SnailObject->transform().localScale = af::Vec3(1.0f);
    // The wind-up and the 0.08 second stretch count towards the interval: 2.2 - 0.45 - 0.08 leaves
    // 1.67 seconds. If those two exceed the interval, the wait is 0 and the spits simply come
    // further apart than attackInterval.
    co_await af::WaitSeconds(std::max(0.0f, attackInterval - windUp - 0.08f));
  }
}

void EnemySnail::Attack() {
  if (_isDead) return;
  AudioManager::PlayClip(AudioType::pop);
  const PM* pm = PM::Instance();
  if (!pm || !pm->Data) return;
  const af::Vec3 from = _mouthPoint ? _mouthPoint->position() : transform().position();
  af::GameObject* go = af::Instantiate(pm->Data->snailBulletPrefab().name, nullptr, from);
  if (auto* bullet = go ? go->GetComponent<EnemyBullet>() : nullptr)
    bullet->Init(EnemyHits::CharacterPosition() - from, damage);
}

// Lifesteal is paid here and not in Death, so a snail that dies with its plank gives none.
DamageResult EnemySnail::GetDamage(float amount, DamageAnimType damageAnimType) {
  const DamageResult r = Unit::GetDamage(amount, damageAnimType);
  if (r.killed)
    if (Character_Controller* ch = Character_Controller::Instance()) ch->Lifesteal();
  return r;
}

void EnemySnail::OnGetDamage() {
  UpdateInfo();
  if (flash) flash->Flash();
  if (_HP_Bar && _maxHP > 0.0f) _HP_Bar->UpdateValue(_currentHP / _maxHP);
  AudioManager::PlayClip(AudioType::crabBulletHit);
}

// The flag is set before anything else, so the kill is counted and the experience dropped once
// even if a shot and the plank's break both arrive.
void EnemySnail::Death() {
  if (_isDead) return;
  _isDead = true;
  Aim_Controller::UnregisterEnemy(this);
  EnemyManager::CountKill(EnemyKind::snail);
  if (_HP_Bar) _HP_Bar->Hide();
  if (flash) flash->Grey();
  if (_sphereCollider) _sphereCollider->isTrigger = true;
  if (_rb) {
    // A kinematic body does not react to forces, so this has to come before the push and the spin.
    _rb->SetKinematic(false);
    _rb->AddForce(
        af::Vec3(af::Random::Range(-200.0f, 200.0f), af::Random::Range(-100.0f, 300.0f), 0));
    const float r = af::Random::Range(80.0f, 120.0f);
    _rb->AddTorque(left ? r : -r);
  }
  ExpDrops::FromEnemy(transform().position(), 15.0f);
  af::Destroy(&gameObject(), 3.0f);
}

// Also covers a snail destroyed without Death, as when EnemyManager clears its children. After an
// ordinary death the unregistering runs a second time.
void EnemySnail::OnDestroy() {
  Aim_Controller::UnregisterEnemy(this);
  if (Plank* p = plank_.get()) p->onDestroy.RemoveListener(plankListener_);
}
