/*
 * Works out an element's rectangle and its matrix to the canvas from the anchors, pivot and sizes
 * of the element and its ancestors. Frame does the walk up, and the rectangle, point and bounds
 * queries are built on it. Results are not cached here, so each query walks again and sees the
 * current field values.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace af {

RectTransform& RectTransform::Of(GameObject& go) {
  if (auto* rt = go.GetComponent<RectTransform>()) return *rt;
  return *go.AddComponent<RectTransform>();
}

// Looks one level up only: under a parent object without a RectTransform, Frame measures the
// element against the whole canvas.
RectTransform* RectTransform::parentRect() const {
  GameObject* p = gameObject().parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::Frame(Rect* r, Affine2* toCanvas) const {
  Rect pr{0, 0, Screen::kCanvasWidth, Screen::kCanvasHeight};
  Affine2 parent{};
  if (RectTransform* p = parentRect()) p->Frame(&pr, toCanvas ? &parent : nullptr);
  if (r) *r = RectIn(pr);
  if (toCanvas) *toCanvas = parent * localMatrix(pr);
}

Rect RectTransform::RectIn(const Rect& pr) const {
  const Vec2 span = (anchorMax - anchorMin) * pr.size();
  const Vec2 size = span + sizeDelta;
  // Anchors 0 to 1 in a parent 200 wide with sizeDelta -20 give a width of 180; with pivot 0.5, x
  // starts at -90.
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
  Rect r;
  Frame(&r, nullptr);
  return r;
}

Affine2 RectTransform::localMatrix(const Rect& pr) const {
  const Vec2 aMin = pr.min() + anchorMin * pr.size();
  const Vec2 aMax = pr.min() + anchorMax * pr.size();
  const Vec2 pivotPos = aMin + (aMax - aMin) * pivot + anchoredPosition;
  const Transform& t = transform();
  const float angle = EulerFromQuat(t.localRotation).z * 0.017453292f;
  // The right-hand factor acts first: scale, then rotation, then the move. Both turn about the
  // origin, which is the pivot, so the pivot stays at pivotPos.
  Affine2 m = Affine2::Translate(pivotPos);
  if (angle != 0.0f) m = m * Affine2::Rotate(angle);
  return m * Affine2::Scale({t.localScale.x, t.localScale.y});
}

Affine2 RectTransform::localToCanvas() const {
  Affine2 m;
  Frame(nullptr, &m);
  return m;
}

Vec2 RectTransform::CanvasToLocal(Vec2 c) const {
  return localToCanvas().Inverse().Apply(c);
}

bool RectTransform::ContainsCanvasPoint(Vec2 c) const {
  const Affine2 m = localToCanvas();
  // Shrunk to nothing (scale 0), it covers no point; its inverse would send every point to
  // its pivot, inside its rectangle.
  if (m.a * m.d - m.b * m.c == 0.0f) return false;
  return rect().Contains(m.Inverse().Apply(c));
}

Rect RectTransform::canvasRect() const {
  const Rect r = rect();
  const Affine2 m = localToCanvas();
  Vec2 lo(1e30f), hi(-1e30f);
  // All four corners are mapped, since under rotation any of them can be the outermost.
  for (Vec2 p : {r.min(), Vec2(r.x + r.width, r.y), r.max(), Vec2(r.x, r.y + r.height)}) {
    const Vec2 q = m.Apply(p);
    lo = glm::min(lo, q);
    hi = glm::max(hi, q);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace af
