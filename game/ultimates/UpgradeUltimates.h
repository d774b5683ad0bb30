#pragma once
// The ultimates of the upgrade kinds live with their upgrades; the ultimate panel fires them
// through this one function so that it needs none of their headers.
#include "game/content/ItemID.h"

// Starts the ultimate of an upgrade item (grenade, dynamite, saw, drill, dagger, pig, axe).
// False when the item has no upgrade ultimate.
bool FireUpgradeUltimate(ItemID id);
