#pragma once
// The report's `stats` section: the numbers of the end screens' stats panel (the level's
// damage per weapon and per upgrade, rocks, coins, gems, cards, battle time) and whether the
// panel is open. Empty outside the level.
#include <nlohmann/json.hpp>

nlohmann::ordered_json StatsReport();
