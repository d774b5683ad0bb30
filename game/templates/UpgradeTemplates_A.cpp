/*
 * Builds, in code, the game objects of the grenade, dynamite, saw, drill and blast, each on an
 * empty root handed in by the template system. RegisterUpgradeTemplatesA binds each builder to a
 * name, and the building itself happens when that name is instantiated. A builder adds the
 * behaviour component first, then the body, colliders and picture, and stores pointers to them in
 * the behaviour's fields. Sizes derive from one world size, so the picture and the colliders keep
 * their proportions.
 */
#include "game/templates/UpgradeTemplates_A.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Art.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/templates/CombatTemplates.h"
#include "game/upgrades/Drill.h"
#include "game/upgrades/Dynamite.h"
#include "game/upgrades/Grenade.h"
#include "game/upgrades/Saw.h"
#include "game/upgrades/UpgradeExplosion.h"
#include "game/upgrades/UpgradeHits.h"
#include "game/upgrades/UpgradeTargets.h"

namespace {

// Draw orders: over rocks, walls and enemies, under the character's bullets.
constexpr int kDrillOrder = 26;
// Above the drill and below thrown items; the saw's trail takes the order just under this one.
constexpr int kSawOrder = 33;
constexpr int kThrownOrder = 35;
constexpr int kExplosionOrder = 45;

// Puts the upgrade's sprite on a child object, so the root keeps only physics and logic. The size
// goes into UpgradeSkin, and the child's transform is left untouched.
af::SpriteRenderer* Picture(af::GameObject& parent, const char* name, const char* kind,
                            float worldSize, int order) {
  af::GameObject* go = parent.scene().CreateGameObject(name, &parent);
  auto* sr = go->AddComponent<af::SpriteRenderer>();
  sr->sprite = UpgradeSkin(kind, 0, worldSize);
  sr->sortingOrder = order;
  return sr;
}

// Shared by the normal and the ultimate grenade, which differ here only in size. The body is a
// little smaller than the picture: at 0.45 the radius is 0.45 * 0.36 = 0.162, at 0.65 it is 0.234.
void BuildGrenade(af::GameObject& root, float worldSize) {
  root.layer = kGrenadeLayer;
  auto* g = root.AddComponent<Grenade>();
  g->rb = root.AddComponent<af::Rigidbody>();
  // Continuous collision keeps a fast, small body from passing through thin colliders between two
  // physics steps.
  g->rb->SetContinuous(true);
  g->rb->SetAngularDrag(1.0f);
  auto* body = root.AddComponent<af::SphereCollider>();
  body->radius = worldSize * 0.36f;
  body->material.bounciness = 0.45f;
  body->material.friction = 0.4f;
  g->worldSize = worldSize;
  g->sprite = Picture(root, "Sprite", "granade", worldSize, kThrownOrder);
  g->layerMask = UpgradeTargetMask();
}

// The stick flies straight: no gravity and no spin. Its box is a trigger, so contact is reported
// without the body being pushed back; at size 0.55 the box is 0.22 wide and 0.44 high.
void BuildDynamite(af::GameObject& root, float worldSize) {
  root.layer = kDynamiteFlyingLayer;
  auto* d = root.AddComponent<Dynamite>();
  d->rb = root.AddComponent<af::Rigidbody>();
  d->rb->SetUseGravity(false);
  d->rb->SetFreezeRotation(true);
  d->rb->SetContinuous(true);
  auto* box = root.AddComponent<af::BoxCollider>();
  box->isTrigger = true;
  box->size = af::Vec3(worldSize * 0.4f, worldSize * 0.8f, 1.0f);
  d->speed = 7.0f;
  d->worldSize = worldSize;
  d->sprite = Picture(root, "Sprite", "dynamite", worldSize, kThrownOrder);
  d->layerMask = UpgradeTargetMask();
}

// The saw is built around a body that loses no speed to gravity or friction. Its world size is
// read from the component's own default, so the Saw has to be added before anything is measured
// from it.
void BuildSaw(af::GameObject& root, float startSpeed) {
  af::Scene& s = root.scene();
  root.layer = kSawLayer;
  auto* saw = root.AddComponent<Saw>();
  saw->_rb = root.AddComponent<af::Rigidbody>();
  saw->_rb->SetUseGravity(false);
  saw->_rb->SetFreezeRotation(true);
  saw->_rb->SetContinuous(true);
  auto* body = root.AddComponent<af::SphereCollider>();
  body->radius = saw->worldSize * 0.38f;
  body->material.bounciness = 1.0f;
  body->material.friction = 0.0f;
  // Maximum and Minimum make the saw's own values decide the contact: bounciness 1 and friction 0
  // win whatever material the other collider has, so a dull wall does not slow the blade.
  body->material.bounceCombine = af::PhysicMaterialCombine::Maximum;
  body->material.frictionCombine = af::PhysicMaterialCombine::Minimum;
  saw->startSpeed = startSpeed;
  saw->_spriteRenderer = Picture(root, "Sprite", "saw", saw->worldSize, kSawOrder);
  auto* trail = root.AddComponent<af::TrailRenderer>();
  trail->time = 0.15f;
  trail->startWidth = saw->worldSize * 0.7f;
  trail->endWidth = 0.0f;
  trail->startColor = {0.85f, 0.9f, 0.95f, 0.45f};
  trail->endColor = {0.85f, 0.9f, 0.95f, 0.0f};
  // One order under the blade, so the streak never covers it.
  trail->sortingOrder = kSawOrder - 1;
  saw->trailRenderer = trail;
  // The cutting edge reaches a little past the body, so a bounce is also a cut.
  af::GameObject* edge = s.CreateGameObject("Trigger", &root);
  // The trigger has a layer of its own, apart from the body's, so what the saw cuts can be chosen
  // separately from what it bounces off. Its radius is 0.46 of the size against 0.38 for the body.
  edge->layer = kSawTriggerLayer;
  auto* sphere = edge->AddComponent<af::SphereCollider>();
  sphere->radius = saw->worldSize * 0.46f;
  sphere->isTrigger = true;
  // The trigger sits on a child, so its component needs this link back to the saw on the root.
  edge->AddComponent<SawTrigger>()->_Saw = saw;
}

// The drill starts out kinematic, so the gravity scale set below has no effect until something
// makes the body dynamic.
void BuildDrill(af::GameObject& root) {
  af::Scene& s = root.scene();
  root.layer = kDrillLayer;
  auto* d = root.AddComponent<Drill>();
  d->rb = root.AddComponent<af::Rigidbody>();
  d->rb->SetKinematic(true);
  d->rb->SetFreezeRotation(true);
  d->rb->SetGravityScale(0.6f);
  const float w = d->worldSize;
  d->_boxCollider = root.AddComponent<af::BoxCollider>();
  d->_boxCollider->size = af::Vec3(w * 0.5f, w * 0.85f, 1.0f);
  d->_boxCollider->material.friction = 0.2f;
  d->DrillCoreSpriteRenderer = Picture(root, "Core", "drill", w, kDrillOrder);
  // The bit's tip: the grinding box hangs below it. Only its place and width are used.
  af::GameObject* tip = s.CreateGameObject("Grinder", &root);
  // The sprite is centred on the root, so -0.42 of the size is close to its lower edge;
  // DamagePoint lies a little further down, at -0.55.
  tip->transform().localPosition = af::Vec3(0.0f, -w * 0.42f, 0.0f);
  d->boxCollider = tip->AddComponent<af::BoxCollider>();
  d->boxCollider->size = af::Vec3(w * 0.6f, 0.1f, 1.0f);
  d->boxCollider->isTrigger = true;
  // Disabled, the box takes no part in collisions but still holds its size and place for reading.
  d->boxCollider->SetEnabled(false);
  af::GameObject* point = s.CreateGameObject("DamagePoint", &root);
  point->transform().localPosition = af::Vec3(0.0f, -w * 0.55f, 0.0f);
  d->DamagePoint = &point->transform();
  d->audioSource = root.AddComponent<af::AudioSource>();
  // The drill and DrillAudio share this one source, so a change made through either is heard in
  // both.
  root.AddComponent<DrillAudio>()->audioSource = d->audioSource;
  d->layerMask = UpgradeTargetMask();
}

void BuildExplosion(af::GameObject& root) {
  auto* fx = root.AddComponent<UpgradeExplosion>();
  af::GameObject* ring = root.scene().CreateGameObject("Ring", &root);
  fx->ring = ring->AddComponent<af::SpriteRenderer>();
  fx->ring->sprite = af::Art::LoadSprite("upgrades/blast.svg", 256.0f, 0.5f);
  fx->ring->sortingOrder = kExplosionOrder;
  // The size here is only a starting value of one unit.
  fx->ringWorldSize = 1.0f;
  auto* ps = root.AddComponent<af::ParticleSystem>();
  ps->main.duration = 0.3f;
  ps->main.loop = false;
  // Nothing is emitted until the system is played: the continuous rate is zero and the sparks come
  // as one burst of 20, which fits under the limit of 32.
  ps->main.playOnAwake = false;
  ps->main.startLifetime = {0.25f, 0.5f};
  ps->main.startSpeed = {2.0f, 5.0f};
  ps->main.startSize = {0.1f, 0.22f};
  ps->main.startColor = {1.0f, 0.78f, 0.24f, 1.0f};
  ps->main.gravityModifier = 0.3f;
  ps->main.maxParticles = 32;
  ps->emission.rateOverTime = 0.0f;
  ps->emission.burstCount = 20;
  ps->shape.radius = 0.2f;
  ps->colorOverLifetimeEnd = {0.9f, 0.3f, 0.15f, 0.0f};
  ps->sortingOrder = kExplosionOrder + 1;
  fx->sparks = ps;
}

}  // namespace

void RegisterUpgradeTemplatesA() {
  // Layer rules are set along with the templates, so they are in place before an object is made
  // from one of these names.
  SetUpgradeLayersA();
  af::RegisterTemplate("Grenade", [](af::GameObject& r) { BuildGrenade(r, 0.45f); });
  af::RegisterTemplate("Ultimate_Grenade", [](af::GameObject& r) { BuildGrenade(r, 0.65f); });
  af::RegisterTemplate("Dynamite", [](af::GameObject& r) { BuildDynamite(r, 0.55f); });
  af::RegisterTemplate("Ultimate_Dynamite", [](af::GameObject& r) { BuildDynamite(r, 0.7f); });
  af::RegisterTemplate("Saw", [](af::GameObject& r) { BuildSaw(r, 5.0f); });
  af::RegisterTemplate("Ultimate_Saw", [](af::GameObject& r) { BuildSaw(r, 5.0f); });
  af::RegisterTemplate("SawController",
                       [](af::GameObject& r) { r.AddComponent<SawController>(); });
  af::RegisterTemplate("Drill", BuildDrill);
  af::RegisterTemplate("FX_Explosion", BuildExplosion);
}
