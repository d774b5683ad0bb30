/*
 * Keeps the object tree and each object's cached activeInHierarchy_ in step. Attaching, activating
 * and reparenting all end in the runtime's Activate or in RefreshActive, which handles an object's
 * own components before its children. An object sits either in its parent's children_ or in its
 * scene's root list, and SetParent moves it between them.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace af {

GameObject::GameObject(Scene& scene, std::string n)
    : name(std::move(n)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> c) {
  assert(!destroying_ && "AddComponent on an object that is being destroyed.");
  Component* raw = c.get();
  // Set before Activate, because the life-cycle hooks reach the scene and runtime through this
  // pointer.
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  Runtime& rt = scene_->runtime();
  rt.Register(raw);
  rt.Activate(raw);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Under an inactive parent only activeSelf_ changes; the result stays inactive and no hook runs.
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  const bool changed = now != activeInHierarchy_;
  activeInHierarchy_ = now;
  if (changed) {
    Runtime& rt = scene_->runtime();
    if (now)
      for (const auto& c : components_)
        if (c->IsSceneSingleton()) {
          rt.TouchFindVersion();
          break;
        }
    // By index: a hook may add or destroy components of this object.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (now) {
        rt.Activate(c);
      } else {
        // Stopped here because RefreshEnabled returns early for a component that was already
        // disabled, yet its routines may still be running.
        rt.routines().StopAll(c);
        c->RefreshEnabled();
      }
    }
  }
  // Children inherit the change; an unchanged parent leaves them as they are.
  if (!changed) return;
  // A child combines this with its own activeSelf_, so one switched off itself stays inactive when
  // the parent comes on.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(now);
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsChildOf(this))) {
    assert(false && "SetParent would make a cycle.");
    return;
  }
  Vec3 worldPos{}, worldScale{};
  Quat worldRot{};
  // Taken before unlinking, while the old parent still determines the world values.
  if (keepWorld) {
    worldPos = transform_.position();
    worldRot = transform_.rotation();
    worldScale = transform_.lossyScale();
  }
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
  } else {
    scene_->RemoveRoot(this);
  }
  if (parent && &parent->scene() != scene_) {
    // Moving across scenes: ownership follows the new parent.
    Scene* target = &parent->scene();
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      // The object's old scene gives up ownership here, so scene_ may only be overwritten
      // afterwards.
      target->Adopt(g->scene_->Release(g));
      g->scene_ = target;
      for (GameObject* c : g->children_) stack.push_back(c);
    }
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    scene_->AddRoot(this);
  }
  if (keepWorld) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
    // Local scale is world scale divided by the new parent's: world 6 under parent 2 gives 3. A
    // zero parent axis keeps the world value, avoiding a division by zero.
    const Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3(1.0f);
    transform_.localScale = Vec3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                                 ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                                 ps.z != 0 ? worldScale.z / ps.z : worldScale.z);
  }
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

int GameObject::GetSiblingIndex() const {
  const auto& sib = parent_ ? parent_->children_ : scene_->Roots();
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& sib = parent_ ? parent_->children_ : scene_->Roots();
  sib.erase(std::find(sib.begin(), sib.end(), this));
  // Clamped after the removal: with four siblings three remain, so index 9 becomes 3, the end.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
  // Roots store their own list position, so the slots are renumbered after a move.
  if (!parent_)
    for (size_t i = 0; i < sib.size(); ++i) sib[i]->rootSlot_ = i;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* g = parent_; g; g = g->parent_)
    if (g == ancestor) return true;
  return false;
}

}  // namespace af
