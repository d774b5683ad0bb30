/*
 * Breaks loose the ore nearest to the character on a fixed beat: Run asks NearestOre for a lump at
 * each interval and hits it for all the health it has left.
 */
#include "game/ultimates/Ultimate_Magnet.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"
#include "game/feedback/AudioManager.h"
#include "game/ultimates/UpgradeUltimates.h"
#include "game/upgrades/UpgradeHits.h"
#include "game/upgrades/UpgradeTargets.h"
#include "game/world/LevelController.h"
#include "game/world/RockGold.h"

Ultimate_Magnet* Ultimate_Magnet::Fire() {
  af::GameObject* go = NewUpgradeObject("Ultimate_Magnet");
  return go ? go->AddComponent<Ultimate_Magnet>() : nullptr;
}

void Ultimate_Magnet::Start() {
  StartRoutine(Run());
}

RockGold* Ultimate_Magnet::NearestOre() {
  const LevelController* level = LevelController::Instance();
  if (!level) return nullptr;
  const af::Vec3 at = UpgradeHits::CharacterPosition();
  RockGold* best = nullptr;
  // Starting at the reach makes one comparison do both jobs: ore farther than 4.5 is never taken,
  // and each find narrows the search.
  float bestDistance = kReach;
  for (const auto& r : level->rocks) {
    auto* ore = dynamic_cast<RockGold*>(r.get());
    if (!ore || ore->isDead() || !ore->gameObject().activeInHierarchy()) continue;
    const af::Vec3 p = ore->transform().position();
    const float d = glm::length(af::Vec3(p.x - at.x, p.y - at.y, 0.0f));
    if (d <= bestDistance) {
      bestDistance = d;
      best = ore;
    }
  }
  return best;
}

af::Routine Ultimate_Magnet::Run() {
  AnnounceUltimate("MAGNET!");
  float t = 0.0f, next = 0.0f;
  while (t < kDuration && !UpgradeHits::LevelEnded()) {
    while (next <= t) {
      // Moved on before the search, so a search that finds no ore uses up its beat and the loop
      // cannot spin on it.
      next += kInterval;
      RockGold* ore = NearestOre();
      if (!ore) break;
      // Its whole strength at once: the lump comes loose however hard it is.
      UpgradeHits::Hit(ItemID::magnet, *ore, ore->currentHP(), ore->transform().position(), false);
      if (ore->isDead()) {
        ++pulled;
        // The value passed with the clip steps through 1.05, 1.10, 1.15, 1.20, 1.25 and 1.0, then
        // starts over.
        AudioManager::PlayClip(AudioType::pop, 1.0f + 0.05f * static_cast<float>(pulled % 6));
      }
    }
    co_await af::NextFrame();
    t += af::Time::deltaTime();
  }
  af::Destroy(&gameObject());
}
