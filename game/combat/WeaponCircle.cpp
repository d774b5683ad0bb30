/*
 * Rebuilds the fan from scratch on each UpdateInfo: the old icons are destroyed, one is made per
 * slot after currentWeaponNum, and then all are turned to their angles. The turning waits until
 * the icons are counted, since the step depends on the count and slots without an icon are
 * skipped.
 */
#include "game/combat/WeaponCircle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Art.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/UI_Weapon.h"
#include "game/combat/UI_Weapons.h"
#include "game/content/ContentSprites.h"
#include "game/content/ItemData.h"

void WeaponCircleObject::Init(af::SpritePtr sprite, int layer) {
  if (!spriteRenderer) return;
  spriteRenderer->sprite = std::move(sprite);
  // Later weapons get a larger layer and are drawn behind nearer ones. It subtracts from the
  // present order, so call it once per icon.
  spriteRenderer->sortingOrder -= layer;
}

void WeaponCircle::UpdateInfo() {
  transform().localScale = af::Vec3(1.33f);
  const auto children = gameObject().children();
  // Destroyed at once, so the old icons are gone before new ones join and iconCount reads the
  // children.
  for (af::GameObject* c : children) af::DestroyImmediate(c);
  const UI_Weapons* strip = UI_Weapons::Instance();
  if (!strip) return;
  std::vector<WeaponCircleObject*> icons;
  for (size_t i = static_cast<size_t>(strip->currentWeaponNum) + 1; i < strip->weapons.size();
       ++i) {
    const UI_Weapon* slot = strip->weapons[i];
    if (!slot->itemData || slot->itemData->WeaponCircleObject.empty()) continue;
    af::GameObject* go = af::Instantiate(slot->itemData->WeaponCircleObject.name, &transform());
    auto* icon = go ? go->GetComponent<WeaponCircleObject>() : nullptr;
    if (!icon) continue;
    // Instantiate places in the world: the fan turns about the character, not the origin.
    go->transform().localPosition = af::Vec3(0.0f);
    if (icon->spriteRenderer)
      icon->spriteRenderer->transform().localPosition = af::Vec3(0.0f, radius, 0.0f);
    const auto& list = slot->itemData->iconSprites;
    // Weapon levels start at 1, the sprite list at 0.
    icon->Init(ContentSprite(list, slot->weaponData.level - 1, 256.0f / iconSize),
               static_cast<int>(icons.size()));
    icons.push_back(icon);
  }
  const int n = static_cast<int>(icons.size());
  // Up to six icons stand 14 degrees apart, centred on 110: three get 96, 110 and 124. Beyond six
  // the step grows as well, so nine stand 21 apart.
  const float s = n <= 6 ? 14.0f : 14.0f * static_cast<float>(n) / 6.0f;
  for (int i = 0; i < n; ++i) {
    const float angle = 110.0f + i * s - s * (n - 1) * 0.5f;
    icons[i]->transform().SetLocalEulerAngles(af::Vec3(0.0f, 0.0f, angle));
    // Each icon stands upright on its spoke, to be read at a glance.
    if (icons[i]->spriteRenderer)
      icons[i]->spriteRenderer->transform().SetLocalEulerAngles(af::Vec3(0.0f, 0.0f, -angle));
  }
  transform().localScale = af::Vec3(1.2f);
}

int WeaponCircle::iconCount() const {
  return transform().childCount();
}
