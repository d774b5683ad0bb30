/*
 * Tints a set of sprites on a hit and eases them back to stored colours. base_ holds those
 * colours, matched to sprites by index; Flash and Grey refill it only when the counts differ, so
 * swapping in the same number of sprites needs a Capture call.
 */
#include "game/enemies/EnemyFlash.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "game/settings/Preferences.h"

void EnemyFlash::Capture() {
  base_.clear();
  for (const af::SpriteRenderer* sr : sprites) base_.push_back(sr ? sr->color : af::Color{});
}

void EnemyFlash::Flash() {
  if (base_.size() != sprites.size()) Capture();
  StopRoutine(flash_);
  flash_ = StartRoutine(FlashRoutine());
}

void EnemyFlash::Grey() {
  StopRoutine(flash_);
  if (base_.size() != sprites.size()) Capture();
  for (size_t i = 0; i < sprites.size(); ++i)
    if (sprites[i]) {
      const af::Color& c = base_[i];
      // The mean darkened to 60%: (0.9, 0.6, 0.3) gives 0.36. It starts from the stored colour, so
      // a flash in progress does not affect it.
      const float g = (c.r + c.g + c.b) / 3.0f * 0.6f;
      sprites[i]->color = af::Color{g, g, g * 1.05f, c.a};
    }
}

af::Routine EnemyFlash::FlashRoutine() {
  // Reduced flashes: the sprites only lean towards the flash colour.
  const float strength = Preferences::HitFlashStrength();
  float t = 0.0f;
  for (;;) {
    t = std::clamp(t + af::Time::deltaTime() / duration, 0.0f, 1.0f);
    for (size_t i = 0; i < sprites.size(); ++i)
      if (sprites[i])
        sprites[i]->color =
            af::Color::Lerp(af::Color::Lerp(base_[i], flashColor, strength), base_[i], t);
    if (t >= 1.0f) break;
    co_await af::NextFrame();
  }
}
