/*
 * Builds the upgrades' world objects, from grenades and saws to axes and piggy banks, plus the
 * piggy-bank widgets of the battle screen. Registration stores a builder under each name; a
 * builder runs on instantiation, adds bodies, colliders and pictures, and hands them to the
 * upgrade's own component, which does the rest. Daggers, axes, knives and pigs take their sizes
 * from upgrades.json, read once through Values(), while the thrown and launched upgrades have
 * theirs in code or on their component. Collision layers are set apart from the objects:
 * RegisterUpgradeTemplates starts with the launched upgrades' layers, and SetAxeKnifeAndPigLayers
 * handles the others.
 */
#include "game/templates/UpgradeTemplates.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Art.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/content/SceneValues.h"
#include "game/enemies/EnemyFlash.h"
#include "game/templates/CombatTemplates.h"
#include "game/templates/EnemyTemplates.h"
#include "game/templates/WorldTemplates.h"
#include "game/upgrades/Dagger.h"
#include "game/upgrades/Drill.h"
#include "game/upgrades/Dynamite.h"
#include "game/upgrades/Grenade.h"
#include "game/upgrades/Pig.h"
#include "game/upgrades/Saw.h"
#include "game/upgrades/UI_Pigs.h"
#include "game/upgrades/Ultimate_Dagger.h"
#include "game/upgrades/UpgradeAxe.h"
#include "game/upgrades/UpgradeExplosion.h"
#include "game/upgrades/UpgradeHits.h"
#include "game/upgrades/UpgradeTargets.h"
#include "game/world/HP_Bar.h"
#include "game/world/RockGold.h"

