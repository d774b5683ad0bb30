/*
 * Runs an enemy projectile from launch to removal. Init stores the aim and starts Life, which
 * grows the bullet, lets it fly and then shrinks it away, while FixedUpdate hands the velocity to
 * the mover on each physics step. A trigger contact or the end of the level can cut this short:
 * Spend stops Life and hands over to Fade. These paths share the dead flag, so a bullet is spent
 * only once.
 */
#include "game/enemies/EnemyBullet.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SweptMover.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/UltimateBuffs.h"
#include "game/enemies/EnemyHits.h"
#include "game/feedback/AudioManager.h"

void EnemyBullet::Init(af::Vec3 direction_, float damage_) {
  damage = damage_;
  startRotZ = af::Random::Range(0.0f, 360.0f);
  direction_.z = 0.0f;
  const float len = glm::length(direction_);
  // A flat unit vector: (3, 4, 7) loses its z, has length 5 and becomes (0.6, 0.8, 0). A near-zero
  // aim gives zero instead of a division by almost nothing, and the bullet then hangs in place.
  direction = len > 0.00001f ? direction_ / len : af::Vec3(0.0f);
  transform().localScale = af::Vec3(0.0f);
  life_ = StartRoutine(Life());
}

af::Routine EnemyBullet::Life() {
  float t = 0.0f;
  while (t < 1.0f) {
    t = std::min(1.0f, t + af::Time::deltaTime() / 0.1f);
    transform().localScale = af::Vec3(t);
    co_await af::NextFrame();
  }
  co_await af::WaitSeconds(4.0f);
  t = 0.0f;
  while (t < 1.0f) {
    t = std::min(1.0f, t + af::Time::deltaTime() / 0.1f);
    transform().localScale = af::Vec3(1.0f - t);
    co_await af::NextFrame();
  }
  dead = true;
  af::Destroy(&gameObject());
}

void EnemyBullet::FixedUpdate() {
  if (!dead && EnemyHits::LevelEnded()) Spend();
  transform().SetLocalEulerAngles(
      af::Vec3(0.0f, 0.0f, startRotZ + 10.0f * static_cast<float>(af::Time::time())));
  if (mover) mover->velocity = dead ? af::Vec3(0.0f) : direction * speed;
}

void EnemyBullet::OnTriggerEnter(af::Collider& other) {
  if (dead) return;
  if (other.gameObject().GetComponent<Character_Controller>()) {
    // Returning before Spend leaves the bullet alive and its collider on, so it keeps flying.
    if (UltimateBuffs::ShieldUltimateActive()) {
      Miss();
      return;
    }
    HitCharacter();
    Spend();
  } else if (other.gameObject().CompareTag("Wall")) {
    Spend();
  }
}

void EnemyBullet::Spend() {
  if (dead) return;
  dead = true;
  if (_sphereCollider) _sphereCollider->SetEnabled(false);
  if (mover) mover->velocity = af::Vec3(0.0f);
  // Life must stop before Fade starts, since both write the scale and both destroy the object;
  // stopping afterwards would end the fade too.
  StopAllRoutines();
  StartRoutine(Fade());
}

af::Routine EnemyBullet::Fade() {
  const af::Color from = _spriteRenderer ? _spriteRenderer->color : af::Color{};
  float t = 0.0f;
  for (;;) {
    t = std::min(1.0f, t + af::Time::deltaTime() / 0.1f);
    transform().localScale = af::Vec3(1.0f + 0.5f * t);
    if (_spriteRenderer)
      _spriteRenderer->color = af::Color{from.r, from.g, from.b, from.a * (1 - t)};
    if (t >= 1.0f) break;
    co_await af::NextFrame();
  }
  af::Destroy(&gameObject());
}

void EnemyBullet::Miss() {
  EnemyHits::ShowDamageNumber(transform().position(), damage, DamageType::miss);
}

void BoarBullet::Miss() {
  EnemyBullet::Miss();
  AudioManager::PlayClip(AudioType::whoosh);
}

void SnailBullet::HitCharacter() {
  if (EnemyHits::HitCharacter(EnemyKind::snail, damage))
    AudioManager::PlayClip(AudioType::snakeAttack);
}

void BoarBullet::HitCharacter() {
  if (!EnemyHits::HitCharacter(EnemyKind::boar, damage)) return;
  AudioManager::PlayClip(AudioType::crabBulletHit);
  // Only the sign of the flight's x counts: 3 to the right when positive, otherwise 3 to the left,
  // even for a vertical flight.
  if (Character_Controller* ch = Character_Controller::Instance())
    ch->Shoot(af::Vec3(direction.x > 0.0f ? 3.0f : -3.0f, 0.0f, 0.0f));
}
