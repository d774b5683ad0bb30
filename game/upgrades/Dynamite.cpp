/*
 * Carries a stick of dynamite from throw to blast. The controller's routine creates the stick and
 * calls Throw, and FixedUpdate then drives it until OnTriggerEnter finds something solid and
 * clears flying. Only a stuck stick accepts GetDamage, which lights the fuse once; FuseRoutine
 * ends in Explode, which deals the damage and destroys the stick. The flags flying and detonated
 * keep these steps in order.
 */
#include "game/upgrades/Dynamite.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Haptics.h"
#include "engine/time/Clock.h"
#include "game/content/PM.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/CameraController.h"
#include "game/persistence/LevelStatsData.h"
#include "game/upgrades/UpgradeHits.h"
#include "game/upgrades/UpgradeTargets.h"

namespace {
constexpr af::Color kFlash{1.0f, 0.95f, 0.55f, 1.0f};
}

// The two bonuses are added before they multiply: level 2 gives 3.24 x 10 = 32.4, and bonuses of
// 0.5 each double that to 64.8.
float Dynamite::DamageAt(int level) {
  const auto& s = UpgradeHits::Stats();
  return std::pow(1.8f, static_cast<float>(level)) * 10.0f *
         (1.0f + s.dynamiteDamage + s.bonusDynamiteDamage);
}

// Level 0 gives 0.1 and level 2 gives 0.1 x 3.8 = 0.38, so the full bands are 0.2 and 0.76 thick.
float Dynamite::HalfBandAt(int level) {
  return 0.1f * (1.0f + 1.4f * static_cast<float>(level));
}

void Dynamite::Throw(af::Vec3 dir, int lvl) {
  level = lvl;
  damage = DamageAt(lvl);
  if (sprite) sprite->sprite = UpgradeSkin("dynamite", lvl, worldSize);
  dir.z = 0.0f;
  // A throw with almost no direction goes straight down. Other directions keep their length, which
  // scales the flight speed in FixedUpdate.
  direction = glm::length(dir) < 0.01f ? af::Vec3(0.0f, -1.0f, 0.0f) : dir;
  flying = true;
  gameObject().layer = kDynamiteFlyingLayer;
}

void Dynamite::FixedUpdate() {
  if (!flying) return;
  // Driven by velocity rather than by moving the transform, so its trigger meets the rocks.
  if (rb) rb->SetVelocity(direction * speed);
  // Spins 500 degrees per second, wrapped at 360: at 1 s the angle is 140. It comes from the
  // shared clock, so sticks in flight turn in step.
  transform().SetLocalEulerAngles(af::Vec3(
      0.0f, 0.0f, std::fmod(static_cast<float>(af::Time::current->fixedTime) * 500.0f, 360.0f)));
}

void Dynamite::OnTriggerEnter(af::Collider& other) {
  if (!flying) return;
  // Only solid things hold a stick: the search boxes and checkers of the level are triggers.
  if (other.isTrigger || other.gameObject().GetComponent<Dynamite>()) return;
  // Cleared first: FixedUpdate stops setting the velocity, and further contacts are turned away at
  // the top.
  flying = false;
  if (rb) {
    rb->SetVelocity(af::Vec3(0.0f));
    // Kinematic from now on, so neither gravity nor a push moves the stuck stick.
    rb->SetKinematic(true);
  }
  gameObject().layer = kDynamiteStuckLayer;
  AudioManager::PlayClip(AudioType::dynamite_stick, 1.0f);
  // The top wall is recognised by its object's name, so renaming that object breaks this. The
  // stick is attached to the camera and moves along with the view.
  if (other.gameObject().name == "WallTop")
    if (CameraController* cam = CameraController::Instance())
      transform().SetParent(&cam->transform(), true);
}

// The detonated flag keeps a second hit during the fuse from starting another routine and so a
// second blast.
void Dynamite::GetDamage() {
  if (flying || detonated) return;
  detonated = true;
  AudioManager::PlayClip(AudioType::dynamite_fire, 1.0f);
  StartRoutine(FuseRoutine());
}

af::Routine Dynamite::FuseRoutine() {
  // Four flashes of 0.12 s each put the blast 0.48 s after the hit.
  for (int i = 0; i < 4; ++i) {
    if (sprite) sprite->color = kFlash;
    co_await af::WaitSeconds(0.06f);
    if (sprite) sprite->color = af::Color{};
    co_await af::WaitSeconds(0.06f);
  }
  Explode();
}

void Dynamite::Explode() {
  const af::Vec3 at = transform().position();
  SpawnExplosion(at, 0.0f);
  const float band = HalfBandAt(level);
  // Both bands go into one list that keeps duplicates, so a collider reached by both is listed
  // twice. Refs let the loop below skip what an earlier hit has destroyed.
  std::vector<af::Ref<af::Collider>> found;
  for (af::Collider* c : af::Physics::OverlapBox(at, af::Vec3(kBandLength, band, 1.0f),
                                                 af::QuatIdentity(), layerMask))
    found.emplace_back(c);
  for (af::Collider* c : af::Physics::OverlapBox(at, af::Vec3(band, kBandLength, 1.0f),
                                                 af::QuatIdentity(), layerMask))
    found.emplace_back(c);
  for (const auto& c : found)
    if (c && &c->gameObject() != &gameObject())
      UpgradeHit(*c, damage, kUnitFactor, ItemID::dynamite, at);
  UpgradeHits::Shake();
  AudioManager::PlayClip(AudioType::dynamite_explosion, 1.0f);
  af::Haptics::Light();
  af::Destroy(&gameObject());
}

void DynamiteController::Throw(int level, float delay) {
  if (gameObject().activeInHierarchy()) StartRoutine(ThrowRoutine(level, delay));
}

af::Routine DynamiteController::ThrowRoutine(int level, float delay) {
  if (delay > 0.0f) co_await af::WaitSeconds(delay);
  AudioManager::PlayClip(AudioType::dynamite_whoosh, 1.0f);
  // Without a stick prefab the whoosh is still heard but nothing is thrown.
  const PM* pm = PM::Instance();
  if (pm && pm->Data && !pm->Data->dynamite().empty())
    if (af::GameObject* go = af::Instantiate(pm->Data->dynamite().name, nullptr, ThrowPoint()))
      if (auto* d = go->GetComponent<Dynamite>()) d->Throw(AimDirection(), level);
  co_await af::WaitSeconds(0.2f);
}