namespace {

// Like the structs below, this pairs defaults with a Fields method that hands a visitor each value
// by name and reference. A new member needs its own line in Fields, or the file cannot change it
// and it keeps its default.
struct DaggerLook {
  float ringSpeed = 9.0f, flightSpeed = 11.0f, length = 0.62f;
  template <class V>
  void Fields(V& v) {
    v("ringSpeed", ringSpeed);
    v("flightSpeed", flightSpeed);
    v("length", length);
  }
};
// `radius` and `startSpeed` go to the ring's axis, the other values to a single axe: `trigger` is
// the radius of its hit sphere, `size` the longer side of its picture. With the defaults the
// sphere, 0.34, stays just inside half the picture, 0.36.
struct AxeLook {
  float startSpeed = 15.0f, radius = 1.55f, size = 0.72f, trigger = 0.34f;
  int links = 7;
  template <class V>
  void Fields(V& v) {
    v("startSpeed", startSpeed);
    v("radius", radius);
    v("size", size);
    v("trigger", trigger);
    v("links", links);
  }
};
struct UltimateAxeLook {
  int axes = 8;
  template <class V>
  void Fields(V& v) {
    v("axes", axes);
  }
};
struct KnifeLook {
  float length = 0.9f;
  template <class V>
  void Fields(V& v) {
    v("length", length);
  }
};
struct PigLook {
  float size = 0.95f, ultimateSize = 1.6f, coinSize = 0.3f;
  template <class V>
  void Fields(V& v) {
    v("size", size);
    v("ultimateSize", ultimateSize);
    v("coinSize", coinSize);
  }
};
// The names given here are the top-level keys; a nested struct is passed to the visitor whole and
// brings its own Fields. `pigRow` starts at 0, so the row height has to come from the file.
struct UpgradeValues {
  DaggerLook dagger;
  AxeLook axe;
  UltimateAxeLook ultimateAxe;
  KnifeLook knife;
  PigLook pig;
  RectValues pigColumn;
  float pigRow{};
  template <class V>
  void Fields(V& v) {
    v("dagger", dagger);
    v("axe", axe);
    v("ultimateAxe", ultimateAxe);
    v("knife", knife);
    v("pig", pig);
    v("pigColumn", pigColumn);
    v("pigRow", pigRow);
  }
};

const SceneFile<UpgradeValues> kUpgradeValuesFile("upgrades.json");

// The file is read on the first call and the result kept for the rest of the run, so later edits
// to it have no effect until a restart. The first call comes from a builder or from
// BuildPigColumn, not from registration.
const UpgradeValues& Values() {
  static const UpgradeValues v = [] {
    UpgradeValues out;
    kUpgradeValuesFile.Read(out);
    return out;
  }();
  return v;
}

// Over the character and the rocks, under the bullets.
constexpr int kUpgradeOrder = kCharacterOrder + 4;
// Piggy banks lie over the rock, under the character.
constexpr int kPigOrder = kCharacterOrder - 6;

// A sprite of `art` on a child of `parent`, `size` world units across its longer side.
af::SpriteRenderer* ArtPicture(af::GameObject& parent, const char* name, const char* art,
                               float size, int order) {
  return WorldPicture(parent, name, art, size, order, PictureFit::longerSide, 0.5f);
}

// A trigger that moves with its object, on its own kinematic body so it never joins the
// character's body it hangs from.
template <class C>
C* MovingTrigger(af::GameObject& root, int layer) {
  // The caller sizes the returned collider. Kinematic means the physics does not push the object:
  // its owner moves it, and the trigger only reports overlaps.
  root.layer = layer;
  root.AddComponent<af::Rigidbody>()->SetKinematic(true);
  auto* c = root.AddComponent<C>();
  c->isTrigger = true;
  return c;
}

// Only the picture and the flight speed are set up; the object gets no body or collider here. The
// turning speed of the ring belongs to the DaggerController template.
void BuildDagger(af::GameObject& root) {
  auto* d = root.AddComponent<Dagger>();
  d->speed = Values().dagger.flightSpeed;
  d->spriteRenderer =
      ArtPicture(root, "Sprite", "world/dagger.svg", Values().dagger.length, kUpgradeOrder);
  // On the ring the blade points outwards.
  root.transform().SetLocalEulerAngles(af::Vec3(0.0f, 0.0f, 90.0f));
}

void BuildAxe(af::GameObject& root) {
  const AxeLook& v = Values().axe;
  auto* axe = root.AddComponent<UpgradeAxe>();
  // The sphere and the UpgradeAxisTrigger sit on the same object, and the latter gets a pointer to
  // the axe it reports for.
  MovingTrigger<af::SphereCollider>(root, kAxeLayer)->radius = v.trigger;
  root.AddComponent<UpgradeAxisTrigger>()->upgradeAxe = axe;
  // The links are created on top of each other at the axe's origin; chainLinks keeps their
  // transforms so that they can be spread along the chain later. They are drawn one order below
  // the axe head.
  for (int i = 0; i < v.links; ++i)
    axe->chainLinks.push_back(
        &ArtPicture(root, "Link", "world/chain_link.svg", 0.26f, kUpgradeOrder - 1)->transform());
  axe->iconSprite = ArtPicture(root, "Sprite", "world/axe.svg", v.size, kUpgradeOrder);
}

// Reuses the plain axe by its template name, so a change in BuildAxe also changes the ultimate.
// "UpgradeAxe" must be registered by the time this runs, not when this template is registered. An
// axe that cannot be created is skipped, and the ring then holds fewer.
void BuildUltimateAxe(af::GameObject& root) {
  auto* u = root.AddComponent<Ultimate_axe>();
  for (int i = 0; i < Values().ultimateAxe.axes; ++i)
    if (af::GameObject* go = af::Instantiate("UpgradeAxe", &root.transform()))
      if (auto* axe = go->GetComponent<UpgradeAxe>()) {
        // Overrides the spin for the ultimate's axes only; a plain axe keeps the component's own
        // value.
        axe->spin = 1080.0f;
        u->_upgradeAxes.push_back(axe);
      }
}

void BuildKnife(af::GameObject& root, bool fromRight) {
  root.AddComponent<Ultimate_DaggerKnife>();
  auto* box = MovingTrigger<af::BoxCollider>(root, kKnifeLayer);
  const float len = Values().knife.length;
  // The box is thinner than it is long: a 0.9 knife gets 0.9 by 0.27. It belongs to the root,
  // which is not turned, so both directions share the same box and only the picture flips.
  box->size = af::Vec3(len, len * 0.3f, 1.0f);
  af::SpriteRenderer* sr = ArtPicture(root, "Sprite", "world/dagger.svg", len, kUpgradeOrder + 2);
  // The knives fly point first across the screen.
  if (fromRight) sr->transform().SetLocalEulerAngles(af::Vec3(0.0f, 0.0f, 180.0f));
  sr->color = {1.0f, 0.93f, 0.7f, 1.0f};
}

// Both kinds share this code; the ultimate differs in its flag and its size, and the collider and
// bar scale along. At 0.95 the sphere's radius is 0.399 and the bar sits 0.589 above the centre;
// at 1.6 they are 0.672 and 0.992.
void BuildPig(af::GameObject& root, bool ultimate) {
  const PigLook& v = Values().pig;
  const float size = ultimate ? v.ultimateSize : v.size;
  root.layer = kPigLayer;
  auto* pig = root.AddComponent<Pig>();
  pig->isUltimate = ultimate;
  pig->_rb = root.AddComponent<af::Rigidbody>();
  // The pig is pushed about by physics but must not roll, which keeps its picture upright.
  pig->_rb->SetFreezeRotation(true);
  pig->_rb->SetDrag(0.5f);
  root.AddComponent<af::SphereCollider>()->radius = size * 0.42f;
  pig->sprite = ArtPicture(root, "Sprite", "world/piggy_bank.svg", size, kPigOrder);
  pig->flash = root.AddComponent<EnemyFlash>();
  // The flash works on the body's picture, so that has to exist before this line.
  pig->flash->sprites = {pig->sprite};
  pig->_HP_Bar = BuildHpBar(root, af::Vec3(0.0f, size * 0.62f, 0.0f), af::Vec2(size * 0.9f, 0.1f),
                            af::Color{1.0f, 0.55f, 0.7f, 1.0f}, kPigOrder + 2);
  pig->_HP_Bar->keepLookingUp = true;
}

void BuildPigCoin(af::GameObject& root) {
  // Coins share the layer of broken gold. SetAxeKnifeAndPigLayers makes pigs ignore that layer, so
  // a coin appearing inside a pig is not thrown out by its collider. At the default size of 0.3
  // the coin's radius is 0.12.
  root.layer = RockGold::kBrokenLayer;
  auto* coin = root.AddComponent<PigCoin>();
  coin->rb = root.AddComponent<af::Rigidbody>();
  coin->rb->SetFreezeRotation(true);
  root.AddComponent<af::SphereCollider>()->radius = Values().pig.coinSize * 0.4f;
  ArtPicture(root, "Sprite", "ui/coin.svg", Values().pig.coinSize, kBulletOrder + 2);
}

void BuildUIPig(af::GameObject& root) {
  auto& r = af::RectTransform::Of(root);
  r.anchorMin = r.anchorMax = {1.0f, 1.0f};
  r.pivot = {1.0f, 1.0f};
  // The root is exactly as wide as the slide distance. Moving the body by kSlide therefore takes
  // it fully out of the root's rectangle.
  r.sizeDelta = {UI_Pig::kSlide, 116.0f};
  auto* pig = root.AddComponent<UI_Pig>();
  af::Scene& s = root.scene();
  af::GameObject* body = s.CreateGameObject("Body", &root);
  pig->_bodyRT = &af::RectTransform::Of(*body);
  pig->_bodyRT->Stretch();
  // Starts one full width to the right of its place; an x of 0 brings the widget into view. The
  // root stays put, so it can be laid out in the column while the body slides.
  pig->_bodyRT->anchoredPosition = {UI_Pig::kSlide, 0.0f};
  auto* back = body->AddComponent<af::Image>();
  back->sprite = af::Art::LoadSprite("ui/panel.svg", 100.0f, 0.5f);
  back->color = {1.0f, 0.75f, 0.85f, 0.92f};
  back->raycastTarget = false;
  af::GameObject* icon = s.CreateGameObject("Icon", body);
  auto& ir = af::RectTransform::Of(*icon);
  ir.anchorMin = ir.anchorMax = {0.0f, 0.5f};
  ir.anchoredPosition = {62.0f, 0.0f};
  ir.sizeDelta = {96.0f, 96.0f};
  pig->_IconImage = icon->AddComponent<af::Image>();
  pig->_IconImage->preserveAspect = true;
  pig->_IconImage->raycastTarget = false;
  af::GameObject* text = s.CreateGameObject("Coins", body);
  auto& tr = af::RectTransform::Of(*text);
  tr.anchorMin = tr.anchorMax = {0.0f, 0.5f};
  // With centred pivots the icon spans 14 to 110 units from the left edge and the text starts at
  // 200 - 85 = 115, so the two do not overlap.
  tr.anchoredPosition = {200.0f, 0.0f};
  tr.sizeDelta = {170.0f, 100.0f};
  pig->_coinText = text->AddComponent<af::Text>();
  pig->_coinText->fontSize = 64.0f;
  pig->_coinText->bold = true;
  pig->_coinText->color = {1.0f, 0.93f, 0.45f, 1.0f};
  pig->_coinText->alignment = af::TextAnchor::MiddleLeft;
  pig->_coinText->raycastTarget = false;
}

// The thrown and launched upgrades: over rocks, walls and enemies, under the character's
// bullets.
constexpr int kDrillOrder = 26;
// The builders also use the orders next to these: the saw's trail takes 32 and the explosion's
// sparks 46. Keep those gaps free when adding an order.
constexpr int kSawOrder = 33;
constexpr int kThrownOrder = 35;
constexpr int kExplosionOrder = 45;

// A sprite of the upgrade's level-1 skin on a child of `parent`.
af::SpriteRenderer* SkinPicture(af::GameObject& parent, const char* name, const char* kind,
                                float worldSize, int order) {
  af::GameObject* go = parent.scene().CreateGameObject(name, &parent);
  auto* sr = go->AddComponent<af::SpriteRenderer>();
  // Skin levels count from 0 here, so index 0 is level 1.
  sr->sprite = UpgradeSkin(kind, 0, worldSize);
  sr->sortingOrder = order;
  return sr;
}

// Called with 0.45 for the plain grenade and 0.65 for the ultimate, which gives collider radii of
// 0.162 and 0.234. The sphere is smaller than the picture's half width, so the grenade settles
// visibly against a surface.
void BuildGrenade(af::GameObject& root, float worldSize) {
  root.layer = kGrenadeLayer;
  auto* g = root.AddComponent<Grenade>();
  g->rb = root.AddComponent<af::Rigidbody>();
  // Continuous detection keeps a small, fast body from passing through a thin collider between two
  // physics steps.
  g->rb->SetContinuous(true);
  g->rb->SetAngularDrag(1.0f);
  auto* body = root.AddComponent<af::SphereCollider>();
  body->radius = worldSize * 0.36f;
  body->material.bounciness = 0.45f;
  body->material.friction = 0.4f;
  g->worldSize = worldSize;
  g->sprite = SkinPicture(root, "Sprite", "granade", worldSize, kThrownOrder);
  g->layerMask = UpgradeTargetMask();
}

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
  d->sprite = SkinPicture(root, "Sprite", "dynamite", worldSize, kThrownOrder);
  d->layerMask = UpgradeTargetMask();
}

