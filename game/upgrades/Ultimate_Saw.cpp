/*
 * Launches a pair of saws, lets them cut for a set time and then removes them. Fire creates the
 * carrier object and Start launches Run. Run keeps references to the saws in `saws` so it can call
 * Remove on them at the end.
 */
#include "game/upgrades/Ultimate_Saw.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/time/Clock.h"
#include "game/content/PM.h"
#include "game/upgrades/Saw.h"
#include "game/upgrades/UpgradeHits.h"
#include "game/upgrades/UpgradeTargets.h"

Ultimate_Saw* Ultimate_Saw::Fire() {
  af::GameObject* go = NewUpgradeObject("Ultimate_Saw");
  return go ? go->AddComponent<Ultimate_Saw>() : nullptr;
}

void Ultimate_Saw::Start() {
  StartRoutine(Run());
}

af::Routine Ultimate_Saw::Run() {
  const PM* pm = PM::Instance();
  for (bool left : {true, false}) {
    if (pm && pm->Data && !pm->Data->ultimateSawPrefab().empty())
      if (af::GameObject* go = af::Instantiate(pm->Data->ultimateSawPrefab().name, nullptr,
                                               UpgradeHits::CharacterPosition()))
        if (auto* saw = go->GetComponent<Saw>()) {
          saw->Init(kLevel, left, true);
          saws.emplace_back(saw);
        }
    co_await af::WaitSeconds(SawController::kInterval);
  }
  // This clock starts after the wait that follows the second saw, so the launch gaps come on top
  // of kDuration.
  float t = 0.0f;
  while (t < kDuration && !UpgradeHits::LevelEnded()) {
    co_await af::NextFrame();
    t += af::Time::deltaTime();
  }
  // A saw may be gone by now, so each reference is tested first.
  for (auto& s : saws)
    if (s) s->Remove();
  af::Destroy(&gameObject());
}
