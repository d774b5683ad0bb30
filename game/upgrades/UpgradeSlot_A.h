#pragma once
// Starts the grenade, dynamite, drill and saw upgrades packed beside a slot's weapon, when the
// slot starts firing; they stop with the slot's end.
class UI_Weapon;

void StartUpgradeWeaponsA(UI_Weapon& slot);

// Where drill i of n is released, across the view's middle: 0 alone, else -0.5 .. 0.5.
float DrillSpread(int i, int n);