void BuildSaw(af::GameObject& root, float startSpeed) {
  af::Scene& s = root.scene();
  root.layer = kSawLayer;
  auto* saw = root.AddComponent<Saw>();
  saw->_rb = root.AddComponent<af::Rigidbody>();
  saw->_rb->SetUseGravity(false);
  saw->_rb->SetFreezeRotation(true);
  saw->_rb->SetContinuous(true);
  auto* body = root.AddComponent<af::SphereCollider>();
  // The size comes from the Saw component's own worldSize, so the component must be added before
  // anything here is measured.
  body->radius = saw->worldSize * 0.38f;
  body->material.bounciness = 1.0f;
  body->material.friction = 0.0f;
  // The combine modes make the saw's values win whatever it touches: the larger bounciness is at
  // least 1 and the smaller friction is 0. With averaging, a dull surface would take speed from
  // the saw at each bounce.
  body->material.bounceCombine = af::PhysicMaterialCombine::Maximum;
  body->material.frictionCombine = af::PhysicMaterialCombine::Minimum;
  saw->startSpeed = startSpeed;
  saw->_spriteRenderer = SkinPicture(root, "Sprite", "saw", saw->worldSize, kSawOrder);
  auto* trail = root.AddComponent<af::TrailRenderer>();
  trail->time = 0.15f;
  trail->startWidth = saw->worldSize * 0.7f;
  trail->endWidth = 0.0f;
  trail->startColor = {0.85f, 0.9f, 0.95f, 0.45f};
  // Same colour as the start with zero alpha, so the trail fades out without changing its tint.
  trail->endColor = {0.85f, 0.9f, 0.95f, 0.0f};
  trail->sortingOrder = kSawOrder - 1;
  saw->trailRenderer = trail;
  // The cutting edge reaches a little past the body, so a bounce is also a cut.
  af::GameObject* edge = s.CreateGameObject("Trigger", &root);
  edge->layer = kSawTriggerLayer;
  auto* sphere = edge->AddComponent<af::SphereCollider>();
  // 0.46 against the body's 0.38: the edge reaches 0.08 of the saw's size beyond it. Keep it
  // larger than the body, or a solid surface would stop the saw before the trigger overlaps it.
  sphere->radius = saw->worldSize * 0.46f;
  sphere->isTrigger = true;
  edge->AddComponent<SawTrigger>()->_Saw = saw;
}

