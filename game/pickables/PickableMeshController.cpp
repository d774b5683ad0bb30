/*
 * Plays a chest body's last moment: OnDeath cuts it loose from the chest and a short routine
 * grows, fades and destroys it.
 */
#include "game/pickables/PickableMeshController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Clock.h"
#include "engine/time/Progress.h"

void PickableMeshController::OnDeath() {
  gameObject().SetParent(nullptr, true);
  // Ends routines still running on the body before the fade takes over.
  StopAllRoutines();
  StartRoutine(DeathFade());
}

af::Routine PickableMeshController::DeathFade() {
  const af::Vec3 s = transform().localScale;
  af::Progress p{0.1f};
  while (!p.done()) {
    co_await af::NextFrame();
    p.Step(af::Time::deltaTime());
    transform().localScale = s * (1.0f + 0.3f * p.t);
    if (meshRenderer) {
      // Reads the current block first, so other properties set on the renderer survive the opacity
      // change.
      meshRenderer->GetPropertyBlock(_block);
      _block.SetFloat(OpacityID(), 1.0f - 0.9f * p.t);
      meshRenderer->SetPropertyBlock(_block);
    }
  }
  af::Destroy(&gameObject());
}
