/*
 * Passes each drop on to the ExpManager singleton, which splits the amount among stars; when there
 * is no manager the amount goes to the log and is credited nowhere.
 */
#include "game/progression/ExpDrops.h"

#include "engine/core/Log.h"
#include "game/progression/ExpManager.h"

namespace ExpDrops {

void FromEnemy(af::Vec3 position, float amount) {
  if (ExpManager* em = ExpManager::Instance()) {
    em->SpawnExpFromEnemy(position, amount);
  } else {
    af::log::Debug("Experience {} from an enemy, but no experience in this scene", amount);
  }
}

void FromEgg(af::Vec3 position, float amount) {
  if (ExpManager* em = ExpManager::Instance()) {
    em->SpawnExpFromEgg(position, amount);
  } else {
    af::log::Debug("Experience {} from an egg, but no experience in this scene", amount);
  }
}

}  // namespace ExpDrops
