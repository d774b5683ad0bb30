/*
 * Moves a crab through its drop, its walk along a wall path and its bites. Init starts Grow and
 * BiteLoop as routines, while FixedUpdate drives the motion: Fall first, then a distance along the
 * path that EnemyManager turns into a position and a segment. The attack flag links the two, set
 * by FixedUpdate on the last stretch and awaited by BiteLoop. A killing hit on the wall hands the
 * body over to physics, and Death leaves it visible briefly before it is removed.
 */
#include "game/enemies/EnemyCrab.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Clock.h"
#include "game/combat/Aim_Controller.h"
#include "game/combat/Character_Controller.h"
#include "game/enemies/EnemyFlash.h"
#include "game/enemies/EnemyHits.h"
#include "game/enemies/EnemyManager.h"
#include "game/feedback/AudioManager.h"
#include "game/progression/ExpDrops.h"
#include "game/world/HP_Bar.h"

void EnemyCrab::Init(float hp) {
  Unit::Init(hp);
  // The hatching push, a force over one physics step; the crab then falls on its own (Fall).
  const float r = af::Random::Range(20.0f, 50.0f);
  // Force times step over mass gives a velocity change: r = 30 with a 0.02 s step and mass 1
  // starts the crab at 0.6 sideways and 0.2 up.
  const float k = af::Time::fixedDeltaTime() / (_rb ? _rb->mass() : 1.0f);
  fallVelocity = af::Vec2(af::Random::Range(0.0f, 1.0f) < 0.5f ? -r : r, 10.0f) * k;
  if (_rb) _rb->SetKinematic(true);
  if (_axisTransform) _axisTransform->SetLocalEulerAngles(af::Vec3(0.0f, 0.0f, 45.0f));
  StartRoutine(Grow());
  StartRoutine(BiteLoop());
  Aim_Controller::RegisterEnemy(this);
  EnemyManager::CountSpawn(EnemyKind::crab);
}

af::Routine EnemyCrab::Grow() {
  float t = 0.0f;
  for (;;) {
    t = std::min(1.0f, t + af::Time::deltaTime() / 0.3f);
    transform().localScale = af::Vec3(0.3f + 0.7f * t);
    if (t >= 1.0f) break;
    co_await af::NextFrame();
  }
  grown_ = true;
}

float EnemyCrab::SegmentAngle(int segment, bool left_) {
  // A quarter turn per segment, capped at three: on the left, segment 2 gives -180 and segments
  // from 3 on give -270; the right side has the opposite sign.
  const float a = -90.0f * static_cast<float>(std::min(segment, 3));
  return left_ ? a : -a;
}

bool EnemyCrab::Fall(const EnemyManager& m) {
  const float dt = af::Time::fixedDeltaTime();
  const af::Vec3 g = af::Physics::gravity();
  fallVelocity += af::Vec2(g.x, g.y) * dt;
  af::Vec3 p = transform().position();
  p.x = std::clamp(p.x + fallVelocity.x * dt, -kShaftHalfWidth + kWallGap,
                   kShaftHalfWidth - kWallGap);
  p.y += fallVelocity.y * dt;
  const bool landed = p.y <= m.BottomY();
  if (landed) p.y = m.BottomY();
  transform().SetPosition(p);
  return landed;
}

void EnemyCrab::FixedUpdate() {
  if (_isDead) {
    if (grown_) EnemyHits::TurnTowards(_axisTransform, 180.0f);
    return;
  }
  EnemyManager* m = EnemyManager::Instance();
  // Still before START; after the end a falling crab still lands, and one on its path stops.
  if (!m || !(EnemyHits::BattleRunning() || EnemyHits::LevelEnded())) return;
  if (!onPath) {
    // Through the rock down to the bottom of the band, then onto the path on its side.
    if (Fall(*m)) {
      // The side is fixed at landing, with x = 0 counting as right, and the walk begins at the
      // path point nearest the landing spot.
      onPath = true;
      left = transform().position().x < 0.0f;
      distanceTravelled = m->FindClosestDistanceOnPath(
          transform().position(), left ? EnemyPathType::crabLeft : EnemyPathType::crabRight);
    } else {
      EnemyHits::TurnTowards(_axisTransform, 0.0f);
      return;
    }
  }
  if (!grown_) return;
  const EnemyPathType path = left ? EnemyPathType::crabLeft : EnemyPathType::crabRight;
  const auto [segment, last] = m->SetPositionAtDistance(transform(), distanceTravelled, path);
  segmentNum = segment;
  if (!EnemyHits::LevelEnded()) {
    // Segments 0 to 2 are walked at full speed, later ones at half. The new distance takes effect
    // at the next step's SetPositionAtDistance, and the clamp holds it at the path's end.
    const float factor = segment <= 2 ? 1.0f : 0.5f;
    const EnemyPathType side =
        transform().position().x < 0.0f ? EnemyPathType::crabLeft : EnemyPathType::crabRight;
    distanceTravelled = std::clamp(distanceTravelled + speed * af::Time::fixedDeltaTime() * factor,
                                   0.0f, m->TotalLength(side));
  }
  EnemyHits::TurnTowards(_axisTransform, SegmentAngle(segment, left));
  // Rewritten on each walking step, so the false set by OnGetDamage lasts only until the next one
  // if the crab is still on the last stretch.
  attack = last;
}

