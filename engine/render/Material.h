#pragma once
// Materials: a shader and named properties (floats, colours, vectors, textures). A renderer
// shares its material with others, or overrides single values with its own property block,
// so a flash on one rock never copies the section's material.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace af {

class Shader;

// Interned property names ("_Color" -> a small integer), looked up once by callers.
int PropertyToID(std::string_view name);
const std::string& PropertyName(int id);

enum class PropertyType { Float, Color, Vector, Texture };

struct MaterialProperty {
  int id;
  PropertyType type;
  Vec4 value{0.0f};  // a float in x; a colour as r, g, b, a
  TexturePtr texture;
};

class PropertySet {
 public:
  void SetFloat(int id, float v);
  void SetColor(int id, const Color& c);
  void SetVector(int id, const Vec4& v);
  void SetTexture(int id, TexturePtr t);
  void SetFloat(std::string_view name, float v) { SetFloat(PropertyToID(name), v); }
  void SetColor(std::string_view name, const Color& c) { SetColor(PropertyToID(name), c); }
  void SetVector(std::string_view name, const Vec4& v) { SetVector(PropertyToID(name), v); }
  void SetTexture(std::string_view name, TexturePtr t) {
    SetTexture(PropertyToID(name), std::move(t));
  }

  // Missing values read as 0, black, the zero vector or null.
  float GetFloat(int id) const;
  Color GetColor(int id) const;
  Vec4 GetVector(int id) const;
  const TexturePtr& GetTexture(int id) const;
  float GetFloat(std::string_view n) const { return GetFloat(PropertyToID(n)); }
  Color GetColor(std::string_view n) const { return GetColor(PropertyToID(n)); }
  Vec4 GetVector(std::string_view n) const { return GetVector(PropertyToID(n)); }
  const TexturePtr& GetTexture(std::string_view n) const { return GetTexture(PropertyToID(n)); }

  bool HasProperty(int id) const { return Find(id) != nullptr; }
  bool HasProperty(std::string_view n) const { return HasProperty(PropertyToID(n)); }
  const MaterialProperty* Find(int id) const;
  const std::vector<MaterialProperty>& properties() const { return props_; }
  void Clear() { props_.clear(); }
  bool isEmpty() const { return props_.empty(); }

 private:
  MaterialProperty& Slot(int id, PropertyType type);
  std::vector<MaterialProperty> props_;
};

class MaterialPropertyBlock : public PropertySet {};

class Material : public PropertySet {
 public:
  // The default unlit shader when null.
  explicit Material(const Shader* shader = nullptr);
  // A registered shader by name (the default one, with a warning, if unknown).
  explicit Material(std::string_view shaderName);
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  const Shader* shader() const { return shader_; }
  void SetShader(const Shader* s);

  // "_Color" and "_MainTex".
  Color color() const;
  void SetColor(const Color& c) { PropertySet::SetColor(PropertyToID("_Color"), c); }
  using PropertySet::SetColor;
  // Texture offsets live in "<name>_ST" as (scale x, scale y, offset x, offset y).
  void SetTextureOffset(std::string_view name, Vec2 offset);
  Vec2 GetTextureOffset(std::string_view name) const;

  std::string name;

 private:
  const Shader* shader_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace af
