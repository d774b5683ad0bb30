#pragma once
// An alert mark: a badge that is shown or hidden by its image's alpha.
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

class UI_Alert : public af::Component {
 public:
  af::Image* image = nullptr;

  void Show(bool shown) {
    if (image) image->color = af::Color{1.0f, 1.0f, 1.0f, shown ? 1.0f : 0.0f};
  }
  bool shown() const { return image && image->color.a > 0.0f; }
};
