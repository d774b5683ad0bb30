/*
 * Shows a one-off burst that grows and fades through a routine started in Start, then destroys its
 * own object.
 */
#include "game/pickables/PickableFlash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "engine/time/Progress.h"
#include "game/settings/Preferences.h"

// Players who turned screen flashes off get none.
void PickableFlash::Show(af::Vec3 at) {
  if (!Preferences::ScreenFlashesOn()) return;
  if (af::FindTemplate(kTemplate)) af::Instantiate(kTemplate, nullptr, at);
}

void PickableFlash::Start() {
  StartRoutine(Play());
}

af::Routine PickableFlash::Play() {
  const af::Vec3 s = transform().localScale;
  af::Progress p{duration};
  while (!p.done()) {
    p.Step(af::Time::deltaTime());
    // Grows from 0.4 to 2 times its size. Opacity falls slowly at first: halfway it is still 0.75.
    transform().localScale = s * (0.4f + 1.6f * p.t);
    if (sprite) sprite->color.a = 1.0f - p.t * p.t;
    co_await af::NextFrame();
  }
  af::Destroy(&gameObject());
}
