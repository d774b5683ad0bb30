#pragma once
// Placement of an interface element inside its parent's rectangle: anchors (0..1 of the
// parent), a pivot (0..1 of itself), the pivot's offset from the anchor point and the size
// beyond the anchors' span. The object's Transform adds rotation (about z) and scale around
// the pivot. Canvas units: 1080 x 1920 for the whole canvas, origin at its bottom-left, y up.
#include "engine/core/Component.h"
#include "engine/render/Affine2.h"
#include "engine/render/Sprite.h"

namespace af {

class GameObject;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0.0f, 0.0f};
  Vec2 sizeDelta{100.0f, 100.0f};

  // The rectangle in its own space (origin at the pivot).
  Rect rect() const;
  // Its own space to canvas units.
  Affine2 localToCanvas() const;
  Vec2 CanvasToLocal(Vec2 canvas) const;
  bool ContainsCanvasPoint(Vec2 canvas) const;
  // Axis-aligned bounds in canvas units.
  Rect canvasRect() const;
  // The enclosing element, or null at a canvas root (which sits in the canvas itself).
  RectTransform* parentRect() const;
  // Its rectangle for a parent whose own rectangle is `parentRect`, without the walk up.
  Rect RectIn(const Rect& parentRect) const;

  // Stretches over the whole parent.
  void Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
  }
  // The RectTransform of `go`, added if it has none.
  static RectTransform& Of(GameObject& go);

 private:
  // Rect of the parent in the parent's own space, and the parent's map to the canvas.
  // This one's rectangle and its matrix to the canvas, from its parent's in one walk up (the
  // parent's rectangle and matrix each asked for separately cost twice as much per level).
  void Frame(Rect* rect, Affine2* toCanvas) const;
  Affine2 localMatrix(const Rect& parentRect) const;
};

}  // namespace af
