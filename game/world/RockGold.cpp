/*
 * Turns a broken ore rock into a flying pickup. Death replaces the plain rock's version: it adds a
 * body, throws the rock upwards, announces the cost as in flight and starts Flight. Flight waits,
 * steers the rock to its counter on the screen, and calls EarnResources on arrival. The mesh stays
 * on the rock the whole way and is given back at the end. Gold goes to the coin manager,
 * experience through the shared counters.
 */
#include "game/world/RockGold.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Clock.h"
#include "engine/time/Progress.h"
#include "engine/ui/WorldPoint.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/world/OreCounters.h"
#include "game/world/RockMeshController.h"

#include "game/currencies/UI_CoinManager.h"

namespace {

bool LevelWon() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->victory;
}

// The counter the ore flies to; null when the scene has none.
af::Transform* TargetFor(OreType ore, const OreCounters* counters) {
  if (ore == OreType::gold) {
    UI_CoinManager* coins = UI_CoinManager::Instance();
    return coins ? coins->Point : nullptr;
  }
  return counters && counters->expPoint ? counters->expPoint() : nullptr;
}

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

}  // namespace

void RockGold::Init() {
  InitMesh(RockMeshType::rockGold);
}

void RockGold::Death() {
  if (_isDead) return;
  // Set at once, because the object stays alive through the flight and must not break twice.
  _isDead = true;
  gameObject().layer = kBrokenLayer;
  if (oreType == OreType::exp) AudioManager::PlayClip(AudioType::glassCrash);

  rb = gameObject().AddComponent<af::Rigidbody>();
  rb->SetFreezeRotation(true);
  // The two angles are drawn separately, so the sideways part lies within -0.5 to 0.5 and the
  // upward part is at least 0.86 before normalizing: the rock goes mostly up.
  const float a = af::Random::Range(60.0f, 120.0f) * kDegToRad;
  const float b = af::Random::Range(60.0f, 120.0f) * kDegToRad;
  const float r = af::Random::Range(0.0f, 0.5f);
  const af::Vec3 d = glm::normalize(af::Vec3(std::cos(a), std::sin(b), 0.0f));
  // The random share gives a speed from 3 to 4.5.
  rb->SetVelocity(d * 3.0f * (1.0f + r));

  if (!LevelWon()) {
    if (oreType == OreType::gold) {
      // Counts the coins as on their way; EarnCoins follows when the rock arrives.
      if (UI_CoinManager* coins = UI_CoinManager::Instance()) coins->AddCoinsAir(cost);
      if (counters && counters->coinsToPigs) counters->coinsToPigs(cost);
    } else if (counters && counters->addExpAir) {
      counters->addExpAir(static_cast<float>(cost));
    }
  }

  StartRoutine(Flight());
}

af::Routine RockGold::Flight() {
  co_await af::WaitSeconds(1.0f + af::Random::Range(0.0f, 0.3f));
  // Kinematic from here on, so gravity does not pull against the positions set below.
  if (rb) rb->SetKinematic(true);

  af::Transform* target = TargetFor(oreType, counters);
  // Held as a checked reference because the counter may be destroyed during the flight. With no
  // counter at all the rock is removed after the wait without paying.
  af::Ref<af::GameObject> targetObject(target ? &target->gameObject() : nullptr);
  if (targetObject) {
    // The trip's time grows with its length: 12 units take 12 * 0.1 / 6 = 0.2 s.
    const af::Vec3 start = transform().position();
    // The counters live on the screen canvas: fly to where the camera shows them.
    af::Progress p{glm::distance(start, af::WorldPositionOf(*target, start.z)) * 0.1f / 6.0f};
    for (;;) {
      // Unscaled time keeps the ore flying when game time is slowed or paused.
      p.Step(af::Time::unscaledDeltaTime());
      if (!targetObject) break;  // the counter went away: nothing to fly to
      // Worked out anew each frame, since the camera may move while the counter stays fixed on the
      // screen.
      const af::Vec3 end = af::WorldPositionOf(targetObject->transform(), start.z);
      transform().SetPosition(start + (end - start) * p.t);
      // Tested after the move, so the rock is at the counter when the loop ends.
      if (p.done()) break;
      co_await af::NextFrame();
    }
    if (targetObject) {
      AudioManager::PlayClip(oreType == OreType::gold ? AudioType::coin : AudioType::pop);
      EarnResources();
    }
  }
  // Given back before the rock is destroyed, or the mesh would go with its parent.
  if (_rockMeshController) {
    _rockMeshController->Destroy();
    _rockMeshController = nullptr;
  }
  af::Destroy(&gameObject());
}

void RockGold::EarnResources() {
  if (resourceEarned || !gameObject().activeInHierarchy()) return;
  if (!LevelWon()) {
    if (oreType == OreType::gold) {
      if (UI_CoinManager* coins = UI_CoinManager::Instance()) coins->EarnCoins(cost);
    } else if (counters && counters->addExp) {
      counters->addExp(static_cast<float>(cost));
    }
  }
  // Set even when a won level pays nothing, so a later call does not try again.
  resourceEarned = true;
}
