#pragma once
// The physics layers of the battle, in one table: which layers meet is set where each
// subsystem's objects are assembled, but every subsystem needs the numbers of the others.
// Layer 0 is the shaft's walls.

// The world.
inline constexpr int kRockLayer = 6;
// The character and its bullets.
inline constexpr int kCharacterLayer = 8;
inline constexpr int kBulletLayer = 9;       // a bullet's damage trigger: meets units
inline constexpr int kBulletBodyLayer = 10;  // its body: meets the walls only
// Enemies and their projectiles.
inline constexpr int kEnemyLayer = 11;
inline constexpr int kEnemyBulletLayer = 12;
// Upgrades on chains and piggy banks.
inline constexpr int kAxeLayer = 20;    // axes' triggers: rocks, enemies, chests, piggy banks
inline constexpr int kKnifeLayer = 21;  // the dagger ultimate's knives: enemies only
inline constexpr int kPigLayer = 22;    // piggy banks: lie on the rock, meet bullets and axes
// Thrown and launched upgrades.
inline constexpr int kGrenadeLayer = 24;
inline constexpr int kSawLayer = 25;         // the saw's bouncing body
inline constexpr int kSawTriggerLayer = 26;  // its cutting trigger
inline constexpr int kDrillLayer = 27;
inline constexpr int kDynamiteFlyingLayer = 28;
inline constexpr int kDynamiteStuckLayer = 29;  // where bullets and blasts find a stuck stick
