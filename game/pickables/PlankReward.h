#pragma once
// What the chest chained to a plank gives, drawn when the plank breaks.
#include "game/pickables/PickableReward.h"

// A space item (level 2 from an even plank, level 3 from an odd one) while the backpack can
// still grow, else an item of the offer pool at item level 2.
PickableReward PlankChestReward(int saveNum);
