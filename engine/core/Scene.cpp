/*
 * Holds a scene's objects in two arrays: objects_ owns them in no meaningful order, while roots_
 * lists the parentless ones in hierarchy order. An object remembers its index in each, so removal
 * can go straight to the slot, and code that moves entries must write the new index back. Removed
 * roots leave nulls that the next read through Roots() closes up.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace af {

Scene::Scene(Runtime& runtime, std::string name, int buildIndex)
    : runtime_(&runtime), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  // The runtime destroys the objects (with their hooks) before it drops the scene; whatever
  // is left here is freed without hooks.
  roots_.clear();
  objects_.clear();
}

GameObject* Scene::CreateGameObject(std::string name, GameObject* parent) {
  auto go = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = go.get();
  Adopt(std::move(go));
  // A new object is listed as a root first, so a parent given here is applied as an ordinary move
  // from the root level.
  AddRoot(raw);
  if (parent) raw->SetParent(parent, false);
  return raw;
}

GameObject* Scene::Find(std::string_view name) const {
  const std::vector<GameObject*>& roots = Roots();
  // Pushed in reverse so that the first root is popped first: roots A and B with C under A are
  // visited A, C, B.
  std::vector<GameObject*> stack(roots.rbegin(), roots.rend());
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    if (g->name == name) return g;
    for (auto it = g->children().rbegin(); it != g->children().rend(); ++it) stack.push_back(*it);
  }
  return nullptr;
}

void Scene::Adopt(std::unique_ptr<GameObject> go) {
  go->slot_ = objects_.size();
  objects_.push_back(std::move(go));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* go) {
  const size_t slot = go->slot_;
  std::unique_ptr<GameObject> out = std::move(objects_[slot]);
  // The last object fills the gap, so the order changes: releasing slot 1 of five moves the object
  // from slot 4 to 1. When the released one is itself last, there is nothing to move.
  if (slot + 1 != objects_.size()) {
    objects_[slot] = std::move(objects_.back());
    objects_[slot]->slot_ = slot;
  }
  objects_.pop_back();
  return out;
}

void Scene::AddRoot(GameObject* go, int index) {
  if (index < 0 || index >= static_cast<int>(roots_.size())) {
    go->rootSlot_ = roots_.size();
    roots_.push_back(go);
    return;
  }
  std::vector<GameObject*>& roots = Roots();
  // The size test above still counted holes. With five entries, two of them null, index 4 passes
  // it, but only three roots remain and the index becomes 3.
  index = std::min(index, static_cast<int>(roots.size()));
  roots.insert(roots.begin() + index, go);
  for (size_t i = static_cast<size_t>(index); i < roots.size(); ++i) roots[i]->rootSlot_ = i;
}

void Scene::RemoveRoot(GameObject* go) {
  size_t slot = go->rootSlot_;
  // The remembered slot is used only if it really holds this object; otherwise a search decides,
  // and an object that is no root is left alone.
  if (slot >= roots_.size() || roots_[slot] != go) {
    auto it = std::find(roots_.begin(), roots_.end(), go);
    if (it == roots_.end()) return;
    slot = static_cast<size_t>(it - roots_.begin());
  }
  roots_[slot] = nullptr;
  go->rootSlot_ = GameObject::kNoSlot;
  ++rootHoles_;
  // Nulls at the end go at once and leave the count: removing B from [A, null, B] leaves [A] and
  // no holes.
  while (!roots_.empty() && !roots_.back()) {
    roots_.pop_back();
    --rootHoles_;
  }
}

const std::vector<GameObject*>& Scene::Roots() const {
  if (rootHoles_ > 0) {
    std::erase(roots_, nullptr);
    rootHoles_ = 0;
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->rootSlot_ = i;
  }
  return roots_;
}

std::vector<GameObject*>& Scene::Roots() {
  static_cast<const Scene&>(*this).Roots();
  return roots_;
}

}  // namespace af