af::Routine EnemyCrab::BiteLoop() {
  for (;;) {
    co_await af::WaitUntil([this] { return attack && !_isDead && !EnemyHits::LevelEnded(); });
    // The claws rise (the warning), then snap down on the character.
    float t = 0.0f;
    while (t < 1.0f && attack && !_isDead) {
      t = std::min(1.0f, t + af::Time::deltaTime() / biteWindUp);
      if (_bodyTransform)
        _bodyTransform->localScale = af::Vec3(1.0f - 0.15f * t, 1.0f + 0.25f * t, 1.0f);
      co_await af::NextFrame();
    }
    if (_bodyTransform) _bodyTransform->localScale = af::Vec3(1.2f, 0.8f, 1.0f);
    // Checked again because the wind-up also ends early when attack is cleared or the crab dies;
    // the waits still follow, but no bite.
    if (attack && !_isDead) Attack();
    co_await af::WaitSeconds(0.1f);
    if (_bodyTransform) _bodyTransform->localScale = af::Vec3(1.0f);
    // The rest of the interval: 1.1 - 0.35 - 0.1 leaves 0.65 s, and max keeps a long wind-up from
    // making it negative.
    co_await af::WaitSeconds(std::max(0.0f, biteInterval - biteWindUp - 0.1f));
  }
}

void EnemyCrab::Attack() {
  if (EnemyHits::HitCharacter(EnemyKind::crab, damage)) {
    ++bites;
    AudioManager::PlayClip(AudioType::snakeAttack);
  }
}

DamageResult EnemyCrab::GetDamage(float amount, DamageAnimType damageAnimType) {
  return EnemyHits::TakeWalkerHit(*this, amount, damageAnimType);
}

void EnemyCrab::OnGetDamage() {
  if (flash) flash->Flash();
  if (_currentHP <= 0.0f && onPath && segmentNum > 0) {
    // Knocked off the wall, away from it and down once past the top.
    if (_rb) {
      _rb->SetKinematic(false);
      // A left crab on segment 1 gets +100 in x, off the left wall; from segment 3 the sign flips
      // to -100. The right side mirrors this.
      _rb->AddForce(
          af::Vec3(100.0f * (left ? 1.0f : -1.0f) * (segmentNum < 3 ? 1.0f : -1.0f), 40.0f, 0.0f));
    }
    onPath = false;
  }
  if (!_isDead) {
    UpdateInfo();
    if (_HP_Bar && _maxHP > 0.0f) _HP_Bar->UpdateValue(_currentHP / _maxHP);
    attack = false;
  }
}

void EnemyCrab::Death() {
  if (_isDead) return;
  _isDead = true;
  attack = false;
  EnemyHits::LeaveFight(*this, _HP_Bar);
  EnemyManager::CountKill(EnemyKind::crab);
  // As a trigger the corpse no longer collides, so nothing holds it up during the 1.5 s before it
  // is destroyed.
  if (_sphereCollider) _sphereCollider->isTrigger = true;
  if (flash) flash->Grey();
  ExpDrops::FromEnemy(transform().position(), 15.0f);
  if (Character_Controller* ch = Character_Controller::Instance()) ch->Lifesteal();
  af::Destroy(&gameObject(), 1.5f);
}

void EnemyCrab::OnDestroy() {
  Aim_Controller::UnregisterEnemy(this);
}
