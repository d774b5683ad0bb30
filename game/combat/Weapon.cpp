/*
 * Turns a shot request into one SpawnMultipleBullet call. Each gun's Make builds a Fire with its
 * pellets, angles, card bonus and sound; ShootWith then adds the slot's damage and double shot
 * chance, while ShootUltimateWith uses the gun's own fields. A slot's gun therefore needs Init
 * first, and the ultimate's gun SetUltimateInfo.
 */
#include "game/combat/Weapon.h"

#include "game/combat/BulletManager.h"
#include "game/combat/UI_Weapon.h"
#include "game/common/Tools.h"
#include "game/content/ItemData.h"
#include "game/content/WeaponInfo.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {
const DataManagement::LevelStatsData& Stats() {
  return DataManager<PDM>::Data().levelStatsData;
}
}  // namespace

void Weapon::ShootWith(const Fire& f) {
  BulletManager* bm = BulletManager::Instance();
  if (!bm || !ui_weapon) return;
  // The bonuses add up before multiplying: damage 10 with 0.2 general and 0.3 from the card gives
  // 15, not 15.6.
  const float g = Stats().damage;
  const float forceBack =
      ui_weapon->weaponData.weaponInfo ? ui_weapon->weaponData.weaponInfo->forceBackValue() : 0.0f;
  bm->SpawnMultipleBullet(bulletPrefab, false, ui_weapon->damage * (1.0f + g + f.cardDamage),
                          f.pellets, f.angle, f.randomAngle, ui_weapon->doubleShotChance, forceBack,
                          f.sound,
                          ui_weapon->itemData ? ui_weapon->itemData->itemID : ItemID::none);
}

// Passes a double shot chance of 0 and does not read ui_weapon, which the ultimate's gun is not
// given.
void Weapon::ShootUltimateWith(const Fire& f) {
  BulletManager* bm = BulletManager::Instance();
  if (!bm) return;
  const float g = Stats().damage;
  bm->SpawnMultipleBullet(bulletPrefab, true, damage * (1.0f + g + f.cardDamage), f.pellets,
                          f.angle, f.randomAngle, 0.0f,
                          weaponInfo ? weaponInfo->forceBackValue() : 0.0f, f.sound, ultimateItem);
}

// Built anew for each shot, so a change in the level's stats counts from the next one.
Weapon::Fire Weapon_Glock::Make() const {
  return {1, 0.0f, 5.0f, Stats().glockDamage, AudioType::glock};
}
void Weapon_Glock::Shoot() {
  ShootWith(Make());
}
void Weapon_Glock::ShootUltimate() {
  ShootUltimateWith(Make());
}

Weapon::Fire Weapon_Machingun::Make() const {
  return {1, 0.0f, 10.0f, Stats().machinegunDamage, AudioType::glock};
}
void Weapon_Machingun::Shoot() {
  ShootWith(Make());
}
void Weapon_Machingun::ShootUltimate() {
  ShootUltimateWith(Make());
}

Weapon::Fire Weapon_Shotgun::Make(bool perk) const {
  // With the card, 5 pellets become 7 and 4 become 6 (5.6 rounded); the ultimate passes false and
  // keeps the plain count.
  const int pellets =
      perk && Stats().shotgun_double_pellet
          ? Tools::RoundToInt(static_cast<float>(bulletCountPerOneShot) * kPelletPerkFactor)
          : bulletCountPerOneShot;
  return {pellets, angle, 0.0f, Stats().shotgunDamage, AudioType::shotgun};
}
void Weapon_Shotgun::Shoot() {
  ShootWith(Make(true));
}
void Weapon_Shotgun::ShootUltimate() {
  ShootUltimateWith(Make(false));
}

Weapon::Fire Weapon_Uzi::Make() const {
  return {1, 0.0f, 15.0f, Stats().uziDamage, AudioType::uzi};
}
void Weapon_Uzi::Shoot() {
  ShootWith(Make());
}
void Weapon_Uzi::ShootUltimate() {
  ShootUltimateWith(Make());
}

// There is no card bonus here: only the general damage bonus raises the bolt's damage.
Weapon::Fire Weapon_Crossbow::Make() const {
  return {1, 0.0f, 0.0f, 0.0f, AudioType::crossbow};
}
void Weapon_Crossbow::Shoot() {
  ShootWith(Make());
}
void Weapon_Crossbow::ShootUltimate() {
  ShootUltimateWith(Make());
}
