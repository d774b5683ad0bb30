#pragma once
// The loadout of a new player record: two weapons and four upgrades, in slot order.
#include "game/content/ItemID.h"

inline constexpr ItemID kFirstLoadout[] = {ItemID::glock, ItemID::shotgun, ItemID::saw,
                                           ItemID::axe,   ItemID::granade, ItemID::dagger};
