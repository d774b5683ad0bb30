#pragma once
// How hits are shown and what rock-style meshes play; which pool a mesh belongs to.

// How a damage number is shown.
enum class DamageType {
  usual = 0,
  critical = 1,
  fromEnemy = 2,
  blocked = 3,
  subDamage = 4,
  miss = 5
};

// Which flash a hit plays on a rock-style mesh.
enum class DamageAnimType { permanentDamage = 0, longDamage = 1 };

// Which pool a mesh belongs to (only rock and rockGold are pooled).
enum class RockMeshType { rock = 0, rockGold = 1, egg = 2, pig = 3, enemy = 4, snail = 5 };

// What a gold-style rock pays.
enum class OreType { gold = 0, exp = 1 };
