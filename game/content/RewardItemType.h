#pragma once
// What one entry of the reward menu pays out.
#include <cstdint>
#include <span>

#include "engine/content/Fields.h"

enum class RewardItemType : int32_t {
  none = 0,
  gem = 1,
  weapon = 2,  // any item, weapon or upgrade
  key = 3,
  redGem = 4,
};
inline constexpr af::content::EnumEntry<RewardItemType> kRewardItemTypeEntries[] = {
    {"none", RewardItemType::none},     {"gem", RewardItemType::gem},
    {"weapon", RewardItemType::weapon}, {"key", RewardItemType::key},
    {"redGem", RewardItemType::redGem},
};
constexpr std::span<const af::content::EnumEntry<RewardItemType>> EnumEntries(RewardItemType) {
  return kRewardItemTypeEntries;
}
constexpr const char* StoredTypeName(RewardItemType) {
  return "RewardItemType";
}
