/*
 * Shows one cell's state through separate sprite renderers: floor or locked look, a drag overlay
 * and a short flash. The colour setters go through `ShowOverlay`, which records the look even when
 * there is no overlay renderer. A renderer that is not set is skipped.
 */
#include "game/backpack/GridCell.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "game/backpack/Item.h"
#include "game/settings/Preferences.h"

void GridCell::SetBlock(bool blocked) {
  isBlocked = blocked;
  if (backgroundSpriteRenderer) backgroundSpriteRenderer->SetEnabled(!blocked);
  if (lockedSpriteRenderer) lockedSpriteRenderer->SetEnabled(blocked);
  // The space tint belongs to locked cells, so unlocking removes it; a green or red overlay stays
  // until it is reset.
  if (!blocked && look_ == Look::Space) SetColorDefault();
}

void GridCell::ShowOverlay(const af::Color& c, Look look, const af::SpritePtr& sprite) {
  look_ = look;
  if (!lableSpriteRenderer) return;
  if (sprite) lableSpriteRenderer->sprite = sprite;
  lableSpriteRenderer->SetEnabled(true);
  lableSpriteRenderer->sortingOrder = kOverlayOrderShown;
  lableSpriteRenderer->color = c;
}

void GridCell::SetColorGreen() {
  ShowOverlay(Preferences::Current().colourBlindGrid ? kSafeGreen : kGreen, Look::Green,
              lableSprite);
}
void GridCell::SetColorRed() {
  const bool safe = Preferences::Current().colourBlindGrid;
  ShowOverlay(safe ? kSafeRed : kRed, Look::Red,
              safe && lableHatchedSprite ? lableHatchedSprite : lableSprite);
}
void GridCell::SetColorSpace() {
  if (!isBlocked) return;
  ShowOverlay(kSpace, Look::Space, lableSprite);
}
void GridCell::SetColorDefault() {
  look_ = Look::Default;
  if (!lableSpriteRenderer) return;
  lableSpriteRenderer->sortingOrder = kOverlayOrderHidden;
  lableSpriteRenderer->SetEnabled(false);
}

void GridCell::Highlight() {
  if (!highlightSpriteRenderer || !gameObject().activeInHierarchy()) return;
  // A flash still running is stopped first, so two routines never write the same colour.
  StopRoutine(highlight_);
  highlight_ = StartRoutine(HighlightRoutine());
}

af::Routine GridCell::HighlightRoutine() {
  highlightSpriteRenderer->SetEnabled(true);
  float t = 0.0f;
  for (;;) {
    // Progress grows by 2 per second, so the fade takes half a second whatever the frame rate; the
    // clamp ends it at alpha 0.
    t = std::min(1.0f, t + 2.0f * af::Time::deltaTime());
    highlightSpriteRenderer->color = {HilightColor.r, HilightColor.g, HilightColor.b, 1.0f - t};
    if (t >= 1.0f) break;
    co_await af::NextFrame();
  }
  co_await af::NextFrame();
  highlightSpriteRenderer->SetEnabled(false);
}
