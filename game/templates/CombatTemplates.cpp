/*
 * Builds the battle's bullets, guns, weapon models and weapon slot, and decides which combat
 * layers may touch. Guns refer to bullets by template name, so the strings given to RegisterGun
 * must match the names registered for the bullets. Fixed names are registered directly, while
 * weapon models and fan icons take theirs from the current catalog, which has to be in place
 * first. SetCombatLayers complements BuildBullet: the two colliders of a bullet sit on different
 * layers, and the layer rules give them different jobs.
 */
#include "game/templates/CombatTemplates.h"

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SweptMover.h"
#include "engine/render/Art.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Bullet.h"
#include "game/combat/UI_Weapon.h"
#include "game/combat/Weapon.h"
#include "game/combat/WeaponCircle.h"
#include "game/combat/WeaponObject.h"
#include "game/content/ContentLibrary.h"
#include "game/content/GunPellets.h"
#include "game/content/ItemData.h"
#include "game/content/PM_Info.h"
#include "game/templates/WorldTemplates.h"
#include "game/upgrades/SlotUpgrades.h"
#include "game/world/RockGold.h"

namespace {

// The numbers that set one kind of bullet apart; BuildBullet turns them into components, so a new
// look needs no new builder.
struct BulletLook {
  const char* art;
  float length;  // world units of the picture
  float speed;
  af::Color trail;
  float trailWidth;
};

// A bullet has two colliders. The small one on the root, radius 0.04, travels with the swept mover
// on the body layer; the larger trigger on the "Damage" child, radius 0.07, sits on the bullet
// layer. Merging them would lose the separate rules in SetCombatLayers. B must offer the `mover`,
// `speed`, `axisTransform` and `trailRenderer` fields filled here.
template <class B>
void BuildBullet(af::GameObject& root, const BulletLook& look) {
  af::Scene& s = root.scene();
  root.layer = kBulletBodyLayer;
  auto* mover = root.AddComponent<af::SweptMover>();
  auto* body = root.AddComponent<af::SphereCollider>();
  body->radius = 0.04f;
  body->isTrigger = true;
  auto* bullet = root.AddComponent<B>();
  bullet->mover = mover;
  bullet->speed = look.speed;
  af::GameObject* axis = s.CreateGameObject("Axis", &root);
  auto* sr = axis->AddComponent<af::SpriteRenderer>();
  // 128 px over the wanted length gives the pixels per unit: a length of 0.36 gives about 356, so
  // a picture 128 px long spans 0.36 units.
  sr->sprite = af::Art::LoadSprite(look.art, 128.0f / look.length, 0.5f);
  sr->sortingOrder = kBulletOrder;
  bullet->axisTransform = &axis->transform();
  auto* trail = root.AddComponent<af::TrailRenderer>();
  trail->time = 0.08f;
  trail->startWidth = look.trailWidth;
  trail->endWidth = 0.0f;
  trail->startColor = look.trail;
  // The tail keeps the head's colour and drops only its alpha, so the trail fades without changing
  // hue.
  trail->endColor = {look.trail.r, look.trail.g, look.trail.b, 0.0f};
  // One step under the bullet, so the trail does not cover it.
  trail->sortingOrder = kBulletOrder - 1;
  bullet->trailRenderer = trail;
  af::GameObject* hit = s.CreateGameObject("Damage", &root);
  hit->layer = kBulletLayer;
  auto* sphere = hit->AddComponent<af::SphereCollider>();
  sphere->radius = 0.07f;
  sphere->isTrigger = true;
  // The trigger lives on a child, so it needs this link back to the bullet component on the root.
  hit->AddComponent<BulletDamageController>()->bullet = bullet;
}

// The lambda copies the `bullet` pointer, not its text, so the string must outlive the
// registration; the literals passed below do. `pellets` stays 1 unless the caller says otherwise.
template <class G>
void RegisterGun(const char* name, const char* bullet, int pellets = 1) {
  af::RegisterTemplate(name, [bullet, pellets](af::GameObject& root) {
    auto* gun = root.AddComponent<G>();
    gun->bulletPrefab = bullet;
    gun->bulletCountPerOneShot = pellets;
  });
}

// One builder serves all the weapon models. It leaves `weaponSprite` without a picture, so the art
// has to be assigned after the object is built.
void BuildWeaponObject(af::GameObject& root) {
  af::Scene& s = root.scene();
  auto* w = root.AddComponent<WeaponObject>();
  af::GameObject* axis = s.CreateGameObject("SpriteAxis", &root);
  // Pushes the picture out from the root's origin, so turning the root swings the weapon round
  // that point instead of spinning it on its own centre.
  axis->transform().localPosition = af::Vec3(0.32f, 0.0f, 0.0f);
  w->SpriteAxis = &axis->transform();
  af::GameObject* sprite = s.CreateGameObject("Sprite", axis);
  w->weaponSprite = sprite->AddComponent<af::SpriteRenderer>();
  w->weaponSprite->sortingOrder = kCharacterOrder + 3;
  af::GameObject* muzzle = s.CreateGameObject("ShootingPoint", &root);
  muzzle->transform().localPosition = af::Vec3(0.7f, 0.05f, 0.0f);
  w->ShootingPoint = &muzzle->transform();
  // The muzzle flash: a few sparks along the barrel on every shot.
  auto* flash = muzzle->AddComponent<af::ParticleSystem>();
  // With looping and play-on-awake off and a zero rate over time, the flash gives no sparks by
  // itself; a shot has to trigger them.
  flash->main.loop = false;
  flash->main.playOnAwake = false;
  flash->main.startLifetime = {0.06f, 0.12f};
  flash->main.startSpeed = {2.0f, 4.0f};
  flash->main.startSize = {0.08f, 0.16f};
  flash->main.startColor = af::Color{1.0f, 0.85f, 0.35f, 1.0f};
  flash->main.maxParticles = 24;
  flash->emission.rateOverTime = 0.0f;
  flash->shape.direction = 0.0f;
  flash->shape.spread = 40.0f;
  flash->sortingOrder = kCharacterOrder + 4;
  w->FX_Gunfire = flash;
  // A faint sight line along the barrel.
  af::GameObject* sight = s.CreateGameObject("Aim", &root);
  sight->transform().localPosition = af::Vec3(1.5f, 0.05f, 0.0f);
  // At 256 px per unit a 256 px picture is one unit wide, so this scale makes it 1.4 long. Centred
  // on x = 1.5 it runs from 0.8 to 2.2, starting just past the muzzle at 0.7.
  sight->transform().localScale = af::Vec3(1.4f, 0.03f, 1.0f);
  w->aim_sprite = sight->AddComponent<af::SpriteRenderer>();
  w->aim_sprite->sprite = af::Art::LoadSprite("backpack/cell_overlay.svg", 256.0f, 0.25f);
  w->aim_sprite->color = {1.0f, 0.95f, 0.8f, 0.35f};
  w->aim_sprite->sortingOrder = kCharacterOrder - 1;
  // The sight line starts switched off and has to be enabled to show.
  w->aim_sprite->SetEnabled(false);
}

// Both anchors sit on one point, so `size` is the real size and not an addition to the parent's. A
// null `art` leaves the sprite unset, as the slot's weapon icon does. Raycasts are off so the
// picture does not catch pointer input.
af::Image* UiImage(af::Scene& s, af::GameObject& parent, const char* name, af::Vec2 anchor,
                   af::Vec2 pos, af::Vec2 size, const char* art) {
  af::GameObject* go = s.CreateGameObject(name, &parent);
  auto& r = af::RectTransform::Of(*go);
  r.anchorMin = r.anchorMax = anchor;
  r.anchoredPosition = pos;
  r.sizeDelta = size;
  auto* img = go->AddComponent<af::Image>();
  if (art) img->sprite = af::Art::LoadSprite(art, 100.0f, 0.5f);
  img->preserveAspect = true;
  img->raycastTarget = false;
  return img;
}

// A group fades a whole subtree through one alpha. BuildSlot starts its groups at 0, so those
// parts exist but stay invisible until their alpha is raised.
af::CanvasGroup* Group(af::GameObject& go, float alpha) {
  auto* g = go.AddComponent<af::CanvasGroup>();
  g->alpha = alpha;
  g->blocksRaycasts = false;
  return g;
}

// Lays out a 250 by 250 slot. Everything visible hangs under the stretched "Axis", so moving or
// scaling that one transform animates the slot while the root keeps its place in the layout.
void BuildSlot(af::GameObject& root) {
  af::Scene& s = root.scene();
  auto* slot = root.AddComponent<UI_Weapon>();
  // The slot reaches the upgrade logic through these two hooks, which are set as soon as the
  // component exists.
  slot->startUpgrades = SlotUpgrades::Start;
  slot->checkAxes = SlotUpgrades::CheckAxe;
  slot->rt = &af::RectTransform::Of(root);
  slot->rt->anchorMin = slot->rt->anchorMax = {0.5f, 0.5f};
  slot->rt->sizeDelta = {250.0f, 250.0f};
  af::GameObject* axis = s.CreateGameObject("Axis", &root);
  af::RectTransform::Of(*axis).Stretch();
  slot->_AxisTransform = &axis->transform();

  slot->_IconBackgroundImage = UiImage(s, *axis, "IconBackground", {0.5f, 0.5f}, {0, 0}, {200, 200},
                                       "backpack/item_bg_weapon.svg");
  // Takes the colour from the component itself, so the slot starts in its inactive look.
  slot->_IconBackgroundImage->color = slot->deActivatedColor;
  af::GameObject* weapon = s.CreateGameObject("Weapon", axis);
  af::RectTransform::Of(*weapon).sizeDelta = {170, 170};
  slot->weapon_rt = &weapon->transform();
  slot->_WeaponCanvasGroup = Group(*weapon, 0.0f);
  slot->_IconImage = UiImage(s, *weapon, "Icon", {0.5f, 0.5f}, {0, 0}, {170, 170}, nullptr);

  af::GameObject* value = s.CreateGameObject("Value", axis);
  auto& vr = af::RectTransform::Of(*value);
  // Anchored to the middle of the right edge, so the gauge stays beside the icon when the slot
  // changes size.
  vr.anchorMin = vr.anchorMax = {1.0f, 0.5f};
  vr.anchoredPosition = {4, 0};
  vr.sizeDelta = {26, 190};
  slot->_ValueCanvasGroup = Group(*value, 0.0f);
  slot->_ValueBGImage = value->AddComponent<af::Image>();
  slot->_ValueBGImage->color = {0.1f, 0.08f, 0.12f, 0.8f};
  slot->_ValueBGImage->raycastTarget = false;
  // The background is disabled as well as sitting in a group with zero alpha, so raising the alpha
  // alone does not show it.
  slot->_ValueBGImage->SetEnabled(false);
  af::GameObject* fill = s.CreateGameObject("Fill", value);
  af::RectTransform::Of(*fill).Stretch();
  slot->_ValueImage = fill->AddComponent<af::Image>();
  slot->_ValueImage->color = {1.0f, 0.84f, 0.35f, 1.0f};
  // A filled image is cut by its fill amount, here from one vertical end, so the gauge can change
  // without resizing the rectangle.
  slot->_ValueImage->type = af::Image::Type::Filled;
  slot->_ValueImage->fillMethod = af::Image::FillMethod::Vertical;
  slot->_ValueImage->raycastTarget = false;

  // Makes a centred horizontal row on the slot's axis. `y` is the anchor height: 0 puts the row on
  // the lower edge, 1 on the upper. The layout group places children as they are added, so they
  // need no positions of their own.
  auto row = [&](const char* name, float y, float h) {
    af::GameObject* go = s.CreateGameObject(name, axis);
    auto& r = af::RectTransform::Of(*go);
    r.anchorMin = r.anchorMax = {0.5f, y};
    r.sizeDelta = {300, h};
    auto* layout = go->AddComponent<af::HorizontalLayoutGroup>();
    layout->spacing = 6;
    layout->childAlignment = af::TextAnchor::MiddleCenter;
    return go;
  };
  af::GameObject* clips = row("Clips", 0.0f, 34);
  slot->_ClipsTransform = &clips->transform();
  slot->_ClipsCanvasGroup = Group(*clips, 0.0f);
  af::GameObject* upgrades = row("Upgrades", 1.0f, 70);
  slot->_UpgradesTransform = &upgrades->transform();
  slot->_UpgradesCanvasGroup = Group(*upgrades, 0.0f);
}

}  // namespace

