#pragma once
// A gun: turns one shot request of its slot into bullets through the bullet manager.
#include <string>

#include "engine/core/Component.h"
#include "game/content/AudioInfo.h"
#include "game/content/ItemID.h"

class UI_Weapon;
class WeaponInfo;

class Weapon : public af::Component {
 public:
  int bulletCountPerOneShot = 1;
  UI_Weapon* ui_weapon = nullptr;
  const WeaponInfo* weaponInfo = nullptr;  // the weapon ultimate's gun only
  float damage = 0.0f;                     // the weapon ultimate's gun only
  ItemID ultimateItem = ItemID::none;      // the weapon ultimate's gun only: whose it is
  std::string bulletPrefab;

  virtual void Shoot() {}
  virtual void ShootUltimate() {}
  virtual void SetUltimateInfo() {}
  void SetUltimateInfo(float ultimateDamage, const WeaponInfo* info, ItemID item) {
    damage = ultimateDamage;
    weaponInfo = info;
    ultimateItem = item;
  }
  void Init(UI_Weapon* slot) { ui_weapon = slot; }

 protected:
  // The gun's pellets, spread and deviation, sound and card bonus.
  struct Fire {
    int pellets = 1;
    float angle = 0.0f;
    float randomAngle = 0.0f;
    float cardDamage = 0.0f;
    AudioType sound = AudioType::glock;
  };
  void ShootWith(const Fire& f);
  void ShootUltimateWith(const Fire& f);
};

class Weapon_Glock : public Weapon {
 public:
  void Shoot() override;
  void ShootUltimate() override;

 private:
  Fire Make() const;
};

class Weapon_Machingun : public Weapon {
 public:
  void Shoot() override;
  void ShootUltimate() override;

 private:
  Fire Make() const;
};

class Weapon_Shotgun : public Weapon {
 public:
  // Pellets per shot with the shotgun's pellet card.
  static constexpr float kPelletPerkFactor = 1.4f;
  float angle = 40.0f;  // spread of the pellets, degrees
  void Shoot() override;
  void ShootUltimate() override;

 private:
  Fire Make(bool perk) const;
};

class Weapon_Uzi : public Weapon {
 public:
  void Shoot() override;
  void ShootUltimate() override;

 private:
  Fire Make() const;
};

// One heavy bolt straight along the aim: no spread, no deviation, it pierces by its pool.
class Weapon_Crossbow : public Weapon {
 public:
  void Shoot() override;
  void ShootUltimate() override;

 private:
  Fire Make() const;
};
