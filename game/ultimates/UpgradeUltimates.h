#pragma once
// The ultimates of the upgrade kinds live with their upgrades; the ultimate panel fires them
// through this one function so that it needs none of their headers.
#include "game/content/ItemID.h"

#include <string>

// Starts the ultimate of an upgrade item (grenade, dynamite, saw, drill, dagger, pig, axe,
// bullet rain, magnet). False when the item has no upgrade ultimate.
bool FireUpgradeUltimate(ItemID id);

// The look of an ultimate whose effect shows little by itself: a flash at the character and
// its caption rising over it.
void AnnounceUltimate(const std::string& caption);
