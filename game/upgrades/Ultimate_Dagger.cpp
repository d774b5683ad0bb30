/*
 * Spawns a ladder of knives alternating between the right and left side and moves both groups
 * across each other to the opposite side. Fire hangs the whole set under the main camera, Start
 * gives the sound and shake and begins the sweep, and each knife deals its damage by itself
 * through its trigger. The object destroys itself when the sweep is done.
 */
#include "game/upgrades/Ultimate_Dagger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/time/Progress.h"
#include "game/content/PM.h"
#include "game/content/PM_Info.h"
#include "game/feedback/AudioManager.h"
#include "game/pickables/Pickable.h"
#include "game/upgrades/Pig.h"
#include "game/upgrades/UpgradeHits.h"
#include "game/world/Plank.h"
#include "game/world/Rock.h"

void Ultimate_DaggerKnife::OnTriggerEnter(af::Collider& other) {
  Unit* unit = other.gameObject().GetComponent<Unit>();
  // Enemies only: the shaft, its planks, chests and piggy banks are spared.
  if (!unit || dynamic_cast<Rock*>(unit) || dynamic_cast<Plank*>(unit) ||
      dynamic_cast<Pickable*>(unit) || dynamic_cast<Pig*>(unit))
    return;
  UpgradeHits::Hit(ItemID::dagger, *unit, damage, transform().position(), true);
}

Ultimate_Dagger* Ultimate_Dagger::Fire() {
  const PM* pm = PM::Instance();
  af::Camera* cam = af::Camera::main();
  if (!pm || !pm->Data || pm->Data->ultimate_Dagger().empty() || !cam) return nullptr;
  af::GameObject* go = af::Instantiate(pm->Data->ultimate_Dagger().name, &cam->transform());
  if (!go) return nullptr;
  // Local to the camera, so the knives keep their place on screen while the camera moves.
  go->transform().localPosition = af::Vec3(0.0f, 0.0f, 13.0f);
  return go->GetComponent<Ultimate_Dagger>();
}

void Ultimate_Dagger::Start() {
  AudioManager::PlayClip(AudioType::dagger_ultimate, 1.0f);
  UpgradeHits::Shake();
  StartRoutine(Sweep());
}

af::Routine Ultimate_Dagger::Sweep() {
  int i = 0;
  // Rows from -6 to 4 in steps of 0.5 make 21 knives, 11 on the right and 10 on the left; the
  // small tolerance keeps the row at 4.
  for (float y = -6.0f; y <= 4.0f + 1e-4f; y += 0.5f, ++i) {
    const bool right = i % 2 == 0;
    af::GameObject* go =
        af::Instantiate(right ? DaggerUltimateKnifeRight : DaggerUltimateKnifeLeft, &transform());
    if (!go) continue;
    go->transform().localPosition = af::Vec3(right ? kSide : -kSide, y, 0.0f);
    knives.push_back(&go->transform());
  }
  af::Progress p{kSweepSeconds};
  for (;;) {
    p.Step(af::Time::deltaTime());
    for (size_t k = 0; k < knives.size(); ++k) {
      af::Vec3 at = knives[k]->localPosition;
      // A knife from the right goes from 3.7 through 0 at half time to -3.7; one from the left
      // mirrors it.
      at.x = (k % 2 == 0 ? 1.0f : -1.0f) * (1.0f - 2.0f * p.t) * kSide;
      knives[k]->localPosition = at;
    }
    // Waiting before the test gives the final position a frame of its own.
    co_await af::NextFrame();
    if (p.done()) break;
  }
  af::Destroy(&gameObject());
}
