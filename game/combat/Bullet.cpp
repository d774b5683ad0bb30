/*
 * Carries a bullet from launch to removal. Init fixes the damage pool and the velocity,
 * FixedUpdate holds the speed, and trigger contacts lead either to Death at a wall or to DoDamage
 * at a unit, which spends the pool and ends the bullet when nothing is left. The gun-specific
 * bullets change only how much a hit deals or what it costs the pool. The isDead flag shuts these
 * paths once the bullet is finished, while its shrinking routine still runs.
 */
#include "game/combat/Bullet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SweptMover.h"
#include "engine/render/TrailRenderer.h"
#include "engine/services/Haptics.h"
#include "engine/time/Clock.h"
#include "game/combat/BulletManager.h"
#include "game/combat/SetOffByBullets.h"
#include "game/combat/UltimateBuffs.h"
#include "game/combat/WeaponTally.h"
#include "game/content/PM.h"
#include "game/feedback/DamageText.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/world/Unit.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {
const DataManagement::LevelStatsData& Stats() {
  return DataManager<PDM>::Data().levelStatsData;
}
}  // namespace

void Bullet::Init(af::Vec3 direction, float amount) {
  if (inited) return;
  inited = true;
  creationTime = af::Time::time();
  // A bullet made under the damage ultimate keeps its doubled pool after the buff ends.
  damage = amount * (1.0f + Stats().damage) * (UltimateBuffs::DamageUltimateActive() ? 2.0f : 1.0f);
  direction.z = 0.0f;
  const float len = glm::length(direction);
  // A direction too short to normalize sends the bullet straight down.
  const af::Vec3 v = len > 1e-5f ? direction / len * speed : af::Vec3(0.0f, -speed, 0.0f);
  if (mover) mover->velocity = v;
  Turn(v);
  // Must be stored before Appear starts, since Appear overwrites localScale with fractions of it.
  startScale_ = transform().localScale;
  StartRoutine(Appear());
}

void Bullet::Turn(af::Vec3 v) {
  if (!axisTransform || glm::length(v) < 1e-6f) return;
  // The art points right: turn its x axis along the flight.
  const float deg = std::atan2(v.y, v.x) * 57.29578f;
  axisTransform->SetLocalEulerAngles(af::Vec3(0.0f, 0.0f, deg));
}

af::Routine Bullet::Appear() {
  float t = 0.0f;
  for (;;) {
    t = std::min(1.0f, t + af::Time::deltaTime() / 0.1f);
    transform().localScale = startScale_ * (0.1f + 0.9f * t);
    if (t >= 1.0f) break;
    co_await af::NextFrame();
  }
}

void Bullet::FixedUpdate() {
  if (isDead || !mover) return;
  const float len = glm::length(mover->velocity);
  // Keeps the current heading and restores only the length. A near-zero velocity is left alone, as
  // it has no heading to keep.
  if (len > 1e-6f) mover->velocity = mover->velocity / len * speed;
  Turn(mover->velocity);
}

void Bullet::OnTriggerEnter(af::Collider& other) {
  if (isDead) return;
  if (other.gameObject().CompareTag("Wall")) Death();
}

void BulletDamageController::OnTriggerEnter(af::Collider& other) {
  if (!bullet || bullet->isDead) return;
  if (Unit* unit = other.gameObject().GetComponent<Unit>())
    bullet->DoDamage(unit, DamageAnimType::permanentDamage);
  else if (SetOffByBullets* stick = other.gameObject().GetComponent<SetOffByBullets>())
    stick->GetDamage();  // sets a stuck stick off; the bullet flies on
}

// A pool of 10 that meets a unit with 4 maximum hit points deals its hit and flies on with 6; a
// unit with 10 or more ends it.
void Bullet::DoDamage(Unit* unit, DamageAnimType damageAnimType) {
  if (!unit || isDead) return;
  const float before = damage;
  const float amount = HitAmount();
  // Both values are read before GetDamage, which may change them; a unit that was already dead
  // adds nothing to the tally.
  const bool wasDead = unit->isDead();
  const float hpBefore = unit->currentHP();
  const DamageResult r = unit->GetDamage(amount, damageAnimType);
  // What the hit took off the unit, not what the bullet still carried: a bullet piercing a row
  // of weak rocks would otherwise count its whole damage again at every rock.
  if (!wasDead) WeaponTally::CountDamage(weapon, Dealt(r, amount, hpBefore));
  if (unit->ShowsDamageNumbers())
    DamageText::Show(transform().position(), before, DamageType::usual);
  SpendPool(unit, r.maxHP);
  // Death comes before the hit hooks, so on a last hit onDestroy runs first and the other hooks
  // see isDead already set.
  if (damage <= 0.0f) Death();
  if (r.killed)
    onKill(unit, this);
  else
    onDamage(unit);
  onDamageOrKill(unit);
  if (!firstHitDone) {
    firstHitDone = true;
    onFirstHit(unit);
  }
  af::Haptics::Light();
}

void Bullet::Death() {
  if (isDead) return;
  // Set before anything else, so a hook or a further contact that leads back here returns at once.
  isDead = true;
  if (mover) mover->velocity = af::Vec3(0.0f);
  if (BulletManager* bm = BulletManager::Instance()) bm->RemoveBullet(this);
  onDestroy();
  // Stops Appear, which would fight Disappear over the scale. It has to precede StartRoutine, or
  // it would stop Disappear as well.
  StopAllRoutines();
  if (gameObject().activeInHierarchy())
    StartRoutine(Disappear());
  else
    af::Destroy(&gameObject());
}

af::Routine Bullet::Disappear() {
  // Shrinks from the current scale, so a bullet that dies while still growing does not jump to
  // full size first.
  const af::Vec3 start = transform().localScale;
  const float width = trailRenderer ? trailRenderer->startWidth : 0.0f;
  float t = 0.0f;
  for (;;) {
    t = std::min(0.99f, t + af::Time::deltaTime() / 0.08f);
    if (t >= 0.99f) break;
    transform().localScale = start * (1.0f - t);
    if (trailRenderer) trailRenderer->startWidth = width * (1.0f - t);
    co_await af::NextFrame();
  }
  af::Destroy(&gameObject());
}

// Raises the hit but not the pool: a pool of 10 hits for 15, and SpendPool still subtracts from
// 10.
float BulletMachinegun::HitAmount() const {
  return Stats().machinegun_enemy_damage ? damage * kEnemyDamageFactor : damage;
}

void Bullet::SpendPool(Unit* /*unit*/, float unitMaxHP) {
  damage -= unitMaxHP;
}

void BulletUzi::SpendPool(Unit* unit, float unitMaxHP) {
  // A chest holds far more than one bullet's pool, so a pool spent on it could never double.
  if (Stats().uzi_chest_damage && unit && unit->IsChest())
    damage *= 2.0f;
  else
    Bullet::SpendPool(unit, unitMaxHP);
}
