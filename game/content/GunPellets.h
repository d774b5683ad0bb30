#pragma once
// How many bullets a gun fires at once: the battle builds its guns with it and the backpack's
// and the arsenal's cards show the damage per shot from it.
#include <string_view>

inline constexpr int kShotgunPellets = 5;

// Bullets per shot of the gun a weapon names (its `weapon` template): 1 for an unknown one.
inline int PelletsPerShot(std::string_view gunTemplate) {
  return gunTemplate == "Weapon_Shotgun" ? kShotgunPellets : 1;
}
