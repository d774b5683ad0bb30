#pragma once
// The runtime: loaded scenes, the clock, timed routines, the random source and the frame.
//
// One frame, in order: input events -> fixed steps (physics step, then fixed updates and
// routines waiting for the fixed step, then contacts) -> start -> update -> routines ->
// late update -> render -> destruction of objects marked during the frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/time/Clock.h"
#include "engine/time/RoutineScheduler.h"

namespace af {

// A platform service that takes part in the frame (input, physics, rendering, audio).
class System {
 public:
  virtual ~System() = default;
  virtual void BeginFrame() {}             // before anything else: read input events
  virtual void FixedStep(float /*dt*/) {}  // the physics step
  virtual void AfterFixedStep() {}         // after fixed updates: deliver contacts
  virtual void Render() {}                 // after late update
  virtual void EndFrame() {}               // after end-of-frame destruction
};

// Real seconds the phases of the last frame took.
struct FrameTimes {
  double physics = 0.0;  // the fixed steps: physics, fixed updates, contacts
  double update = 0.0;   // input, starts, updates, routines and late updates
  double render = 0.0;   // the systems' Render
  double total = 0.0;    // the whole frame
};

class Runtime {
 public:
  explicit Runtime(uint64_t seed = 1);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime made last (there is one per process, or one per test).
  static Runtime& Current();
  static Runtime* TryCurrent() { return current_; }

  Clock& clock() { return clock_; }
  RoutineScheduler& routines() { return routines_; }
  Rng& random() { return random_; }

  // Scenes. The first one made becomes the active scene, where new objects go.
  Scene& CreateScene(std::string name, int buildIndex = -1);
  void UnloadScene(Scene* scene);
  Scene* activeScene() const { return active_; }
  void SetActiveScene(Scene* s) { active_ = s; }
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  Scene* FindScene(int buildIndex) const;
  // Moves a root object to the scene that is never unloaded.
  void DontDestroyOnLoad(GameObject* go);
  Scene& persistentScene();

  void AddSystem(System* s);
  void RemoveSystem(System* s);

  // One whole frame of `unscaledDt` real seconds (capped by clock().maximumDeltaTime).
  void Frame(float unscaledDt);
  const FrameTimes& lastFrameTimes() const { return frameTimes_; }
  // How many start passes have run (two a frame: after the input events and after the fixed
  // steps). Something made since pass n has its Start in pass n + 1.
  uint64_t startPasses() const { return startPasses_; }

  // Destruction: deferred to the end of the frame (or `delay` game seconds later), or at once.
  void Destroy(Object* obj, float delay = 0.0f);
  void DestroyImmediate(Object* obj);

  template <class T>
  T* FindFirstActive() const {
    for (const auto& s : scenes_)
      if (T* t = s->FindFirstActive<T>()) return t;
    return nullptr;
  }

  // Object construction: between Begin and End no Awake or OnEnable runs, so builders can
  // wire references first. Nested calls are counted.
  void BeginConstruction() { ++constructing_; }
  void EndConstruction();

  // Application notifications, delivered to every active and enabled component.
  void BroadcastFocus(bool focused);
  void BroadcastPause(bool paused);
  void BroadcastQuit();
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  size_t componentCount() const { return components_.size() - freeSlots_; }
  // Changes whenever a search for a scene singleton could find something new: a singleton
  // component was added or an object holding one became active. Lets a failed search be
  // remembered until then.
  uint64_t findVersion() const { return findVersion_; }
  void TouchFindVersion() { ++findVersion_; }

 private:
  friend class GameObject;
  friend class Component;
  void Register(Component* c);
  void Unregister(Component* c);
  void Activate(Component* c);  // awake if due, then enable state
  void QueueStart(Component* c);
  // Keeps live_ in step with the component's enabled and started state.
  static constexpr uint8_t kLive = 1;
  void UpdateLive(const Component* c) {
    if (c->updateIndex_ < live_.size())
      live_[c->updateIndex_] = c->enabledCalled_ && c->started_ ? kLive | c->hooks_ : 0;
  }
  void RunStarts();
  void FixedPhase();
  void ProcessDestroyQueue();
  void DestroyObjectTree(GameObject* go);
  void DestroyComponent(Component* c);
  void CompactComponents();
  // Every enabled and started component whose live_ byte has a bit of `mask`.
  template <class F>
  void ForEachEnabled(uint8_t mask, F&& f);

  static Runtime* current_;
  Runtime* previous_ = nullptr;
  Clock clock_;
  RoutineScheduler routines_;
  Rng random_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  std::vector<System*> systems_;

  std::vector<Component*> components_;  // creation order; null slots until compaction
  // Per slot: kLive when enabled and started, with the hooks its class overrides; what the
  // per-frame calls visit. Most components of a level lie in inactive chunks or override no
  // hook: a byte each is cheaper to pass over than the component itself.
  std::vector<uint8_t> live_;
  size_t freeSlots_ = 0;
  std::vector<Ref<Component>> toStart_;
  uint64_t startPasses_ = 0;
  std::vector<Ref<Component>> pendingAwake_;
  int constructing_ = 0;

  struct Doomed {
    double at;
    Ref<Object> obj;
  };
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<Doomed> delayed_;
  bool quitRequested_ = false;
  FrameTimes frameTimes_;
  // Never the same across runtimes, so a remembered miss cannot outlive its runtime.
  uint64_t findVersion_ = NextFindBase();
  static uint64_t NextFindBase() {
    static uint64_t runtimes = 0;
    return ++runtimes << 32;
  }
};

// Shorthands on the current runtime.
inline void Destroy(Object* obj, float delay = 0.0f) {
  Runtime::Current().Destroy(obj, delay);
}
inline void DestroyImmediate(Object* obj) {
  Runtime::Current().DestroyImmediate(obj);
}

}  // namespace af
