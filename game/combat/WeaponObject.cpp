#include "game/combat/WeaponObject.h"

#include <algorithm>

#include "engine/render/Art.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/ContentSprites.h"
#include "game/content/ItemData.h"

void WeaponObject::Init(const ItemData& itemData, int level) {
  if (!weaponSprite || itemData.iconSprites.empty()) return;
  // The icons are drawn 256 px for one cell; in the hand they are about 0.75 units.
  weaponSprite->sprite = ContentSprite(itemData.iconSprites, level, 256.0f / 0.75f);
}

void WeaponObject::SwitchFire(bool on) {
  // The firing look tints the weapon hot; the materials of the catalog name the two looks.
  if (weaponSprite) weaponSprite->color = on ? af::Color{1.0f, 0.62f, 0.4f, 1.0f} : af::Color{};
}
