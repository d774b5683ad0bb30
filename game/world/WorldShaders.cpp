#include "game/world/WorldShaders.h"

#include <algorithm>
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
  int worldSize = af::PropertyToID("_TextureWorldSize");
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
  // With "_TextureWorldSize" (scene units the texture spans at a tiling of 1) each rock shows
  // a patch of the texture at its size on the world ("_tiling" repeats over that span), taken
  // from where the rock lies, so neighbours show different parts of the rock face. The patch
  // stays inside the texture: nothing has to be cut at the texture's seams. Without it, each
  // mesh shows the whole texture.
  const af::Vec4 tiling = ctx.GetVector(id.tiling, af::Vec4(1.0f));
  const float worldSize = ctx.GetFloat(id.worldSize, 0.0f);
  const bool onWorld = worldSize > 0.0f && !v.empty();
  af::Vec2 perUnit(0.0f), origin(0.0f), offset(0.0f);
  if (onWorld) {
    perUnit =
        af::Vec2(tiling.x > 0.0f ? tiling.x : 1.0f, tiling.y > 0.0f ? tiling.y : 1.0f) / worldSize;
    af::Vec2 lo = v[0].position, hi = v[0].position;
    for (const af::Vertex& x : v) {
      lo = glm::min(lo, x.position);
      hi = glm::max(hi, x.position);
    }
    // A rock larger than the texture's span is squeezed into it.
    const af::Vec2 extent = glm::max((hi - lo) * perUnit, af::Vec2(1e-6f));
    perUnit /= glm::max(extent, af::Vec2(1.0f));
    const af::Vec2 patch = glm::min(extent, af::Vec2(1.0f));
    const af::Vec2 centre = (lo + hi) * 0.5f;
    origin = af::Vec2(lo.x, hi.y);  // the patch's top-left corner on the world
    const af::Vec2 at = glm::fract(af::Vec2(centre.x, -centre.y) * perUnit);
    offset = at * (af::Vec2(1.0f) - patch);
  }
  for (af::Vertex& x : v) {
    af::Color c = Mul(x.color, tint);
    if (topSheen > 0.0f) {
      // Only the body shines: the dark rim (a low vertex colour) stays an outline.
      const float body = std::clamp((x.color.r - 0.4f) / 0.4f, 0.0f, 1.0f);
      const float k = topSheen * (1.0f - x.uv.y) * body;
      c = af::Color::Lerp(c, af::Color{1, 1, 1, c.a}, k);
    }
    c = af::Color::Lerp(c, af::Color{1, 1, 1, c.a}, glow);
    c.a *= opacity;
    x.color = c;
    if (onWorld)
      x.uv =
          glm::clamp(offset + af::Vec2(x.position.x - origin.x, origin.y - x.position.y) * perUnit,
                     af::Vec2(0.0f), af::Vec2(1.0f));
  }
  return ctx.GetTexture(id.texture);
}

const af::Texture* Rock(const af::ShaderContext& ctx, std::span<af::Vertex> v) {
  return ShadeRock(ctx, v, 0.0f);
}

const af::Texture* RockGold(const af::ShaderContext& ctx, std::span<af::Vertex> v) {
  return ShadeRock(ctx, v, 0.35f);
}

// The side walls: "_BaseMap" (repeated) tinted by "_BaseColor", "_BaseMap_ST" its repeats
// across and down the wall and its scroll, so the stone slides by as the view descends.
// Without a texture, soft courses of shade do the same.
const af::Texture* Wall(const af::ShaderContext& ctx, std::span<af::Vertex> v) {
  static const int kBaseColor = af::PropertyToID("_BaseColor");
  static const int kBaseMap = af::PropertyToID("_BaseMap");
  static const int kBaseMapST = af::PropertyToID("_BaseMap_ST");
  const af::Color base = ctx.GetColor(kBaseColor, af::Color{});
  const af::Vec4 st = ctx.GetVector(kBaseMapST, af::Vec4(1, 1, 0, 0));
  const af::Texture* texture = ctx.GetTexture(kBaseMap);
  for (af::Vertex& x : v) {
    if (texture) {
      x.color = Mul(x.color, base);
      x.uv = af::Vec2(x.uv.x * st.x + st.z, x.uv.y * st.y + st.w);
      continue;
    }
    const float band = 0.5f + 0.5f * std::sin(6.2831853f * (x.uv.y * 8.0f + st.w));
    const float shade = 1.0f - 0.15f * band;
    x.color = Mul(x.color, af::Color{base.r * shade, base.g * shade, base.b * shade, base.a});
  }
  return texture;
}

}  // namespace

void RegisterWorldShaders() {
  af::Shader::Register("Rock", Rock);
  af::Shader::Register("RockGold", RockGold);
  af::Shader::Register("Wall", Wall);
}
