#pragma once
// A weapon model in the character's hand: the weapon's picture, where its bullets leave, its
// muzzle flash and the aim marker.
#include "engine/core/Component.h"

namespace af {
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace af
class ItemData;

class WeaponObject : public af::Component {
 public:
  af::Transform* ShootingPoint = nullptr;
  af::ParticleSystem* FX_Gunfire = nullptr;
  af::SpriteRenderer* weaponSprite = nullptr;
  af::SpriteRenderer* aim_sprite = nullptr;
  af::Transform* SpriteAxis = nullptr;

  void Init(const ItemData& itemData, int level);
  void SwitchFire(bool on);
};
