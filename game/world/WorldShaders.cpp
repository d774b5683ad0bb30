#include "game/world/WorldShaders.h"

#include <cmath>
#include <span>

#include "engine/render/Shader.h"

namespace {

af::Color Mul(const af::Color& a, const af::Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

struct RockIds {
  int color = af::PropertyToID("_Color");
  int texture = af::PropertyToID("_Texture");
  int damage = af::PropertyToID("_DamageFloat");
  int opacity = af::PropertyToID("_Opacity");
  int tiling = af::PropertyToID("_tiling");
};
const RockIds& Ids() {
  static const RockIds ids;
  return ids;
}

// Shared by rocks and gold rocks: tint, then the flash towards white, then the fade.
const af::Texture* ShadeRock(const af::ShaderContext& ctx, std::span<af::Vertex> v,
                             float topSheen) {
  const RockIds& id = Ids();
  const af::Color tint = ctx.GetColor(id.color, af::Color{});
  const float glow = ctx.GetFloat(id.damage, 0.0f);
  const float opacity = ctx.GetFloat(id.opacity, 1.0f);
  // A tile count above 1 shows a smaller share of the texture on each rock (a finer grain).
  const af::Vec4 tiling = ctx.GetVector(id.tiling, af::Vec4(1.0f));
  const af::Vec2 share(tiling.x > 1.0f ? 1.0f / tiling.x : 1.0f,
                       tiling.y > 1.0f ? 1.0f / tiling.y : 1.0f);
  for (af::Vertex& x : v) {
    af::Color c = Mul(x.color, tint);
    if (topSheen > 0.0f) {
      const float k = topSheen * (1.0f - x.uv.y);
      c = af::Color::Lerp(c, af::Color{1, 1, 1, c.a}, k);
    }
    c = af::Color::Lerp(c, af::Color{1, 1, 1, c.a}, glow);
    c.a *= opacity;
    x.color = c;
    x.uv *= share;
  }
  return ctx.GetTexture(id.texture);
}

const af::Texture* Rock(const af::ShaderContext& ctx, std::span<af::Vertex> v) {
  return ShadeRock(ctx, v, 0.0f);
}

const af::Texture* RockGold(const af::ShaderContext& ctx, std::span<af::Vertex> v) {
  return ShadeRock(ctx, v, 0.35f);
}

const af::Texture* Wall(const af::ShaderContext& ctx, std::span<af::Vertex> v) {
  static const int kBaseColor = af::PropertyToID("_BaseColor");
  static const int kBaseMapST = af::PropertyToID("_BaseMap_ST");
  const af::Color base = ctx.GetColor(kBaseColor, af::Color{});
  const float offset = ctx.GetVector(kBaseMapST, af::Vec4(1, 1, 0, 0)).w;
  for (af::Vertex& x : v) {
    // Soft stone courses that slide with the texture offset, so the walls show the descent.
    const float band = 0.5f + 0.5f * std::sin(6.2831853f * (x.uv.y * 8.0f + offset));
    const float shade = 1.0f - 0.15f * band;
    x.color = Mul(x.color, af::Color{base.r * shade, base.g * shade, base.b * shade, base.a});
  }
  return nullptr;
}

}  // namespace

void RegisterWorldShaders() {
  af::Shader::Register("Rock", Rock);
  af::Shader::Register("RockGold", RockGold);
  af::Shader::Register("Wall", Wall);
}
