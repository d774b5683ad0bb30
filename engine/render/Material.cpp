/*
 * Stores shader parameters as a short list of properties keyed by small integer ids. Names are
 * interned in one table shared by the whole program, so an id means the same property in every
 * material and property block. Setters go through Slot, which finds or adds an entry; getters go
 * through Find and fall back to a zero or null value.
 */
#include "engine/render/Material.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Shader.h"

namespace af {

namespace {
struct Names {
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names;
};
Names& NameTable() {
  static Names n;
  return n;
}
// GetTexture returns a reference, so its missing case needs a null pointer that outlives the call.
const TexturePtr kNoTexture;
}  // namespace

int PropertyToID(std::string_view name) {
  Names& n = NameTable();
  auto it = n.ids.find(std::string(name));
  if (it != n.ids.end()) return it->second;
  // The id is the name's index in names, which is how PropertyName reads it back; entries must
  // never be removed or reordered.
  const int id = static_cast<int>(n.names.size());
  n.names.emplace_back(name);
  n.ids.emplace(n.names.back(), id);
  return id;
}

const std::string& PropertyName(int id) {
  static const std::string unknown = "?";
  const Names& n = NameTable();
  return id >= 0 && id < static_cast<int>(n.names.size()) ? n.names[id] : unknown;
}

const MaterialProperty* PropertySet::Find(int id) const {
  for (const auto& p : props_)
    if (p.id == id) return &p;
  return nullptr;
}

MaterialProperty& PropertySet::Slot(int id, PropertyType type) {
  for (auto& p : props_)
    if (p.id == id) {
      // Setting an existing id under another type changes the type but leaves the field the setter
      // doesn't write.
      p.type = type;
      return p;
    }
  props_.push_back(MaterialProperty{id, type, Vec4(0.0f), nullptr});
  // The reference holds only until the next insertion, so setters use it at once.
  return props_.back();
}

void PropertySet::SetFloat(int id, float v) {
  Slot(id, PropertyType::Float).value = Vec4(v, 0, 0, 0);
}
void PropertySet::SetColor(int id, const Color& c) {
  Slot(id, PropertyType::Color).value = Vec4(c.r, c.g, c.b, c.a);
}
void PropertySet::SetVector(int id, const Vec4& v) {
  Slot(id, PropertyType::Vector).value = v;
}
void PropertySet::SetTexture(int id, TexturePtr t) {
  Slot(id, PropertyType::Texture).texture = std::move(t);
}

float PropertySet::GetFloat(int id) const {
  const MaterialProperty* p = Find(id);
  // The type isn't checked: a colour read as a float gives its red.
  return p ? p->value.x : 0.0f;
}
Color PropertySet::GetColor(int id) const {
  const MaterialProperty* p = Find(id);
  if (!p) return {0, 0, 0, 0};
  return {p->value.x, p->value.y, p->value.z, p->value.w};
}
Vec4 PropertySet::GetVector(int id) const {
  const MaterialProperty* p = Find(id);
  return p ? p->value : Vec4(0.0f);
}
const TexturePtr& PropertySet::GetTexture(int id) const {
  const MaterialProperty* p = Find(id);
  return p ? p->texture : kNoTexture;
}

Material::Material(const Shader* shader) : shader_(shader ? shader : Shader::Default()) {}

Material::Material(std::string_view shaderName) : shader_(Shader::Find(shaderName)) {
  if (!shader_) {
    log::Warning("Unknown shader \"{}\"; using the default", shaderName);
    shader_ = Shader::Default();
  }
}

void Material::SetShader(const Shader* s) {
  shader_ = s ? s : Shader::Default();
}

Color Material::color() const {
  static const int id = PropertyToID("_Color");
  // Tells an unset colour from a set one, since GetColor would read it as transparent black.
  return HasProperty(id) ? GetColor(id) : Color{};
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
  const int id = PropertyToID(std::string(name) + "_ST");
  // Starts from scale 1 and keeps a scale already set: offset (0.5, 0) on a new material stores
  // (1, 1, 0.5, 0).
  Vec4 st = HasProperty(id) ? GetVector(id) : Vec4(1, 1, 0, 0);
  st.z = offset.x;
  st.w = offset.y;
  SetVector(id, st);
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
  const Vec4 st = GetVector(PropertyToID(std::string(name) + "_ST"));
  return {st.z, st.w};
}

}  // namespace af
