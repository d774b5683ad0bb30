/*
 * Sends enemies in along one plank. The routine sleeps until the battle runs and the plank has
 * risen to the manager's lower bound, releases at most one boar, then keeps adding snails from
 * alternating sides until the level ends. It holds a reference to the plank across its waits, so
 * the plank must outlive it.
 */
#include "game/enemies/PlankEnemies.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/content/LevelInfo.h"
#include "game/content/PM.h"
#include "game/enemies/EnemyBoar.h"
#include "game/enemies/EnemyHits.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemySnail.h"
#include "game/world/LevelController.h"
#include "game/world/Plank.h"

af::Routine ReleasePlankEnemies(Plank& plank) {
  EnemyManager* enemies = EnemyManager::Instance();
  co_await af::WaitWhile([&plank, enemies] {
    return !EnemyHits::BattleRunning() ||
           (enemies && plank.transform().position().y < enemies->BottomY());
  });
  bool right = af::Random::Range(0.0f, 1.0f) < 0.5f;
  LevelController* level = LevelController::Instance();
  const PM* pm = PM::Instance();
  if (!level || !pm || !pm->Data) co_return;
  // Measured once, so the boar and the snails share this height, while health is looked up from
  // the plank's height at each release.
  const float y = plank.transform().position().y + 0.361f;
  const LevelInfo* info = level->levelInfo;
  // A plank with saveNum 0 gets no boar, even on a level that has them.
  if (info && info->plankBoars && plank.saveNum > 0) {
    const bool fromLeft = af::Random::Range(0.0f, 1.0f) < 0.5f;
    const float r = af::Random::Range(1.5f, 2.25f);
    af::GameObject* go =
        af::Instantiate(pm->Data->enemyBoar().name, enemies ? &enemies->transform() : nullptr,
                        af::Vec3(fromLeft ? -3.3f : 3.3f, y, 0.0f));
    if (auto* boar = go ? go->GetComponent<EnemyBoar>() : nullptr) {
      // The target has the opposite sign to the entry side: a boar entering at -3.3 is given a
      // value from 1.5 to 2.25.
      boar->Init(!fromLeft, fromLeft ? r : -r, &plank,
                 level->GetBoarHP(plank.transform().position().y), plank.saveNum);
      plank.boarReleased = true;
    }
  }
  const std::string snail = level->GetEnemySnailPrefab().name;
  while (!EnemyHits::LevelEnded()) {
    const float r = af::Random::Range(0.5f, 2.25f);
    af::GameObject* go = af::Instantiate(snail, enemies ? &enemies->transform() : nullptr,
                                         af::Vec3(right ? 3.3f : -3.3f, y, 0.0f));
    // Coming from the right means walking left, so right is passed as the snail's left flag.
    // Unlike the boar's, its spot is on the side it enters from: in at 3.3, stopping between 0.5
    // and 2.25.
    if (auto* s = go ? go->GetComponent<EnemySnail>() : nullptr)
      s->Init(right, right ? r : -r, &plank, level->GetSnailHP(plank.transform().position().y),
              0.0f, plank.saveNum);
    right = !right;
    // Raised before the test, so the first two snails are each followed by 0.5 to 0.8 seconds, and
    // the third and later ones by 5 to 6.
    plank.snailsReleased += 1;
    if (plank.snailsReleased < 3)
      co_await af::WaitSeconds(0.5f + af::Random::Range(0.0f, 0.3f));
    else
      co_await af::WaitSeconds(5.0f + af::Random::Range(0.0f, 1.0f));
  }
}
