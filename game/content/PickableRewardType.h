#pragma once
// What a chest gives when it opens.
#include <cstdint>
#include <span>

#include "engine/content/Fields.h"

enum class PickableRewardType : int32_t {
  none = 0,
  item = 1,
  space = 2,
  coins = 3,
  key = 4,
  gem = 5,   // 30 gems
  life = 6,  // shown only: there is no life counter
};
inline constexpr af::content::EnumEntry<PickableRewardType> kPickableRewardTypeEntries[] = {
    {"none", PickableRewardType::none},   {"item", PickableRewardType::item},
    {"space", PickableRewardType::space}, {"coins", PickableRewardType::coins},
    {"key", PickableRewardType::key},     {"gem", PickableRewardType::gem},
    {"life", PickableRewardType::life},
};
constexpr std::span<const af::content::EnumEntry<PickableRewardType>> EnumEntries(
    PickableRewardType) {
  return kPickableRewardTypeEntries;
}
