/*
 * Builds a sprite from a texture and an optional part of it; with neither, the rectangle stays
 * empty.
 */
#include "engine/render/Sprite.h"

namespace af {

SpritePtr Sprite::Create(TexturePtr texture, const Rect* rect, Vec2 pivot, float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  if (rect) {
    s->rect = *rect;
  } else if (texture) {
    s->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  }
  s->texture = std::move(texture);
  s->pivot = pivot;
  // worldSize divides by this value, so zero or negative input falls back to 100.
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  if (s->texture) s->name = s->texture->name;
  return s;
}

}  // namespace af
