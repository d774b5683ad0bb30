#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Affine2.h"

namespace af {

void TextMesh::BuildGeometry(GeometryBuilder& out) {
  if (text.empty()) return;
  const Vec3 scale = transform().lossyScale();
  // Rasterise at the size it shows, so it stays sharp at any window size.
  const float em = characterSize * std::abs(scale.y) * out.pixelsPerUnit;
  const int px = std::clamp(static_cast<int>(std::lround(em)), 6, 200);
  const TextImage* img = TextCache::Render(text, px, color, richText, bold, alignment);
  if (!img) return;
  const float k = characterSize / px;  // local units per text pixel
  const float w = img->width * k, h = img->height * k;
  const Vec2 pivot = AnchorPivot(anchor);
  const float x0 = -pivot.x * w, y0 = -pivot.y * h;
  const Affine2 m = Affine2::FromMatrix(transform().localToWorldMatrix());
  const Vec2 corners[4] = {m.Apply({x0, y0}), m.Apply({x0 + w, y0}), m.Apply({x0 + w, y0 + h}),
                           m.Apply({x0, y0 + h})};
  out.mainTexture = img->texture.get();
  out.AddQuad(corners, {1, 1, 1, color.a});
}

}  // namespace af
