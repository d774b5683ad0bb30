#pragma once
// Interface elements that fly between places on the screen live on a layer stretched over
// the whole canvas with their anchors at its lower-left corner, so their anchored position is
// a point in canvas units.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

inline af::Vec2 CanvasCentre(af::GameObject& go) {
  return af::RectTransform::Of(go).canvasRect().center();
}

inline void AnchorAtCanvasOrigin(af::RectTransform& r) {
  r.anchorMin = r.anchorMax = af::Vec2(0.0f, 0.0f);
  r.pivot = af::Vec2(0.5f, 0.5f);
}
