#pragma once
// The menu's backdrop, which the level overview colours by world: a two-tone sky, far
// hills that scroll sideways by the background offset, and the sand in front.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace af {
class Image;
}

struct MenuBackgroundColors {
  af::Color bg, sand, sky1, sky2;
  static MenuBackgroundColors Lerp(const MenuBackgroundColors& a, const MenuBackgroundColors& b,
                                   float t);
};

class UI_MenuBackground : public af::Component {
 public:
  af::Image* sky1 = nullptr;          // upper sky
  af::Image* sky2 = nullptr;          // lower sky, towards the horizon
  std::array<af::Image*, 2> hills{};  // two copies side by side, so the scroll wraps
  af::Image* sand = nullptr;
  float hillsWidth = 1080.0f;  // canvas units of one copy; an offset of 1 moves it this far

  void SetOffset(float offsetX);
  void SetColors(const MenuBackgroundColors& c);
  float offset() const { return offset_; }

 private:
  float offset_ = 0.0f;
};
