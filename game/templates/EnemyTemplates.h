#pragma once
#include "game/common/PhysicsLayers.h"
// Object templates of the enemies, registered by name with af::RegisterTemplate:
//   "EnemySnail", "EnemyBoar"            the shooters a plank lets in
//   "SnailBullet", "BoarBullet"          their projectiles
//   "EnemyEgg", "EnemyCrab"              the egg of the level record and the crabs it hatches
//   "EnemySnake", "EnemySnakeHead", "EnemySnakeBody"   a snake and its parts
//   "EnemyBoss_Crab", "EnemyBoss_Golem"  the bosses of the themes
//   "BossKey", "DangerZone"              the dead boss's key and the boss warning
// Authored sizes, speeds and damage come from assets/scenes/enemies.json. Safe to call more
// than once.
void RegisterEnemyTemplates();
// Enemies meet the rocks and the player's bullets, not the character nor each other; their
// projectiles meet only the character and the walls.
void SetEnemyLayers();
