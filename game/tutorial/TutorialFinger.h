#pragma once
// The tutorial's pointing hands. A sliding finger moves over and over from an item to the
// point where the finger must let go for the item to land on its cell (a held item floats
// above the finger), drawn on the interface canvas, with a mark on that cell; a tapping
// finger bobs over a button. Both live in real time: the lessons run while the game may be
// paused.
#include <vector>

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
  af::Image* target = nullptr;  // the mark on the cell it leads to; copied for further cells
  float period = 1.6f;          // seconds of one slide

  // What it points from and to, as world points, followed while shown.
  af::Transform* from = nullptr;
  af::Transform* to = nullptr;
  // The point of the item that must come over the cell (its anchor cell), how far above the
  // finger a held item floats and the scale it is held at (world units).
  af::Transform* grip = nullptr;
  float lift = 0.0f;
  float heldScale = 1.0f;
  // Every cell the item will take, each marked: a larger item's drop is the whole footprint,
  // not the anchor cell alone.
  std::vector<af::Transform*> taken;

  void Point(af::Transform* fromTransform, af::Transform* toTransform);
  // From an item to a cell: the finger ends where the held item's grip is over the cell.
  // `cells` are those the placement takes (none: `cell` alone).
  void Point(af::Transform* item, af::Transform* itemGrip, af::Transform* cell, float floatAbove,
             float scaleHeld, std::vector<af::Transform*> cells = {});
  // Where the finger presses and where it lets go, in canvas units (origin bottom-left);
  // false when an end is missing.
  bool Ends(af::Vec2& start, af::Vec2& end) const;
  // The cell the item goes to, in canvas units.
  bool Target(af::Vec2& at) const;
  // The marked cells, in canvas units; empty when nothing is pointed at.
  std::vector<af::Vec2> Marks() const;

  void Update() override;

 private:
  std::vector<af::Image*> marks_;  // the target first, then its copies
  af::Image* MarkFor(size_t i);
};

class TutorialTapFinger : public af::Component {
 public:
  af::RectTransform* hand = nullptr;
  af::RectTransform* button = nullptr;  // what it points at
  af::Vec2 base{0.0f};

  void Start() override;
  void Update() override;
};
