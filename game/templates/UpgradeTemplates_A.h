#pragma once
// Object templates of the thrown and launched upgrades, registered by name:
//   "Grenade", "Ultimate_Grenade"     a grenade on a bouncing body (the catalog's granade and
//                                     ultimate_granade)
//   "Dynamite", "Ultimate_Dynamite"   a flying stick with its sticking trigger
//   "Saw", "Ultimate_Saw"             a bouncing blade with its cutting trigger and trail
//   "SawController"                   the slot's saw launcher
//   "Drill"                           a falling drill with its grinding box and loop
//   "FX_Explosion"                    the burst of a blast (the catalog's FX_explosion)
// Also sets which of their layers meet. Safe to call more than once.
void RegisterUpgradeTemplatesA();
