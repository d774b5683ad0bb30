/*
 * Maps names to builder functions and turns a builder into a placed object tree. The map belongs
 * to the process, not to a Runtime, so templates stay registered until ClearTemplates.
 * Instantiating by name finds the builder and hands it to the overload that does the work.
 */
#include "engine/core/Template.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace af {

namespace {
// Made on first use, so registration works even during static initialisation. The transparent
// comparison lets a string_view be looked up without building a string.
std::map<std::string, TemplateBuilder, std::less<>>& Registry() {
  static std::map<std::string, TemplateBuilder, std::less<>> r;
  return r;
}
}  // namespace

void RegisterTemplate(std::string name, TemplateBuilder builder) {
  Registry()[std::move(name)] = std::move(builder);
}

// The pointer leads into the map: adding other names leaves it valid, ClearTemplates does not.
const TemplateBuilder* FindTemplate(std::string_view name) {
  auto& r = Registry();
  auto it = r.find(name);
  return it == r.end() ? nullptr : &it->second;
}

std::vector<std::string> TemplateNames() {
  std::vector<std::string> out;
  for (const auto& [n, b] : Registry()) out.push_back(n);
  return out;
}

void ClearTemplates() {
  Registry().clear();
}

GameObject* Instantiate(std::string_view templateName, Transform* parent, const Vec3& position,
                        const Quat& rotation) {
  const TemplateBuilder* b = FindTemplate(templateName);
  if (!b) {
    log::Error("Instantiate: no object template named '{}'", templateName);
    return nullptr;
  }
  return Instantiate(*b, std::string(templateName), parent, position, rotation);
}

GameObject* Instantiate(const TemplateBuilder& builder, std::string name, Transform* parent,
                        const Vec3& position, const Quat& rotation) {
  Runtime& rt = Runtime::Current();
  Scene* scene = parent ? &parent->gameObject().scene() : rt.activeScene();
  if (!scene) scene = &rt.CreateScene("Untitled");
  rt.BeginConstruction();
  GameObject* go = scene->CreateGameObject(std::move(name));
  // The parent comes before the placement, because SetPosition and SetRotation convert world
  // values to local ones through the current parent.
  if (parent) go->SetParent(&parent->gameObject(), false);
  go->transform().SetPosition(position);
  go->transform().SetRotation(rotation);
  builder(*go);
  rt.EndConstruction();
  return go;
}

}  // namespace af
