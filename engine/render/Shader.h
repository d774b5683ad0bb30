#pragma once
// Material "shaders" are C++ functions: they read the material and property-block values and
// turn a renderer's vertices (colour, uv) into what is drawn, and pick the texture.
//
//   Shader::Register("Rock", [](const ShaderContext& ctx, std::span<Vertex> v) {
//     const float glow = ctx.GetFloat(kDamage, 0.0f);
//     for (Vertex& x : v) x.color = Color::Lerp(x.color, {1, 1, 1, x.color.a}, glow);
//     return ctx.GetTexture(kTexture);
//   });
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Geometry.h"
#include "engine/render/Material.h"

namespace af {

struct ShaderContext {
  const PropertySet* material = nullptr;
  const PropertySet* block = nullptr;    // the renderer's own values, read first
  const Texture* mainTexture = nullptr;  // the renderer's sprite or text texture
  double time = 0.0;

  float GetFloat(int id, float fallback = 0.0f) const;
  Color GetColor(int id, const Color& fallback = {}) const;
  Vec4 GetVector(int id, const Vec4& fallback = Vec4(0.0f)) const;
  const Texture* GetTexture(int id) const;
};

// Shades the vertices in place; returns the texture to draw them with (null: untextured).
using ShaderFunction = std::function<const Texture*(const ShaderContext&, std::span<Vertex>)>;

class Shader {
 public:
  // Registers (or replaces) a shader; the pointer stays valid for the process.
  static const Shader* Register(std::string name, ShaderFunction fn);
  static const Shader* Find(std::string_view name);
  // "Unlit": colour x "_Color", the renderer's texture or else "_MainTex".
  static const Shader* Default();

  const std::string& name() const { return name_; }
  const Texture* Apply(const ShaderContext& ctx, std::span<Vertex> v) const { return fn_(ctx, v); }

  Shader(std::string name, ShaderFunction fn) : name_(std::move(name)), fn_(std::move(fn)) {}

 private:
  std::string name_;
  ShaderFunction fn_;
};

}  // namespace af
