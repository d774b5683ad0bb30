#pragma once
// Base of every scene component. The runtime calls the life-cycle hooks:
//   Awake     once, when the object is first active in the hierarchy (after construction)
//   OnEnable  each time the component becomes enabled and its object active
//   Start     once, before the component's first Update
//   FixedUpdate / Update / LateUpdate   every fixed step / frame while enabled
//   OnDisable each time it stops being enabled or active
//   OnDestroy once, when it is destroyed (only if it was awoken)
// Routines started by a component stop when its object becomes inactive or is destroyed,
// or when the component itself is destroyed; disabling only the component leaves them running.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace af {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled, awoken and its object active in the hierarchy: what Update needs.
  bool isActiveAndEnabled() const { return enabledCalled_; }
  // Awake has run (it runs once, when the object is first active).
  bool awoken() const { return awoken_; }

  // Runs `r` at once up to its first wait; does nothing (and logs) if the object is inactive.
  RoutineHandle StartRoutine(Routine r);
  void StopRoutine(RoutineHandle h);
  void StopAllRoutines();

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Life-cycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Contacts of the colliders on this object, delivered after the physics step.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}

  // Application notifications, sent to every active and enabled component.
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // True for scene singletons (Singleton<T>): only their arrival can change what a cached
  // singleton lookup would find, so other components leave those caches alone.
  virtual bool IsSceneSingleton() const { return false; }

 private:
  friend class GameObject;
  friend class Scene;
  friend class Runtime;
  void RefreshEnabled();

  // Which per-frame hooks a class overrides; the runtime calls no others (most components
  // have none, and a level has thousands). Known when the component is added: a class that
  // leaves Update alone names it as void (Component::*)().
  enum : uint8_t { kFixedUpdateHook = 2, kUpdateHook = 4, kLateUpdateHook = 8 };
  template <class T>
  static constexpr uint8_t HooksOf() {
    using Plain = void (Component::*)();
    return (std::is_same_v<decltype(&T::FixedUpdate), Plain> ? 0 : kFixedUpdateHook) |
           (std::is_same_v<decltype(&T::Update), Plain> ? 0 : kUpdateHook) |
           (std::is_same_v<decltype(&T::LateUpdate), Plain> ? 0 : kLateUpdateHook);
  }

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable has run and OnDisable not since
  bool destroyed_ = false;      // OnDestroy has run
  bool destroyMarked_ = false;  // Destroy() asked for the end of the frame
  bool startQueued_ = false;    // in the runtime's list of Starts to run
  uint8_t hooks_ = 0;           // HooksOf its class
  size_t updateIndex_ = SIZE_MAX;
};

}  // namespace af
