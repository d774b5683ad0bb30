/*
 * Ties each item to a fixed number and a text name that generic code can reach from the type
 * alone. The table pairs every enumerator with its spelling, and the two constexpr functions are
 * overloads picked by the enum type of their argument, whose value they ignore.
 */
#pragma once
// Identity of every backpack item: weapons from 1, upgrades from 101, space items from 1001
// (the two numbers of a space item's name are the sides of its footprint in cells).
#include <cstdint>
#include <span>

#include "engine/content/Fields.h"

enum class ItemID : int32_t {
  none = 0,
  glock = 1,
  shotgun = 2,
  machinegun = 3,
  uzi = 4,
  crossbow = 5,
  clip = 101,
  extraDamage = 102,
  extraShootingTime = 103,
  double_shot_chance = 104,
  granade = 105,
  axe = 106,
  drill = 107,
  bullet_rain = 108,
  pig = 109,
  shield = 110,
  lifesteal = 111,
  dagger = 112,
  dynamite = 113,
  magnet = 114,
  saw = 115,
  space_1_1 = 1001,
  space_2_1 = 1002,
  space_1_2 = 1003,
  space_3_1 = 1004,
  space_1_3 = 1005,
};

constexpr const char* StoredTypeName(ItemID) {
  return "ItemID";
}

// An enumerator added above without a row here would be absent from what EnumEntries returns. Each
// name repeats its enumerator's spelling exactly, granade included.
inline constexpr af::content::EnumEntry<ItemID> kItemIDEntries[] = {
    {"none", ItemID::none},
    {"glock", ItemID::glock},
    {"shotgun", ItemID::shotgun},
    {"machinegun", ItemID::machinegun},
    {"uzi", ItemID::uzi},
    {"crossbow", ItemID::crossbow},
    {"clip", ItemID::clip},
    {"extraDamage", ItemID::extraDamage},
    {"extraShootingTime", ItemID::extraShootingTime},
    {"double_shot_chance", ItemID::double_shot_chance},
    {"granade", ItemID::granade},
    {"axe", ItemID::axe},
    {"drill", ItemID::drill},
    {"bullet_rain", ItemID::bullet_rain},
    {"pig", ItemID::pig},
    {"shield", ItemID::shield},
    {"lifesteal", ItemID::lifesteal},
    {"dagger", ItemID::dagger},
    {"dynamite", ItemID::dynamite},
    {"magnet", ItemID::magnet},
    {"saw", ItemID::saw},
    {"space_1_1", ItemID::space_1_1},
    {"space_2_1", ItemID::space_2_1},
    {"space_1_2", ItemID::space_1_2},
    {"space_3_1", ItemID::space_3_1},
    {"space_1_3", ItemID::space_1_3},
};
// The span points at the table, which has static storage, so callers may keep it.
constexpr std::span<const af::content::EnumEntry<ItemID>> EnumEntries(ItemID) {
  return kItemIDEntries;
}
