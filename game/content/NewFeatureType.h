/*
 * Numbers the kinds of announcement and pairs each with its text name, which EnumEntries returns
 * for the enum type of its argument; a new kind needs a row in the table too.
 */
#pragma once
// Kinds of new-feature announcement.
#include <cstdint>
#include <span>

#include "engine/content/Fields.h"

enum class NewFeatureType : int32_t {
  none = 0,
  card = 1,
  item = 2,
  tab = 3,
  perk = 4,
};
inline constexpr af::content::EnumEntry<NewFeatureType> kNewFeatureTypeEntries[] = {
    {"none", NewFeatureType::none}, {"card", NewFeatureType::card}, {"item", NewFeatureType::item},
    {"tab", NewFeatureType::tab},   {"perk", NewFeatureType::perk},
};
constexpr std::span<const af::content::EnumEntry<NewFeatureType>> EnumEntries(NewFeatureType) {
  return kNewFeatureTypeEntries;
}
