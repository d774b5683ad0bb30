/*
 * Crossfades two images of a weapon over 0.35 seconds when the trigger "Play" arrives; other
 * trigger names are ignored.
 */
#include "game/menus/UI_WeaponReveal.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "engine/ui/Graphic.h"

void UI_WeaponReveal::SetTrigger(const char* name) {
  if (std::string_view(name) == "Play") Play();
}

void UI_WeaponReveal::Play() {
  played = true;
  StartRoutine(Reveal());
}

af::Routine UI_WeaponReveal::Reveal() {
  constexpr float kSeconds = 0.35f;
  float t = 0.0f;
  for (;;) {
    if (colour) {
      colour->color.a = t;
      // Overshoots to 1.25 and settles at 1.
      const float pop = 1.0f + 0.25f * std::sin(t * 3.14159265f);
      colour->transform().localScale = af::Vec3(pop);
    }
    if (silhouette) silhouette->color.a = 1.0f - t;
    // Tested after the images are written, so the pass with t clamped to 1 leaves the outline at
    // alpha 0 before the loop ends.
    if (t >= 1.0f) break;
    co_await af::NextFrame();
    t = std::clamp(t + af::Time::unscaledDeltaTime() / kSeconds, 0.0f, 1.0f);
  }
}