void BuildDrill(af::GameObject& root) {
  af::Scene& s = root.scene();
  root.layer = kDrillLayer;
  auto* d = root.AddComponent<Drill>();
  d->rb = root.AddComponent<af::Rigidbody>();
  // The drill starts held in place. The gravity scale below only matters once the body is made
  // non-kinematic.
  d->rb->SetKinematic(true);
  d->rb->SetFreezeRotation(true);
  d->rb->SetGravityScale(0.6f);
  const float w = d->worldSize;
  d->_boxCollider = root.AddComponent<af::BoxCollider>();
  d->_boxCollider->size = af::Vec3(w * 0.5f, w * 0.85f, 1.0f);
  d->_boxCollider->material.friction = 0.2f;
  d->DrillCoreSpriteRenderer = SkinPicture(root, "Core", "drill", w, kDrillOrder);
  // The bit's tip: the grinding box hangs below it. Only its place and width are used.
  af::GameObject* tip = s.CreateGameObject("Grinder", &root);
  // The body's box ends 0.425 w below the centre, so the tip at 0.42 w lies right at its lower
  // edge. It is also wider, 0.6 w against 0.5 w.
  tip->transform().localPosition = af::Vec3(0.0f, -w * 0.42f, 0.0f);
  d->boxCollider = tip->AddComponent<af::BoxCollider>();
  d->boxCollider->size = af::Vec3(w * 0.6f, 0.1f, 1.0f);
  d->boxCollider->isTrigger = true;
  d->boxCollider->SetEnabled(false);
  af::GameObject* point = s.CreateGameObject("DamagePoint", &root);
  // Lies 0.125 w below the lower edge of the body's box, in what the drill is about to enter and
  // not inside the drill.
  point->transform().localPosition = af::Vec3(0.0f, -w * 0.55f, 0.0f);
  d->DamagePoint = &point->transform();
  d->audioSource = root.AddComponent<af::AudioSource>();
  // The drill and DrillAudio share one audio source, so it has to be added first.
  root.AddComponent<DrillAudio>()->audioSource = d->audioSource;
  d->layerMask = UpgradeTargetMask();
}

