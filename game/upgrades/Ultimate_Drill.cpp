/*
 * Spawns a row of ultimate drills, keeps them going for a fixed time and then removes them
 * together with itself. Fire only creates the carrier object; its Start runs the whole sequence as
 * one routine.
 */
#include "game/upgrades/Ultimate_Drill.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "game/content/PM.h"
#include "game/upgrades/Drill.h"
#include "game/upgrades/UpgradeHits.h"
#include "game/upgrades/UpgradeTargets.h"

float Ultimate_Drill::StartPosX(int i) {
  // Drill 3 gets 5 * 0.75 - 2.5 = 1.25; the cap holds any index above 4 at 2.5.
  return 5.0f * std::min(1.0f, 0.25f * static_cast<float>(i)) - 2.5f;
}

Ultimate_Drill* Ultimate_Drill::Fire() {
  af::GameObject* go = NewUpgradeObject("Ultimate_Drill");
  return go ? go->AddComponent<Ultimate_Drill>() : nullptr;
}

void Ultimate_Drill::Start() {
  StartRoutine(Run());
}

af::Routine Ultimate_Drill::Run() {
  const PM* pm = PM::Instance();
  for (int i = 0; i < kDrills; ++i)
    if (pm && pm->Data && !pm->Data->drillPrefab().empty())
      if (af::GameObject* go =
              af::Instantiate(pm->Data->drillPrefab().name, nullptr, af::Vec3(-10.0f, 0.0f, 0.0f)))
        if (auto* d = go->GetComponent<Drill>()) {
          d->Init(kLevel, 0.2f * static_cast<float>(i), StartPosX(i), true);
          // Multiplied after Init so that the enlargement applies on top of any size set there.
          go->transform().localScale *= kScale;
          drills.emplace_back(d);
        }
  float t = 0.0f;
  while (t < kDuration && !UpgradeHits::LevelEnded()) {
    co_await af::NextFrame();
    t += af::Time::deltaTime();
  }
  // A drill may be gone before its time, so each reference is tested.
  for (auto& d : drills)
    if (d) d->Remove();
  af::Destroy(&gameObject());
}
