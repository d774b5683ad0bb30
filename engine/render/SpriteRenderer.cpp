/*
 * Emits one textured quad per sprite: the sprite's rectangle is placed around its pivot in local
 * units, flipped if asked, then moved to world space by the object's matrix.
 */
#include "engine/render/SpriteRenderer.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Affine2.h"

namespace af {

void SpriteRenderer::BuildGeometry(GeometryBuilder& out) {
  if (!sprite || !sprite->texture) return;
  const Sprite& s = *sprite;
  const Vec2 size = s.worldSize();
  float x0 = -s.pivot.x * size.x, x1 = x0 + size.x;
  float y0 = -s.pivot.y * size.y, y1 = y0 + size.y;
  // Flipping mirrors about the pivot.
  if (flipX) {
    // With pivot 0.25 and width 2 the edges -0.5 and 1.5 become -1.5 and 0.5. This moves only the
    // outline; the uv swap below mirrors the picture inside it.
    const float a = -x1;
    x1 = -x0;
    x0 = a;
  }
  if (flipY) {
    const float a = -y1;
    y1 = -y0;
    y0 = a;
  }
  const Affine2 m = Affine2::FromMatrix(transform().localToWorldMatrix());
  const float tw = static_cast<float>(s.texture->width()),
              th = static_cast<float>(s.texture->height());
  Vec2 uvMin{s.rect.x / tw, s.rect.y / th};
  Vec2 uvMax{(s.rect.x + s.rect.width) / tw, (s.rect.y + s.rect.height) / th};
  if (flipX) std::swap(uvMin.x, uvMax.x);
  if (flipY) std::swap(uvMin.y, uvMax.y);
  const Vec2 corners[4] = {m.Apply({x0, y0}), m.Apply({x1, y0}), m.Apply({x1, y1}),
                           m.Apply({x0, y1})};
  out.mainTexture = s.texture.get();
  out.AddQuad(corners, color, uvMin, uvMax);
}

}  // namespace af
