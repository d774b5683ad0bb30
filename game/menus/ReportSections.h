#pragma once
// Sections of the run's report that the scripted player reads too: what the backpack holds
// and how much rock the battle broke, read the same way for both.
#include <nlohmann/json_fwd.hpp>

struct LevelSummary;

// Grid size, open cells, placed items (id, level, anchor), offers, reroll cost, weapon order
// and whether a battle can start; empty outside the level.
nlohmann::ordered_json BackpackReport();
// Rocks the battle has broken so far, given the level as it stands.
int RocksBroken(const LevelSummary& level);
