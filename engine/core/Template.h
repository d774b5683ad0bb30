#pragma once
// Object templates: named builder functions that create an object tree. Content refers to
// templates by name; Instantiate builds one, then runs Awake and OnEnable for the whole tree,
// so builders can set fields and references first.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace af {

// Fills `root` (already placed, named after the template) with components and children.
using TemplateBuilder = std::function<void(GameObject& root)>;

void RegisterTemplate(std::string name, TemplateBuilder builder);
const TemplateBuilder* FindTemplate(std::string_view name);
std::vector<std::string> TemplateNames();
void ClearTemplates();

// A template reference as content stores it: a name, resolved on use.
struct TemplateRef {
  std::string name;
  bool empty() const { return name.empty(); }
  const TemplateBuilder* Resolve() const { return name.empty() ? nullptr : FindTemplate(name); }
};

// Builds a tree at the world position and rotation, under `parent` (or at the scene root of
// the active scene). Returns null (and logs) for an unknown template.
GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr,
                        const Vec3& position = Vec3(0.0f), const Quat& rotation = QuatIdentity());
GameObject* Instantiate(const TemplateBuilder& builder, std::string name,
                        Transform* parent = nullptr, const Vec3& position = Vec3(0.0f),
                        const Quat& rotation = QuatIdentity());

}  // namespace af
