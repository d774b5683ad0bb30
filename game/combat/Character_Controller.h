#pragma once
// The player's character: hangs on its chain below the anchor, holds the weapon models,
// takes damage (shield first), heals, is pushed back by every shot, and dies.
#include "engine/core/Math.h"
#include "engine/core/Singleton.h"

namespace af {
class CapsuleCollider;
class HingeJoint;
class Image;
class ParticleSystem;
class Rigidbody;
class SpriteRenderer;
class Text;
class TextMesh;
class Transform;
}  // namespace af
class HP_Bar;
class ItemData;
class WeaponObject;
struct WeaponData;

class Character_Controller : public af::Singleton<Character_Controller> {
 public:
  float MaxHP = 100.0f;
  float currentHP = 100.0f;
  HP_Bar* _HP_Bar = nullptr;
  HP_Bar* _Shield_Bar = nullptr;
  af::Image* _HP_Bar_UI = nullptr;
  af::TextMesh* HP_Text = nullptr;
  af::Text* HP_Text_UI = nullptr;
  af::TextMesh* Shield_Text = nullptr;
  af::CapsuleCollider* _capsuleCollider = nullptr;
  af::HingeJoint* _hingeJoint = nullptr;
  af::Rigidbody* rb = nullptr;
  af::Transform* ShootingPoint = nullptr;
  af::Transform* ShootingPoint2 = nullptr;
  af::ParticleSystem* FX_Gunfire = nullptr;
  af::ParticleSystem* FX_Gunfire2 = nullptr;
  af::Transform* WeaponSpriteAxis = nullptr;
  af::Transform* WeaponSpriteAxis2 = nullptr;
  af::SpriteRenderer* aim_sprite = nullptr;
  af::Transform* WeaponAxis_R = nullptr;
  af::Transform* WeaponAxis_L = nullptr;
  float forebackValue = 3.0f;
  WeaponObject* weaponObject1 = nullptr;
  WeaponObject* weaponObject2 = nullptr;
  float _currentShieldHP = 0.0f;
  float _shieldMaxHP = 0.0f;
  bool isDead = false;
  bool inited = false;

  void Init();
  void UpdateHPText();
  void GetDamage(float amount);
  void Heal(float amount);
  void Lifesteal();
  void SetShieldHP(float HP);
  void Shoot(af::Vec3 forcebackDirection);
  void ChangeWeapon(const WeaponData& weaponData, const ItemData& itemData);
  void SetWeaponFire(bool on);
  void Death();

 private:
  void ShowHP(bool animated);
};
