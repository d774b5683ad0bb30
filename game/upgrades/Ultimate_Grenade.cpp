/*
 * Throws a timed volley of grenades, then destroys its own object. Fire puts the component on a
 * new object and Start launches Run. Run then throws and waits in turn, and stops early once the
 * level has ended.
 */
#include "game/upgrades/Ultimate_Grenade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/time/Clock.h"
#include "game/content/PM.h"
#include "game/feedback/AudioManager.h"
#include "game/upgrades/Grenade.h"
#include "game/upgrades/UpgradeHits.h"
#include "game/upgrades/UpgradeTargets.h"

Ultimate_Grenade* Ultimate_Grenade::Fire() {
  af::GameObject* go = NewUpgradeObject("Ultimate_Grenade");
  return go ? go->AddComponent<Ultimate_Grenade>() : nullptr;
}

void Ultimate_Grenade::Start() {
  StartRoutine(Run());
}

af::Routine Ultimate_Grenade::Run() {
  const PM* pm = PM::Instance();
  for (int i = 0; i < kGrenades; ++i) {
    if (UpgradeHits::LevelEnded()) break;
    AudioManager::PlayClip(AudioType::whoosh, 1.0f);
    if (pm && pm->Data && !pm->Data->ultimate_granade().empty())
      if (af::GameObject* go =
              af::Instantiate(pm->Data->ultimate_granade().name, nullptr, ThrowPoint()))
        if (auto* g = go->GetComponent<Grenade>()) {
          // Aim and throw point are read anew for each grenade, so the volley follows the aim as
          // it moves.
          const af::Vec3 aim = AimDirection();
          g->Throw(af::Vec3(2.0f * aim.x, 2.0f * aim.y, 0.0f), kLevel, true);
        }
    // Time is summed in whole frames: with frames of 0.1 s the wait is 0.2 s, not 0.15.
    float waited = 0.0f;
    while (waited < kInterval) {
      co_await af::NextFrame();
      waited += af::Time::deltaTime();
    }
  }
  af::Destroy(&gameObject());
}
