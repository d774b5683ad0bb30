/*
 * Pairs each enumeration with a hand-written table of names and values, and with an EnumEntries
 * overload that returns the table as a span. A caller passes any value of the enum; only its type
 * counts, as it selects the overload. A new enumerator needs its own row in the table, because the
 * compiler accepts one without the other. The names are spelled exactly like the enumerators.
 */
#pragma once
// The small enumerations of the content records: item classes, perk kinds, level item kinds.
#include <cstdint>
#include <span>

#include "engine/content/Fields.h"

// Authored on every item; nothing reads it.
enum class ItemClass : int32_t {
  weapon_1 = 0,
  weapon_2 = 1,
  weapon_3 = 2,
  upgrade_1 = 10,
  upgrade_2 = 11,
  upgrade_3 = 12,
  upgrade_4 = 13,
};
// Rows cannot be indexed by the enum's value: upgrade_1 is row 3 but has the value 10, so a value
// has to be found by comparing entries.
inline constexpr af::content::EnumEntry<ItemClass> kItemClassEntries[] = {
    {"weapon_1", ItemClass::weapon_1},   {"weapon_2", ItemClass::weapon_2},
    {"weapon_3", ItemClass::weapon_3},   {"upgrade_1", ItemClass::upgrade_1},
    {"upgrade_2", ItemClass::upgrade_2}, {"upgrade_3", ItemClass::upgrade_3},
    {"upgrade_4", ItemClass::upgrade_4},
};
// The span points into a constant with static lifetime, so it stays valid after the call.
constexpr std::span<const af::content::EnumEntry<ItemClass>> EnumEntries(ItemClass) {
  return kItemClassEntries;
}

// What an item gains at an arsenal upgrade level.
enum class ItemPerkType : int32_t {
  none = 0,
  addMaxLevel = 1,
  spawn_level_2_chance = 2,
  spawn_level_3_chance = 3,
  add_damage = 4,
  add_clip_count = 5,
  add_cardInfo = 6,
  add_size = 7,
  add_reloadingSpeed = 8,
  add_speed = 9,
};
inline constexpr af::content::EnumEntry<ItemPerkType> kItemPerkTypeEntries[] = {
    {"none", ItemPerkType::none},
    {"addMaxLevel", ItemPerkType::addMaxLevel},
    {"spawn_level_2_chance", ItemPerkType::spawn_level_2_chance},
    {"spawn_level_3_chance", ItemPerkType::spawn_level_3_chance},
    {"add_damage", ItemPerkType::add_damage},
    {"add_clip_count", ItemPerkType::add_clip_count},
    {"add_cardInfo", ItemPerkType::add_cardInfo},
    {"add_size", ItemPerkType::add_size},
    {"add_reloadingSpeed", ItemPerkType::add_reloadingSpeed},
    {"add_speed", ItemPerkType::add_speed},
};
constexpr std::span<const af::content::EnumEntry<ItemPerkType>> EnumEntries(ItemPerkType) {
  return kItemPerkTypeEntries;
}

// The chests and enemies placed in a level's shaft.
enum class LevelItemType : int32_t {
  // Zero is a real item here, so a value-initialised LevelItemType is a pickable_chest, while a
  // value-initialised ItemPerkType is none.
  pickable_chest = 0,
  pickable_chest_secret = 1,
  pickable_chest_big = 2,
  enemy_egg = 3,
  enemy_snake = 4,
  enemy_boss = 5,
};
inline constexpr af::content::EnumEntry<LevelItemType> kLevelItemTypeEntries[] = {
    {"pickable_chest", LevelItemType::pickable_chest},
    {"pickable_chest_secret", LevelItemType::pickable_chest_secret},
    {"pickable_chest_big", LevelItemType::pickable_chest_big},
    {"enemy_egg", LevelItemType::enemy_egg},
    {"enemy_snake", LevelItemType::enemy_snake},
    {"enemy_boss", LevelItemType::enemy_boss},
};
constexpr std::span<const af::content::EnumEntry<LevelItemType>> EnumEntries(LevelItemType) {
  return kLevelItemTypeEntries;
}