void BuildExplosion(af::GameObject& root) {
  auto* fx = root.AddComponent<UpgradeExplosion>();
  af::GameObject* ring = root.scene().CreateGameObject("Ring", &root);
  fx->ring = ring->AddComponent<af::SpriteRenderer>();
  fx->ring->sprite = af::Art::LoadSprite("upgrades/blast.svg", 256.0f, 0.5f);
  fx->ring->sortingOrder = kExplosionOrder;
  // 256 pixels of art at 256 pixels per unit are 1 world unit, the size noted here for scaling the
  // ring to a blast. Change the two together.
  fx->ringWorldSize = 1.0f;
  auto* ps = root.AddComponent<af::ParticleSystem>();
  ps->main.duration = 0.3f;
  ps->main.loop = false;
  // Nothing is emitted until the system is played.
  ps->main.playOnAwake = false;
  ps->main.startLifetime = {0.25f, 0.5f};
  ps->main.startSpeed = {2.0f, 5.0f};
  ps->main.startSize = {0.1f, 0.22f};
  ps->main.startColor = {1.0f, 0.78f, 0.24f, 1.0f};
  ps->main.gravityModifier = 0.3f;
  ps->main.maxParticles = 32;
  ps->emission.rateOverTime = 0.0f;
  // A single burst with no steady emission. The 20 sparks fit under the limit of 32, and with
  // lifetimes up to 0.5 s they outlast the 0.3 s duration.
  ps->emission.burstCount = 20;
  ps->shape.radius = 0.2f;
  ps->colorOverLifetimeEnd = {0.9f, 0.3f, 0.15f, 0.0f};
  ps->sortingOrder = kExplosionOrder + 1;
  fx->sparks = ps;
}

}  // namespace

