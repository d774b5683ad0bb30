/*
 * Gives launched upgrades their shared rules for collisions, hits, throwing and effects.
 * SetLaunchedUpgradeLayers decides what physics lets them touch, while UpgradeTargetMask serves
 * queries that look for targets. Whatever collider is found goes to UpgradeHit, which sends damage
 * on through UpgradeHits::Hit. The remaining functions look up the character, camera, catalogue or
 * scene, and cope when one is absent.
 */
#include "game/upgrades/UpgradeTargets.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "game/combat/Aim_Controller.h"
#include "game/combat/Character_Controller.h"
#include "game/common/PhysicsLayers.h"
#include "game/content/PM.h"
#include "game/feedback/DamageText.h"
#include "game/flow/CameraController.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/upgrades/Dynamite.h"
#include "game/upgrades/UpgradeExplosion.h"
#include "game/upgrades/UpgradeHits.h"
#include "game/upgrades/UpgradeTally.h"
#include "game/world/Rock.h"
#include "game/world/Unit.h"

namespace {
const PM_Info* Catalog() {
  const PM* pm = PM::Instance();
  return pm ? pm->Data : nullptr;
}
}  // namespace

uint32_t UpgradeTargetMask() {
  // Has one bit per layer, so a new kind of target must be added here as well as in the matrix
  // below.
  return (1u << kRockLayer) | (1u << kEnemyLayer) | (1u << kPigLayer) | (1u << kDynamiteStuckLayer);
}

void SetLaunchedUpgradeLayers() {
  using af::Physics;
  constexpr int kWallLayer = 0;  // the shaft's walls
  // Rewrites the layer's whole row: each layer not listed is switched off, so forgetting one makes
  // objects pass through it. No list names a layer that another call sets up, so the order of the
  // calls doesn't matter.
  auto only = [](int layer, std::initializer_list<int> meets) {
    for (int other = 0; other < Physics::kLayerCount; ++other) {
      bool on = false;
      for (int m : meets) on = on || m == other;
      Physics::IgnoreLayerCollision(layer, other, !on);
    }
  };
  only(kGrenadeLayer, {kWallLayer, kRockLayer, kEnemyLayer});
  only(kSawLayer, {kWallLayer, kRockLayer, kEnemyLayer});
  only(kSawTriggerLayer, {kRockLayer, kEnemyLayer, kPigLayer});
  only(kDrillLayer, {kWallLayer, kRockLayer});
  only(kDynamiteFlyingLayer, {kWallLayer, kRockLayer, kEnemyLayer, kPigLayer});
  // A stuck stick waits for a bullet's damage trigger; blasts find it by query.
  only(kDynamiteStuckLayer, {kBulletLayer});
}

bool UpgradeHit(af::Collider& collider, float damage, float unitFactor, ItemID kind,
                af::Vec3 textAt, bool detonatesDynamite) {
  af::GameObject& go = collider.gameObject();
  // Rock has to be tested before Unit, because a rock is also a unit and would otherwise take the
  // multiplied damage and show a number. With damage 4 and unitFactor 15, a rock takes 4 and an
  // enemy 60.
  if (Rock* rock = go.GetComponent<Rock>())
    return UpgradeHits::Hit(kind, *rock, damage, textAt, false);
  if (Unit* unit = go.GetComponent<Unit>())
    return UpgradeHits::Hit(kind, *unit, damage * unitFactor, textAt, true);
  if (detonatesDynamite)
    if (Dynamite* stick = go.GetComponent<Dynamite>()) {
      // Setting off a stick counts as a hit for the caller but adds nothing to the tally here.
      stick->GetDamage();
      return true;
    }
  return false;
}

af::Vec3 ThrowPoint() {
  const Character_Controller* ch = Character_Controller::Instance();
  // Without a shooting point the character's own position is used, and without a character the
  // origin.
  if (ch && ch->ShootingPoint) return ch->ShootingPoint->position();
  return ch ? ch->transform().position() : af::Vec3(0.0f);
}

af::Vec3 AimDirection() {
  const Aim_Controller* aim = Aim_Controller::Instance();
  return aim ? aim->GetDirectionR() : af::Vec3(0.0f, -1.0f, 0.0f);
}

float ViewBottom() {
  const CameraController* cam = CameraController::Instance();
  const af::Camera* c = cam ? cam->gameObject().GetComponent<af::Camera>() : nullptr;
  // So low that a test for having dropped below the view stays false when there is no camera.
  if (!c) return -1e9f;
  // orthographicSize is half the view's height: a camera at y 2 with size 5 sees down to -3 and up
  // to 7.
  return cam->transform().position().y - c->orthographicSize;
}

float ViewTop() {
  const CameraController* cam = CameraController::Instance();
  const af::Camera* c = cam ? cam->gameObject().GetComponent<af::Camera>() : nullptr;
  if (!c) return UpgradeHits::CharacterPosition().y + 5.0f;
  return cam->transform().position().y + c->orthographicSize;
}

void SpawnExplosion(af::Vec3 at, float radius) {
  const PM_Info* c = Catalog();
  if (!c || c->FX_explosion().empty()) return;
  if (af::GameObject* go = af::Instantiate(c->FX_explosion().name, nullptr, at))
    if (auto* fx = go->GetComponent<UpgradeExplosion>()) fx->Play(radius);
}

std::shared_ptr<af::Sprite> UpgradeSkin(const char* kind, int level, float worldSize) {
  // Files are numbered from 1: kind "saw" at level 2 loads upgrades/saw_level3.svg, and levels
  // above 3 use the fourth picture.
  const int n = std::clamp(level, 0, 3) + 1;
  const std::string path = std::string("upgrades/") + kind + "_level" + std::to_string(n) + ".svg";
  // A larger worldSize lowers the resolution per unit, 128 for a size of 2, so the picture spreads
  // wider. worldSize must not be zero.
  return af::Art::LoadSprite(path, 256.0f / worldSize, 0.5f);
}

af::GameObject* NewUpgradeObject(const char* name) {
  af::Scene* scene = af::Runtime::Current().activeScene();
  // The result can be null, so callers must test it before adding a component.
  return scene ? scene->CreateGameObject(name) : nullptr;
}
