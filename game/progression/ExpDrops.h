#pragma once
// Where the level's experience comes from: dying enemies and hatching eggs call these. They
// hand the experience to the level's experience stars; without them in the scene they only log.
#include "engine/core/Math.h"

namespace ExpDrops {
// A killed enemy (boar, crab, snail, snake segment): `amount` of experience at `position`.
void FromEnemy(af::Vec3 position, float amount);
// A hatched enemy egg.
void FromEgg(af::Vec3 position, float amount);
}  // namespace ExpDrops
