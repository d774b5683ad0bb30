/*
 * Throws sticks of dynamite one by one in a turning fan, then destroys the object that ran the
 * sequence. The sticks have no parent, so they carry on after it is gone.
 */
#include "game/upgrades/Ultimate_Dynamite.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/content/PM.h"
#include "game/feedback/AudioManager.h"
#include "game/upgrades/Dynamite.h"
#include "game/upgrades/UpgradeHits.h"
#include "game/upgrades/UpgradeTargets.h"

Ultimate_Dynamite* Ultimate_Dynamite::Fire() {
  af::GameObject* go = NewUpgradeObject("Ultimate_Dynamite");
  return go ? go->AddComponent<Ultimate_Dynamite>() : nullptr;
}

af::Vec3 Ultimate_Dynamite::GetClockDirection(float angle) {
  // Sine and cosine are swapped against the usual order so that 0 points up and angles run
  // clockwise: 90 gives (1, 0).
  const float r = glm::radians(angle);
  return af::Vec3(std::sin(r), std::cos(r), 0.0f);
}

void Ultimate_Dynamite::Start() {
  StartRoutine(Run());
}

af::Routine Ultimate_Dynamite::Run() {
  const PM* pm = PM::Instance();
  for (int i = 0; i < kSticks; ++i) {
    AudioManager::PlayClip(AudioType::dynamite_whoosh, 1.0f);
    if (pm && pm->Data && !pm->Data->ultimate_dynamite().empty())
      if (af::GameObject* go =
              af::Instantiate(pm->Data->ultimate_dynamite().name, nullptr, ThrowPoint()))
        if (auto* d = go->GetComponent<Dynamite>())
          d->Throw(GetClockDirection(30.0f * static_cast<float>(i)), kLevel);
    // Each stick leaves 0.1 s after the last, turned 30 degrees further.
    co_await af::WaitSeconds(0.1f);
  }
  af::Destroy(&gameObject());
}
