#pragma once
// A unit's world-space hit-point bar: hidden until the first damage; a trail behind the fill
// catches up a moment after each hit.
#include "engine/core/Component.h"

namespace af {
class GameObject;
class Transform;
}  // namespace af

class HP_Bar : public af::Component {
 public:
  // Authored: the bar's object, the fill (x scale = hit-point fraction) and the trail.
  af::GameObject* axis = nullptr;
  af::Transform* value = nullptr;
  af::Transform* delay = nullptr;
  bool keepLookingUp = false;

  float lastUpdateValue = 1.0f;
  af::RoutineHandle delayAnim;

  void Init(float v);
  void UpdateValue(float v);
  void ForceUpdate(float v);
  void Hide();

 private:
  af::Routine DelayAnim(float startValue);
  af::Routine KeepLookingUp();
};
