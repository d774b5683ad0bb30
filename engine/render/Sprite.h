#pragma once
// A sprite: a rectangle of a texture, a pivot and a scale to world units.
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace af {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool operator==(const Rect&) const = default;
};

class Sprite {
 public:
  TexturePtr texture;
  Rect rect;               // texture pixels, origin at the texture's top-left
  Vec2 pivot{0.5f, 0.5f};  // 0..1 of the rect, from its bottom-left
  float pixelsPerUnit = 100.0f;
  std::string name;

  // World size at scale 1.
  Vec2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }

  // The whole texture (rect = null) or a part of it.
  static std::shared_ptr<Sprite> Create(TexturePtr texture, const Rect* rect = nullptr,
                                        Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace af
