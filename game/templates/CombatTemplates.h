#pragma once
#include "game/common/PhysicsLayers.h"

// Object templates of the battle, registered by name with af::RegisterTemplate:
//   "Weapon_Glock", "Weapon_Machingun", "Weapon_Shotgun", "Weapon_Uzi", "Weapon_Crossbow"
//                         the guns (the weapons' `weapon`)
//   "BulletPistolBullet", "BulletMachinegun", "BulletUzi", "BulletShotgun", "BulletCrossbow"
//                         bullets on a swept mover with a damage trigger and a trail
//   "WeaponObject_<kind>" the weapon models in the character's hands (the weapons' `weaponObject`)
//   "UI_Weapon", "ClipPip", "UI_Upgrade"   a weapon slot of the strip, its pips and upgrade icons
//   "WeaponCircleObject_<kind>"            the fanned icons of the weapons to come
// Safe to call more than once.
void RegisterCombatTemplates();
// Which battle layers meet: bullets' bodies only the walls, their damage triggers no bullets,
// the character, nor broken gold. Set on the physics world of the current runtime.
void SetCombatLayers();

// Draw orders: the character over the rocks, bullets over the character.
inline constexpr int kCharacterOrder = 30;
inline constexpr int kBulletOrder = 40;
