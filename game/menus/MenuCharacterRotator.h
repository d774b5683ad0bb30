#pragma once
// The main menu's character, hanging on its rope over the world's pit: the rope sways a
// couple of degrees either way while the `axis` (the figure) keeps one world rotation.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace af {
class Transform;
}

class MenuCharacterRotator : public af::Component {
 public:
  static constexpr float kSwayDegrees = 2.0f;

  float speed = 1.0f;
  af::Transform* axis = nullptr;
  af::Vec3 axisRotation{0.0f};  // degrees, kept by `axis` whatever the sway

  void Update() override;
};