// Only the launched upgrades' layers are set here; axes, knives and pigs need a separate call to
// SetAxeKnifeAndPigLayers. The order of the registrations does not matter, since names are looked
// up on instantiation.
void RegisterUpgradeTemplates() {
  SetLaunchedUpgradeLayers();
  af::RegisterTemplate("Grenade", [](af::GameObject& r) { BuildGrenade(r, 0.45f); });
  af::RegisterTemplate("Ultimate_Grenade", [](af::GameObject& r) { BuildGrenade(r, 0.65f); });
  af::RegisterTemplate("Dynamite", [](af::GameObject& r) { BuildDynamite(r, 0.55f); });
  af::RegisterTemplate("Ultimate_Dynamite", [](af::GameObject& r) { BuildDynamite(r, 0.7f); });
  af::RegisterTemplate("Saw", [](af::GameObject& r) { BuildSaw(r, 5.0f); });
  // Builds the same object as "Saw", start speed included; a difference between the two has to be
  // applied after instantiation.
  af::RegisterTemplate("Ultimate_Saw", [](af::GameObject& r) { BuildSaw(r, 5.0f); });
  af::RegisterTemplate("SawController", [](af::GameObject& r) { r.AddComponent<SawController>(); });
  af::RegisterTemplate("Drill", BuildDrill);
  af::RegisterTemplate("FX_Explosion", BuildExplosion);
  af::RegisterTemplate("DaggerController", [](af::GameObject& root) {
    root.AddComponent<DaggerController>()->speed = Values().dagger.ringSpeed;
  });
  af::RegisterTemplate("Dagger", BuildDagger);
  af::RegisterTemplate("Ultimate_Dagger",
                       [](af::GameObject& root) { root.AddComponent<Ultimate_Dagger>(); });
  af::RegisterTemplate("Ultimate_DaggerKnifeRight", [](af::GameObject& r) { BuildKnife(r, true); });
  af::RegisterTemplate("Ultimate_DaggerKnifeLeft", [](af::GameObject& r) { BuildKnife(r, false); });
  af::RegisterTemplate("UpgradeAxeAxis", [](af::GameObject& root) {
    auto* axis = root.AddComponent<UpgradeAxeAxis>();
    axis->startSpeed = Values().axe.startSpeed;
    axis->radius = Values().axe.radius;
  });
  af::RegisterTemplate("UpgradeAxe", BuildAxe);
  af::RegisterTemplate("Ultimate_axe", BuildUltimateAxe);
  af::RegisterTemplate("UI_Pig", BuildUIPig);
  af::RegisterTemplate("Pig", [](af::GameObject& r) { BuildPig(r, false); });
  af::RegisterTemplate("Ultimate_Pig", [](af::GameObject& r) { BuildPig(r, true); });
  af::RegisterTemplate("PigCoin", BuildPigCoin);
}

// Only switches layer pairs off, so a repeated call changes nothing, and a pair not named here
// keeps its present setting.
void SetAxeKnifeAndPigLayers() {
  using af::Physics;
  // Knives meet enemies and nothing else. The loop also covers the knives' own layer, so they fly
  // through one another.
  for (int other = 0; other < Physics::kLayerCount; ++other)
    if (other != kEnemyLayer) Physics::IgnoreLayerCollision(kKnifeLayer, other);
  // The axes' own layer is in the list, so neighbours on a ring do not trigger each other. Enemies
  // and pigs are left out of it, which leaves those pairs as they were.
  for (int other : {0, RockGold::kBrokenLayer, kCharacterLayer, kBulletLayer, kBulletBodyLayer,
                    kEnemyBulletLayer, kAxeLayer, kKnifeLayer})
    Physics::IgnoreLayerCollision(kAxeLayer, other);
  // Enemies and the character walk through a pig instead of pushing it. Knives are missing from
  // this list because the first loop has already dealt with them.
  for (int other :
       {RockGold::kBrokenLayer, kCharacterLayer, kBulletBodyLayer, kEnemyLayer, kEnemyBulletLayer})
    Physics::IgnoreLayerCollision(kPigLayer, other);
}

// Each call adds another column, so call it once per canvas. Its place and row height come from
// the same values file as the world objects.
void BuildPigColumn(af::GameObject& canvas) {
  af::GameObject* column = canvas.scene().CreateGameObject("UI_Pigs", &canvas);
  Values().pigColumn.ApplyTo(af::RectTransform::Of(*column));
  column->AddComponent<UI_Pigs>()->rowHeight = Values().pigRow;
}
