/*
 * Drives one boar from spawn to removal. Init ties it to its plank, registers it as a target and
 * starts Run, which walks it to its place and then alternates aiming and Attack. Damage comes in
 * through GetDamage, while a breaking plank calls Death directly; either way Death stops the
 * routines and leaves the body to tumble before it is destroyed.
 */
#include "game/enemies/EnemyBoar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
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

namespace {
// The signed shortest turn from `from` to `to`, degrees.
float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference is -340, which becomes +20; from 10 to 350 it is 340, which
  // becomes -20.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}
}  // namespace

void EnemyBoar::Init(bool left_, float posX, Plank* plank, float maxHP, int plankNum) {
  StartRoutine(Run(left_, posX));
  plank_ = plank;
  // The listener's id is kept so that OnDestroy can take it off the plank again.
  if (plank) plankListener_ = plank->onDestroy.AddListener([this] { Death(); });
  if (_axisTransform) _axisTransform->localScale = af::Vec3(left_ ? -1.0f : 1.0f, 1.0f, 1.0f);
  _maxHP = maxHP;
  const LevelController* level = LevelController::Instance();
  // Without a LevelController the shots do no damage.
  damage = level ? static_cast<float>(level->GetBoarDamage(plankNum)) : 0.0f;
  left = left_;
  Unit::Init();
  Aim_Controller::RegisterEnemy(this);
  EnemyManager::CountSpawn(EnemyKind::boar);
}

af::Routine EnemyBoar::Run(bool left_, float posX) {
  StartRoutine(EnemyHits::GrowIn(transform()));
  if (BoarObject) BoarObject->SetActive(true);
  state = 3;
  float walked = 0.0f;
  for (;;) {
    const float x = transform().position().x;
    if (!(left_ ? x > posX : x < posX) || EnemyHits::LevelEnded()) break;
    const float step = speed * af::Time::deltaTime();
    af::Vec3 p = transform().position();
    // Clamped to posX, so a long frame cannot carry the boar past its place.
    p.x = left_ ? std::max(posX, p.x - step) : std::min(posX, p.x + step);
    transform().SetPosition(p);
    walked += step;
    if (BoarObject)  // a trotting bob
      BoarObject->transform().localPosition =
          af::Vec3(0.0f, 0.04f * std::abs(std::sin(walked * 8.0f)), 0.0f);
    co_await af::NextFrame();
  }
  if (BoarObject) BoarObject->transform().localPosition = af::Vec3(0.0f);
  // The mirror image of the scale set in Init: the boar now faces the way it came.
  if (_axisTransform) _axisTransform->localScale = af::Vec3(left_ ? 1.0f : -1.0f, 1.0f, 1.0f);
  while (!EnemyHits::LevelEnded()) {
    state = 0;
    if (Cannon) Cannon->localScale = af::Vec3(1.0f);
    float t = 0.0f;
    // The cannon swings onto the character for a second: the warning before each shot.
    while (t < 1.0f && !EnemyHits::LevelEnded()) {
      t = std::clamp(t + af::Time::deltaTime(), 0.0f, 1.0f);
      if (Cannon) {
        const af::Vec3 d = EnemyHits::CharacterPosition() - Cannon->position();
        // Radians to degrees, to match the Euler angles.
        const float target = std::atan2(d.y, d.x) * 57.29578f;
        const float now = Cannon->eulerAngles().z;
        // The cannon turns at no more than 300 degrees a second, so it may still lag behind a
        // character on the far side when the second is up.
        const float maxStep = 300.0f * af::Time::deltaTime();
        Cannon->SetEulerAngles(
            af::Vec3(0.0f, 0.0f, now + std::clamp(DeltaAngle(now, target), -maxStep, maxStep)));
      }
      co_await af::NextFrame();
    }
    Attack();
    // With the second of aiming, this makes about four seconds between shots.
    co_await af::WaitSeconds(3.0f);
  }
  state = 0;
}

void EnemyBoar::Attack() {
  if (_isDead) return;
  AudioManager::PlayClip(AudioType::boarShot);
  if (FX_GunFire) FX_GunFire->Emit(8);
  ++shotsFired;
  const PM* pm = PM::Instance();
  if (!pm || !pm->Data) return;
  // Without a muzzle the shot starts from the boar itself.
  const af::Vec3 from = _shootingPoint ? _shootingPoint->position() : transform().position();
  af::GameObject* go = af::Instantiate(pm->Data->boarBulletPrefab().name, nullptr, from);
  if (auto* bullet = go ? go->GetComponent<EnemyBullet>() : nullptr)
    bullet->Init(EnemyHits::CharacterPosition() - from, damage);
  if (Cannon) Cannon->localScale = af::Vec3(0.8f, 1.25f, 1.0f);  // the recoil, until the next aim
}

DamageResult EnemyBoar::GetDamage(float amount, DamageAnimType damageAnimType) {
  const DamageResult r = Unit::GetDamage(amount, damageAnimType);
  // Only a kill by damage heals the character; a broken plank goes straight to Death and gives no
  // lifesteal.
  if (r.killed)
    if (Character_Controller* ch = Character_Controller::Instance()) ch->Lifesteal();
  return r;
}

void EnemyBoar::OnGetDamage() {
  UpdateInfo();
  if (flash) flash->Flash();
  // The bar takes a share of full health, and the check keeps a zero maximum out of the division.
  if (_HP_Bar && _maxHP > 0.0f) _HP_Bar->UpdateValue(_currentHP / _maxHP);
  AudioManager::PlayClip(AudioType::crabBulletHit);
}

void EnemyBoar::Death() {
  // Damage and the plank can both end the boar; the flag lets the kill count and the experience
  // happen once.
  if (_isDead) return;
  _isDead = true;
  StopAllRoutines();
  // Done now rather than on removal, so the body is not kept as a target for the three seconds it
  // remains.
  Aim_Controller::UnregisterEnemy(this);
  EnemyManager::CountKill(EnemyKind::boar);
  if (_HP_Bar) _HP_Bar->Hide();
  if (flash) flash->Grey();
  // A trigger no longer pushes against other bodies, so the corpse can fall through them.
  if (_sphereCollider) _sphereCollider->isTrigger = true;
  if (_rb) {
    // Forces do not move a kinematic body, so this has to come before the push and the spin.
    _rb->SetKinematic(false);
    _rb->AddForce(
        af::Vec3(af::Random::Range(-200.0f, 200.0f), af::Random::Range(-100.0f, 300.0f), 0));
    const float r = af::Random::Range(80.0f, 120.0f);
    _rb->AddTorque(left ? r : -r);
  }
  state = 9;
  ExpDrops::FromEnemy(transform().position(), 15.0f);
  af::Destroy(&gameObject(), 3.0f);
}

void EnemyBoar::OnDestroy() {
  // Repeated here for a boar removed without dying, for example with its scene.
  Aim_Controller::UnregisterEnemy(this);
  if (Plank* p = plank_.get()) p->onDestroy.RemoveListener(plankListener_);
}
