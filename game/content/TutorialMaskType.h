/*
 * Gives each mask a fixed 32-bit value and a text name, and offers both to generic code through
 * two overloaded functions. A new mask needs an enumerator, a table row and a higher count.
 */
#pragma once
// The spotlight masks of the menu tutorial, each shown once.
#include <cstdint>
#include <span>

#include "engine/content/Fields.h"

enum class TutorialMaskType : int32_t {
  chest = 0,
  weapons_Tab = 1,
  weapons_Buy = 2,
  open_weapon_info = 3,
  glock_click = 4,
  glock_upgrade = 5,
  weapon_choose_1 = 6,
  weapon_choose_2 = 7,
  weapon_choose_3 = 8,
  machinegun_1 = 9,
  machinegun_2 = 10,
  machinegun_3 = 11,
};
inline constexpr int kTutorialMaskTypeCount = 12;

inline constexpr af::content::EnumEntry<TutorialMaskType> kTutorialMaskTypeEntries[] = {
    {"chest", TutorialMaskType::chest},
    {"weapons_Tab", TutorialMaskType::weapons_Tab},
    {"weapons_Buy", TutorialMaskType::weapons_Buy},
    {"open_weapon_info", TutorialMaskType::open_weapon_info},
    {"glock_click", TutorialMaskType::glock_click},
    {"glock_upgrade", TutorialMaskType::glock_upgrade},
    {"weapon_choose_1", TutorialMaskType::weapon_choose_1},
    {"weapon_choose_2", TutorialMaskType::weapon_choose_2},
    {"weapon_choose_3", TutorialMaskType::weapon_choose_3},
    {"machinegun_1", TutorialMaskType::machinegun_1},
    {"machinegun_2", TutorialMaskType::machinegun_2},
    {"machinegun_3", TutorialMaskType::machinegun_3},
};
// Stops the build when a row is added or dropped without changing the count. It does not compare
// the rows with the enumerators.
static_assert(std::size(kTutorialMaskTypeEntries) == kTutorialMaskTypeCount);
// The argument's value is ignored; its type alone selects this overload, and with it the table.
constexpr std::span<const af::content::EnumEntry<TutorialMaskType>> EnumEntries(TutorialMaskType) {
  return kTutorialMaskTypeEntries;
}
constexpr const char* StoredTypeName(TutorialMaskType) {
  return "TutorialMaskType";
}
