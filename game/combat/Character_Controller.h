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
  // A push that replaces the body's velocity (a boar's shot, the boss's punch), with the
  // muzzle flash of a shot.
  void Shoot(af::Vec3 forcebackDirection);
  // A gun's kick of `strength` units per second. The chain takes what runs along it; the
  // sideways part swings the character, reversed from where the aim point lies off the
  // anchor's line as the hook sees it. Shooting at the rock under the anchor from a swung-out
  // position therefore does not push the character further out, and kicks add to the swing
  // instead of replacing it, so gravity brings it back between shots.
  void Recoil(float strength);
  void ChangeWeapon(const WeaponData& weaponData, const ItemData& itemData);
  void SetWeaponFire(bool on);
  void Death();

 private:
  void ShowHP(bool animated);
};
