#pragma once
// A bright burst where the big chest unlocks: it swells and fades in half a second.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace af {
class SpriteRenderer;
}

class PickableFlash : public af::Component {
 public:
  static constexpr const char* kTemplate = "FX_Flash";
  af::SpriteRenderer* sprite = nullptr;
  float duration = 0.5f;

  // Makes one at `at` (scene root); nothing without the template.
  static void Show(af::Vec3 at);
  void Start() override;

 private:
  af::Routine Play();
};
