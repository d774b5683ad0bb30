/*
 * Places and colours the menu backdrop as its callers ask, skipping any image that is not set.
 */
#include "game/menus/UI_MenuBackground.h"

#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

MenuBackgroundColors MenuBackgroundColors::Lerp(const MenuBackgroundColors& a,
                                                const MenuBackgroundColors& b, float t) {
  return {af::Color::Lerp(a.bg, b.bg, t), af::Color::Lerp(a.sand, b.sand, t),
          af::Color::Lerp(a.sky1, b.sky1, t), af::Color::Lerp(a.sky2, b.sky2, t)};
}

void UI_MenuBackground::SetOffset(float offsetX) {
  offset_ = offsetX;
  // Only the fraction counts, so the two copies repeat at every whole offset: at 2.25 they sit at
  // -270 and 810 for a width of 1080.
  const float frac = offsetX - std::floor(offsetX);
  for (size_t i = 0; i < hills.size(); ++i)
    if (hills[i])
      hills[i]->rectTransform().anchoredPosition.x = (static_cast<float>(i) - frac) * hillsWidth;
}

void UI_MenuBackground::SetColors(const MenuBackgroundColors& c) {
  for (af::Image* h : hills)
    if (h) h->color = c.bg;
  if (sand) sand->color = c.sand;
  if (sky1) sky1->color = c.sky1;
  if (sky2) sky2->color = c.sky2;
}
