#pragma once
// The report's `menu` section: the screen on show, the level overview's world and chests, the
// arsenal's entries, the loadout and the settings. Empty outside the main menu, except for the
// settings screen, which the level has too.
#include <nlohmann/json.hpp>

nlohmann::ordered_json MenuReport();
