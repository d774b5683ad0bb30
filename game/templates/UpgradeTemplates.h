#pragma once
#include "game/common/PhysicsLayers.h"
// Object templates of the upgrades and their ultimates, registered by name with
// af::RegisterTemplate:
//   "Grenade", "Ultimate_Grenade"     a grenade on a bouncing body (the catalog's granade and
//                                     ultimate_granade)
//   "Dynamite", "Ultimate_Dynamite"   a flying stick with its sticking trigger
//   "Saw", "Ultimate_Saw"             a bouncing blade with its cutting trigger and trail
//   "SawController"                   the slot's saw launcher
//   "Drill"                           a falling drill with its grinding box and loop
//   "FX_Explosion"                    the burst of a blast (the catalog's FX_explosion)
//   "DaggerController", "Dagger"      the ring of daggers and one dagger
//   "Ultimate_Dagger", "Ultimate_DaggerKnifeRight", "Ultimate_DaggerKnifeLeft"
//   "UpgradeAxeAxis", "UpgradeAxe"    the ring of axes and one axe on its chain
//   "Ultimate_axe"                    the wide ring of the axe ultimate
//   "UI_Pig", "Pig", "Ultimate_Pig", "PigCoin"
// Also sets which of the thrown and launched upgrades' layers meet. Safe to call more than once.
void RegisterUpgradeTemplates();
// Which layers the axes, the knives and the piggy banks meet. Set on the current physics world.
void SetAxeKnifeAndPigLayers();

namespace af {
class GameObject;
}
// The column of piggy-bank widgets on the battle screen, under `canvas`.
void BuildPigColumn(af::GameObject& canvas);
