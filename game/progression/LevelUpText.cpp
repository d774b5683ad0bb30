/*
 * Animates a caption's scale and opacity together over 0.2 seconds; Show and Hide both cancel a
 * landing in progress, so a late frame cannot bring hidden text back.
 */
#include "game/progression/LevelUpText.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/TextCache.h"
#include "engine/time/Clock.h"
#include "engine/time/Progress.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

void LevelUpText::Show() {
  StopAllRoutines();
  StartRoutine(ShowAnim());
}

void LevelUpText::Hide() {
  StopAllRoutines();
  if (text) text->color.a = 0.0f;
}

float LevelUpText::ScaleAt(float t) const {
  const float s = 2.0f - t;  // lands from double size
  if (!text || text->text.empty()) return s;
  const float size = text->DrawnFontSize(text->rectTransform().rect().size());
  const int px = std::max(1, static_cast<int>(size));
  int w = 0, h = 0;
  if (!af::TextCache::Measure(text->text, px, text->bold, w, h) || w <= 0) return s;
  // The text is measured at a whole pixel size, then scaled back to the drawn one.
  const float width = static_cast<float>(w) * size / static_cast<float>(px);
  // With width 800 and maxWidth 1000 the scale is held at 1.25 until 2 - t drops below it. The cap
  // itself is at least 1, so a long caption is not shrunk below its normal size.
  return std::min(s, std::max(1.0f, maxWidth / width));
}

af::Routine LevelUpText::ShowAnim() {
  af::Progress p{0.2f};
  for (;;) {
    p.Step(af::Time::unscaledDeltaTime());
    const float s = ScaleAt(p.t);
    if (rt) rt->transform().localScale = af::Vec3(s, s, 1.0f);
    if (text) text->color.a = p.t;
    if (p.done()) break;
    co_await af::NextFrame();
  }
}
