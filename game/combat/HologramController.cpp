/*
 * Fades the hologram by one blend, t, which Apply hands to the material and to the listed
 * renderers.
 */
#include "game/combat/HologramController.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"

void HologramController::Start() {
  t = 0.0f;
  Apply();
}

void HologramController::Apply() {
  if (material) material->SetFloat("_HologramBlend", t);
  for (size_t i = 0; i < renderers.size(); ++i) {
    if (!renderers[i]) continue;
    renderers[i]->color.a = t * (i < fullAlpha.size() ? fullAlpha[i] : 1.0f);
    renderers[i]->SetEnabled(t > 0.0f);
  }
}

void HologramController::Show() {
  StopAllRoutines();
  if (gameObject().activeInHierarchy()) StartRoutine(Fade(1.0f));
}

void HologramController::Hide() {
  StopAllRoutines();
  if (gameObject().activeInHierarchy()) StartRoutine(Fade(-1.0f));
}

// Starts from the present t at one unit per second, so a Hide at 0.4 takes 0.4 seconds and does
// not jump.
af::Routine HologramController::Fade(float direction) {
  while (direction > 0.0f ? t < 1.0f : t > 0.0f) {
    t = std::clamp(t + direction * af::Time::deltaTime(), 0.0f, 1.0f);
    Apply();
    co_await af::NextFrame();
  }
}
