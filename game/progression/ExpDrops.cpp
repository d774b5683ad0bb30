#include "game/progression/ExpDrops.h"

#include "engine/core/Log.h"

namespace ExpDrops {

void FromEnemy(af::Vec3 position, float amount) {
  af::log::Debug("Experience {} from an enemy at ({}, {}); no experience stars yet", amount,
                 position.x, position.y);
}

void FromEgg(af::Vec3 position, float amount) {
  af::log::Debug("Experience {} from an egg at ({}, {}); no experience stars yet", amount,
                 position.x, position.y);
}

}  // namespace ExpDrops
