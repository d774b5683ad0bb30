#pragma once
// The tutorial's pointing hands. A sliding finger moves over and over from one world point to
// another (an item to the cell it must go to), drawn on the interface canvas; a tapping finger
// bobs over a button. Both live in real time: the lessons run while the game may be paused.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace af {
class Image;
class RectTransform;
class Transform;
}  // namespace af

class TutorialFinger : public af::Component {
 public:
  af::RectTransform* hand = nullptr;
  af::Image* image = nullptr;
  af::Image* target = nullptr;  // the mark on the cell it leads to
  float period = 1.6f;          // seconds of one slide

  // What it points from and to, as world points, followed while shown.
  af::Transform* from = nullptr;
  af::Transform* to = nullptr;

  void Point(af::Transform* fromTransform, af::Transform* toTransform);
  // Both ends in canvas units (origin bottom-left); false when an end is missing.
  bool Ends(af::Vec2& start, af::Vec2& end) const;

  void Update() override;
};

class TutorialTapFinger : public af::Component {
 public:
  af::RectTransform* hand = nullptr;
  af::RectTransform* button = nullptr;  // what it points at
  af::Vec2 base{0.0f};

  void Start() override;
  void Update() override;
};