void SetCombatLayers() {
  using af::Physics;
  // The root body also ignores its own layer, so bullets fired together, such as shotgun pellets,
  // do not bump into each other.
  for (int other :
       {kRockLayer, RockGold::kBrokenLayer, kCharacterLayer, kBulletLayer, kBulletBodyLayer})
    Physics::IgnoreLayerCollision(kBulletBodyLayer, other);
  // Rocks are left out of this list, so the damage trigger can still meet them although the body
  // above passes through.
  for (int other : {kCharacterLayer, kBulletLayer, RockGold::kBrokenLayer})
    Physics::IgnoreLayerCollision(kBulletLayer, other);
  Physics::IgnoreLayerCollision(kCharacterLayer, RockGold::kBrokenLayer);
}

void RegisterCombatTemplates() {
  // The lambdas capture this by value, so they stay valid after the function returns.
  const af::Color gold{1.0f, 0.9f, 0.5f, 0.8f};
  af::RegisterTemplate("BulletPistolBullet", [=](af::GameObject& r) {
    BuildBullet<Bullet>(r, {"world/bullet.svg", 0.36f, 22.0f, gold, 0.07f});
  });
  af::RegisterTemplate("BulletShotgun", [=](af::GameObject& r) {
    BuildBullet<Bullet>(r, {"world/bullet.svg", 0.26f, 18.0f, gold, 0.05f});
  });
  af::RegisterTemplate("BulletMachinegun", [=](af::GameObject& r) {
    BuildBullet<BulletMachinegun>(
        r, {"world/bullet.svg", 0.4f, 26.0f, {1.0f, 0.7f, 0.4f, 0.8f}, 0.08f});
  });
  af::RegisterTemplate("BulletUzi", [=](af::GameObject& r) {
    BuildBullet<BulletUzi>(r, {"world/bullet.svg", 0.3f, 24.0f, gold, 0.05f});
  });
  af::RegisterTemplate("BulletCrossbow", [=](af::GameObject& r) {
    BuildBullet<Bullet>(r, {"world/bolt.svg", 0.6f, 28.0f, {0.85f, 0.95f, 1.0f, 0.7f}, 0.06f});
  });
  RegisterGun<Weapon_Glock>("Weapon_Glock", "BulletPistolBullet");
  RegisterGun<Weapon_Machingun>("Weapon_Machingun", "BulletMachinegun");
  RegisterGun<Weapon_Shotgun>("Weapon_Shotgun", "BulletShotgun", kShotgunPellets);
  RegisterGun<Weapon_Uzi>("Weapon_Uzi", "BulletUzi");
  RegisterGun<Weapon_Crossbow>("Weapon_Crossbow", "BulletCrossbow");
  af::RegisterTemplate("UI_Weapon", BuildSlot);
  af::RegisterTemplate("ClipPip", [](af::GameObject& root) {
    af::RectTransform::Of(root).sizeDelta = {26, 26};
    auto* img = root.AddComponent<af::Image>();
    img->sprite = af::Art::LoadSprite("backpack/cell_overlay.svg", 100.0f, 0.25f);
    img->raycastTarget = false;
  });
  af::RegisterTemplate("UI_Upgrade", [](af::GameObject& root) {
    af::RectTransform::Of(root).sizeDelta = {64, 64};
    auto* img = root.AddComponent<af::Image>();
    img->preserveAspect = true;
    img->raycastTarget = false;
  });

  // Sets, because several weapons may name the same model or icon and one registration is enough.
  std::set<std::string> models, circles;
  if (const PM_Info* c = ContentLibrary::Current().catalog())
    if (const ItemDataList* list = c->itemDataList().get())
      for (const auto& ref : list->itemDatas) {
        // Empty references and items that are not weapons add no names.
        if (!ref.get() || !ref->isWeapon) continue;
        // The model and the fan icon are checked separately: a weapon without weapon info or a
        // model can still add its icon.
        if (const WeaponInfo* w = ref->weaponInfo.get(); w && !w->weaponObject().empty())
          models.insert(w->weaponObject().name);
        if (!ref->WeaponCircleObject.empty()) circles.insert(ref->WeaponCircleObject.name);
      }
  for (const std::string& m : models) af::RegisterTemplate(m, BuildWeaponObject);
  for (const std::string& name : circles)
    af::RegisterTemplate(name, [](af::GameObject& root) {
      // Like the weapon model, the icon gets its renderer here but no picture.
      auto* icon = root.AddComponent<WeaponCircleObject>();
      // The icon sits out on the fan's radius; the root turns it round the character.
      af::GameObject* go = root.scene().CreateGameObject("Icon", &root);
      go->transform().localPosition = af::Vec3(0.0f, 0.75f, 0.0f);
      icon->spriteRenderer = go->AddComponent<af::SpriteRenderer>();
      // 28, under the sight line at 29 and the character at 30.
      icon->spriteRenderer->sortingOrder = kCharacterOrder - 2;
    });
}
