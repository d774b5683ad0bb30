/*
 * Holds the shader table, the two built-in shaders and the property lookups they use. A shader
 * receives a context and a span of vertices, changes the colours in place and returns the texture
 * to draw with. Lookups try the renderer's block, then the material, then a fallback. Shaders are
 * found by name and their objects stay at one address, so materials can hold plain pointers to
 * them.
 */
#include "engine/render/Shader.h"

#include <cmath>
#include <map>
#include <memory>

#include "engine/render/Texture.h"

namespace af {

namespace {

std::map<std::string, std::unique_ptr<Shader>, std::less<>>& Table();

Color Mul(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

const Texture* Unlit(const ShaderContext& ctx, std::span<Vertex> v) {
  static const int kColor = PropertyToID("_Color");
  static const int kMainTex = PropertyToID("_MainTex");
  const Color tint = ctx.GetColor(kColor, Color{});
  // A tint equal to the default colour, which is also the fallback when "_Color" is unset, skips
  // the loop.
  if (tint != Color{})
    for (Vertex& x : v) x.color = Mul(x.color, tint);
  // The renderer's own sprite or text texture wins; the material's texture serves only renderers
  // that set none.
  return ctx.mainTexture ? ctx.mainTexture : ctx.GetTexture(kMainTex);
}

// The level backdrop: a colour picked along "_GradientTexture" at "_progress" (the top of the
// mesh) running a little further down the mesh, soft bands that scroll with
// "_textureOffset".y, faded by "_opacity".
const Texture* Gradient(const ShaderContext& ctx, std::span<Vertex> v) {
  static const int kGradient = PropertyToID("_GradientTexture");
  static const int kProgress = PropertyToID("_progress");
  static const int kOpacity = PropertyToID("_opacity");
  static const int kOffset = PropertyToID("_textureOffset");
  static const int kSpan = PropertyToID("_GradientSpan");
  const Texture* grad = ctx.GetTexture(kGradient);
  const float progress = ctx.GetFloat(kProgress, 0.0f);
  const float opacity = ctx.GetFloat(kOpacity, 1.0f);
  const float span = ctx.GetFloat(kSpan, 0.3f);
  const Vec4 offset = ctx.GetVector(kOffset);
  for (Vertex& x : v) {
    // The middle of the mesh samples exactly at progress. With the default span of 0.3, uv.y 0
    // samples at progress - 0.15 and uv.y 1 at progress + 0.15.
    Color c = grad ? grad->Sample(progress + span * (x.uv.y - 0.5f), 0.5f) : Color{};
    // Three sine periods fit in one uv unit, and an offset of 1 is a whole period, so scrolling
    // can wrap there without a jump. The band runs from 0 to 1, which makes shade run from 1.0
    // down to 0.9.
    const float band = 0.5f + 0.5f * std::sin(6.2831853f * (x.uv.y * 3.0f + offset.y));
    const float shade = 1.0f - 0.1f * band;
    c = {c.r * shade, c.g * shade, c.b * shade, c.a * opacity};
    x.color = Mul(x.color, c);
  }
  // The gradient is already baked into the vertex colours, so the mesh is drawn untextured.
  return nullptr;
}

// The table is built on first use with the built-ins already in it, so Register and Find work even
// during static initialisation. std::less<> lets Find search by string_view without making a
// string.
std::map<std::string, std::unique_ptr<Shader>, std::less<>>& Table() {
  static std::map<std::string, std::unique_ptr<Shader>, std::less<>> t = [] {
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> m;
    m["Unlit"] = std::make_unique<Shader>("Unlit", Unlit);
    m["Backdrop/Gradient"] = std::make_unique<Shader>("Backdrop/Gradient", Gradient);
    return m;
  }();
  return t;
}

}  // namespace

// Only the first component of the stored value is read. A property found in the block wins even
// when its value is 0.
float ShaderContext::GetFloat(int id, float fallback) const {
  if (block)
    if (const MaterialProperty* p = block->Find(id)) return p->value.x;
  if (material)
    if (const MaterialProperty* p = material->Find(id)) return p->value.x;
  return fallback;
}

Color ShaderContext::GetColor(int id, const Color& fallback) const {
  const MaterialProperty* p = block ? block->Find(id) : nullptr;
  if (!p && material) p = material->Find(id);
  return p ? Color{p->value.x, p->value.y, p->value.z, p->value.w} : fallback;
}

Vec4 ShaderContext::GetVector(int id, const Vec4& fallback) const {
  const MaterialProperty* p = block ? block->Find(id) : nullptr;
  if (!p && material) p = material->Find(id);
  return p ? p->value : fallback;
}

const Texture* ShaderContext::GetTexture(int id) const {
  // Unlike the numeric lookups, an entry without a texture does not count as found, so the search
  // goes on to the material.
  if (block)
    if (const MaterialProperty* p = block->Find(id); p && p->texture) return p->texture.get();
  if (material)
    if (const MaterialProperty* p = material->Find(id); p && p->texture) return p->texture.get();
  return nullptr;
}

const Shader* Shader::Register(std::string name, ShaderFunction fn) {
  auto& t = Table();
  auto it = t.find(name);
  if (it != t.end()) {
    // Materials hold the pointer: replace the function, keep the object.
    *it->second = Shader(name, std::move(fn));
    return it->second.get();
  }
  auto s = std::make_unique<Shader>(name, std::move(fn));
  // The pointer is taken before the move empties s; it stays valid because the map owns the shader
  // through a unique_ptr.
  const Shader* raw = s.get();
  t.emplace(std::move(name), std::move(s));
  return raw;
}

const Shader* Shader::Find(std::string_view name) {
  auto& t = Table();
  auto it = t.find(name);
  return it == t.end() ? nullptr : it->second.get();
}

const Shader* Shader::Default() {
  // Caching is sound because Register replaces a shader inside its existing object: registering
  // "Unlit" again changes the default too.
  static const Shader* s = Find("Unlit");
  return s;
}

}  // namespace af
