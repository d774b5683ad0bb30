#pragma once
// The four wall paths that crabs and snakes walk, by number as saved and authored.
enum class EnemyPathType { none = 0, crabLeft = 1, crabRight = 2, snakeLeft = 3, snakeRight = 4 };
