#pragma once
// A loaded scene: owns its objects. Objects are found in hierarchy order (roots in order,
// then depth first in child order).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace af {

class Runtime;

class Scene {
 public:
  Scene(Runtime& runtime, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  Runtime& runtime() const { return *runtime_; }

  // A new active object at the origin, under `parent` (local values) or at the root.
  GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
  const std::vector<GameObject*>& rootObjects() const { return Roots(); }
  size_t objectCount() const { return objects_.size(); }

  // The first component of kind T on an object active in the hierarchy, or null.
  template <class T>
  T* FindFirstActive() const {
    for (GameObject* r : Roots())
      if (T* t = r->GetComponentInChildren<T>(false)) return t;
    return nullptr;
  }
  // The first object with this name (depth first), active or not, or null.
  GameObject* Find(std::string_view name) const;

 private:
  friend class GameObject;
  friend class Runtime;
  void Adopt(std::unique_ptr<GameObject> go);
  std::unique_ptr<GameObject> Release(GameObject* go);
  void AddRoot(GameObject* go, int index = -1);
  void RemoveRoot(GameObject* go);
  // The roots without the holes that removals leave.
  const std::vector<GameObject*>& Roots() const;
  std::vector<GameObject*>& Roots();

  Runtime* runtime_;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  // A removed root leaves a null here, closed up when the roots are next read: a frame that
  // destroys hundreds of objects pays one pass over the roots instead of one per object.
  mutable std::vector<GameObject*> roots_;
  mutable size_t rootHoles_ = 0;
};

}  // namespace af
