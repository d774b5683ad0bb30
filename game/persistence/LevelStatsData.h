/*
 * Holds a level's bonuses as plain numbers and flags, and shows them by name to a visitor. PDM
 * replaces the whole struct when a level is cleared, and passes a visitor through Fields() to
 * bring loaded values into range. A member left out of Fields() would still be reset and compared,
 * but no visitor would see it.
 */
#pragma once
// The bonuses of the level in progress, from perk cards and the upgrades' permanent perks.
// Every member starts at 0 (or false) with each new level.

namespace DataManagement {

struct LevelStatsData {
  static constexpr const char* kStoredTypeName = "DataManagement.LevelStatsData";
  float damage = 0.0f;
  float doubleShootChance = 0.0f;
  float clipTime = 0.0f;
  float grenadeSize = 0.0f;
  float grenadeDamage = 0.0f;
  float dynamiteDamage = 0.0f;
  float sawDamage = 0.0f;
  float sawSpeed = 0.0f;
  float daggerDamage = 0.0f;
  float drillSize = 0.0f;
  float drillDamage = 0.0f;
  float axeRadius = 0.0f;
  float axeSpeed = 0.0f;
  float axeDamage = 0.0f;
  // The int members are counts, which PDM's range check keeps at 0 or above; the float members may
  // go negative there.
  int glockClipCount = 0;
  float glockDamage = 0.0f;
  float glockClipTime = 0.0f;
  int machinegunClipCount = 0;
  float machinegunDamage = 0.0f;
  float machinegunClipTime = 0.0f;
  int shotgunClipCount = 0;
  float shotgunDamage = 0.0f;
  float shotgunClipTime = 0.0f;
  // Flags have no range to check, so PDM's visitor leaves the bool members as they are.
  bool glock_throws_double_grenade = false;
  bool shotgun_double_pellet = false;
  bool machinegun_enemy_damage = false;
  bool uzi_chest_damage = false;
  float uziDamage = 0.0f;
  int uziClipCount = 0;
  float bonusAxeDamage = 0.0f;
  float bonusAxeSize = 0.0f;
  float bonusGrenadeDamage = 0.0f;
  float bonusGrenadeSize = 0.0f;
  float bonusDrillDamage = 0.0f;
  float bonusDrillSize = 0.0f;
  float bonusPigReward = 0.0f;
  float bonusDynamiteDamage = 0.0f;
  float bonusSawDamage = 0.0f;
  float bonusSawSpeed = 0.0f;
  float bonusDaggerDamage = 0.0f;

  // Compares member by member with exact float equality, so a NaN in one member makes a struct
  // unequal even to itself.
  bool operator==(const LevelStatsData&) const = default;

  // Members are passed by reference, so a visitor can change them in place. Each keeps its own
  // type, so V must accept float, int and bool; it can choose its handling at compile time, as
  // PDM's range check does.
  template <class V>
  void Fields(V& v) {
    // Each name repeats its member's identifier, and a visitor has nothing else to tell two floats
    // apart, so rename both together.
    v("damage", damage);
    v("doubleShootChance", doubleShootChance);
    v("clipTime", clipTime);
    v("grenadeSize", grenadeSize);
    v("grenadeDamage", grenadeDamage);
    v("dynamiteDamage", dynamiteDamage);
    v("sawDamage", sawDamage);
    v("sawSpeed", sawSpeed);
    v("daggerDamage", daggerDamage);
    v("drillSize", drillSize);
    v("drillDamage", drillDamage);
    v("axeRadius", axeRadius);
    v("axeSpeed", axeSpeed);
    v("axeDamage", axeDamage);
    v("glockClipCount", glockClipCount);
    v("glockDamage", glockDamage);
    v("glockClipTime", glockClipTime);
    v("machinegunClipCount", machinegunClipCount);
    v("machinegunDamage", machinegunDamage);
    v("machinegunClipTime", machinegunClipTime);
    v("shotgunClipCount", shotgunClipCount);
    v("shotgunDamage", shotgunDamage);
    v("shotgunClipTime", shotgunClipTime);
    v("glock_throws_double_grenade", glock_throws_double_grenade);
    v("shotgun_double_pellet", shotgun_double_pellet);
    v("machinegun_enemy_damage", machinegun_enemy_damage);
    v("uzi_chest_damage", uzi_chest_damage);
    v("uziDamage", uziDamage);
    v("uziClipCount", uziClipCount);
    v("bonusAxeDamage", bonusAxeDamage);
    v("bonusAxeSize", bonusAxeSize);
    v("bonusGrenadeDamage", bonusGrenadeDamage);
    v("bonusGrenadeSize", bonusGrenadeSize);
    v("bonusDrillDamage", bonusDrillDamage);
    v("bonusDrillSize", bonusDrillSize);
    v("bonusPigReward", bonusPigReward);
    v("bonusDynamiteDamage", bonusDynamiteDamage);
    v("bonusSawDamage", bonusSawDamage);
    v("bonusSawSpeed", bonusSawSpeed);
    v("bonusDaggerDamage", bonusDaggerDamage);
  }
};

}  // namespace DataManagement
