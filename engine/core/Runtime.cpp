#include "engine/core/Runtime.h"

#include <cxxabi.h>
#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace af {

Runtime* Runtime::current_ = nullptr;

Runtime::Runtime(uint64_t seed) : routines_(clock_), random_(seed) {
  previous_ = current_;
  current_ = this;
  Time::current = &clock_;
  RoutineScheduler::current = nullptr;
  routines_.onError = [](const std::string& m) { log::Error("{}", m); };
}

Runtime::~Runtime() {
  // Hooks still see a working runtime while the scenes go.
  while (!scenes_.empty()) {
    Scene* s = scenes_.back().get();
    while (!s->Roots().empty()) DestroyObjectTree(s->Roots().back());
    scenes_.pop_back();
  }
  current_ = previous_;
  Time::current = previous_ ? &previous_->clock_ : nullptr;
}

Runtime& Runtime::Current() {
  assert(current_ && "No runtime. Create an af::Runtime first.");
  return *current_;
}

Scene& Runtime::CreateScene(std::string name, int buildIndex) {
  scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), buildIndex));
  Scene* s = scenes_.back().get();
  if (!active_ || active_ == persistent_) active_ = s;
  return *s;
}

void Runtime::UnloadScene(Scene* scene) {
  if (!scene || scene == persistent_) return;
  while (!scene->Roots().empty()) DestroyObjectTree(scene->Roots().back());
  auto it =
      std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& p) { return p.get() == scene; });
  if (it == scenes_.end()) return;
  scenes_.erase(it);
  if (active_ == scene) {
    active_ = nullptr;
    for (const auto& s : scenes_)
      if (s.get() != persistent_) active_ = s.get();
    if (!active_ && persistent_) active_ = persistent_;
  }
}

Scene* Runtime::FindScene(int buildIndex) const {
  for (const auto& s : scenes_)
    if (s->buildIndex() == buildIndex && s.get() != persistent_) return s.get();
  return nullptr;
}

Scene& Runtime::persistentScene() {
  if (!persistent_) {
    Scene* keepActive = active_;
    persistent_ = &CreateScene("DontDestroyOnLoad", -1);
    active_ = keepActive ? keepActive : persistent_;
  }
  return *persistent_;
}

void Runtime::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  while (go->parent()) go = go->parent();
  Scene& target = persistentScene();
  if (&go->scene() == &target) return;
  go->scene_->RemoveRoot(go);
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    target.Adopt(g->scene_->Release(g));
    g->scene_ = &target;
    for (GameObject* c : g->children_) stack.push_back(c);
  }
  target.AddRoot(go);
}

void Runtime::AddSystem(System* s) {
  systems_.push_back(s);
}
void Runtime::RemoveSystem(System* s) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), s), systems_.end());
}

// ---- components -------------------------------------------------------------------------

void Runtime::Register(Component* c) {
  if (c->IsSceneSingleton()) ++findVersion_;
  c->updateIndex_ = components_.size();
  components_.push_back(c);
  live_.push_back(0);
}

void Runtime::Unregister(Component* c) {
  if (c->updateIndex_ < components_.size() && components_[c->updateIndex_] == c) {
    components_[c->updateIndex_] = nullptr;
    live_[c->updateIndex_] = 0;
    ++freeSlots_;
  }
  c->updateIndex_ = SIZE_MAX;
}

void Runtime::Activate(Component* c) {
  if (c->destroyed_ || !c->gameObject_->activeInHierarchy()) return;
  if (constructing_ > 0) {
    pendingAwake_.emplace_back(c);
    return;
  }
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  c->RefreshEnabled();  // queues its Start once it is enabled
}

void Runtime::EndConstruction() {
  assert(constructing_ > 0 && "EndConstruction without BeginConstruction.");
  if (--constructing_ > 0) return;
  // Awake may build more objects; they join the list.
  for (size_t i = 0; i < pendingAwake_.size(); ++i)
    if (Component* c = pendingAwake_[i].get()) Activate(c);
  pendingAwake_.clear();
}

template <class F>
void Runtime::ForEachEnabled(uint8_t mask, F&& f) {
  const size_t n = components_.size();  // components added now wait for their Start
  const uint64_t wide = mask * 0x0101010101010101ull;
  for (size_t i = 0; i < n;) {
    // Eight slots at a time while none of them is wanted: most are not.
    if (i + 8 <= n) {
      uint64_t eight;
      std::memcpy(&eight, live_.data() + i, sizeof eight);
      if ((eight & wide) == 0) {
        i += 8;
        continue;
      }
    }
    // Read at each step: a call may disable a later one, or add components (and move live_).
    if (live_[i] & mask) f(components_[i]);
    ++i;
  }
}

void Runtime::QueueStart(Component* c) {
  c->startQueued_ = true;
  toStart_.emplace_back(c);
}

void Runtime::RunStarts() {
  // Start runs once, before the first update, for components enabled by then. One disabled
  // since it was queued leaves the list and joins again when it is enabled.
  ++startPasses_;
  if (toStart_.empty()) return;
  for (size_t i = 0; i < toStart_.size(); ++i) {  // Starts may queue more
    Component* c = toStart_[i].get();
    if (!c) continue;
    c->startQueued_ = false;
    if (c->started_ || !c->enabledCalled_) continue;
    c->started_ = true;
    UpdateLive(c);
    c->Start();
  }
  toStart_.clear();
}

// ---- the frame --------------------------------------------------------------------------

void Runtime::FixedPhase() {
  clock_.fixedAccumulator += clock_.deltaTime;
  const double step = clock_.fixedDeltaTime;
  // Scaled with the time scale so that fast-forward loses no physics time; bounded so that an
  // absurd scale cannot ask for millions of steps.
  const float scale = clock_.timeScale > 1.0f ? std::min(clock_.timeScale, 100.0f) : 1.0f;
  const int maxSteps =
      static_cast<int>(std::ceil(static_cast<float>(clock_.maxFixedStepsPerFrame) * scale));
  int steps = 0;
  while (clock_.fixedAccumulator + 1e-9 >= step && steps < maxSteps) {
    clock_.inFixedStep = true;
    for (System* s : systems_) s->FixedStep(clock_.fixedDeltaTime);
    ForEachEnabled(Component::kFixedUpdateHook, [](Component* c) { c->FixedUpdate(); });
    routines_.RunFixedStep();
    clock_.inFixedStep = false;
    for (System* s : systems_) s->AfterFixedStep();
    clock_.fixedAccumulator -= step;
    clock_.fixedTime += step;
    ++steps;
  }
  // A frame longer than the steps allowed: drop the lag instead of catching up later.
  if (clock_.fixedAccumulator >= step) clock_.fixedAccumulator = 0.0;
}

void Runtime::Frame(float unscaledDt) {
  RoutineScheduler::current = &routines_;
  // Counted at the start, so a wait begun between frames k and k+1 (stamped k) ends in k+1.
  ++clock_.frameCount;
  const float capped = std::clamp(unscaledDt, 0.0f, clock_.maximumDeltaTime);
  clock_.unscaledDeltaTime = capped;
  clock_.deltaTime = capped * clock_.timeScale;
  clock_.time += clock_.deltaTime;
  clock_.unscaledTime += capped;

  using Wall = std::chrono::steady_clock;
  const auto seconds = [](Wall::time_point a, Wall::time_point b) {
    return std::chrono::duration<double>(b - a).count();
  };
  const auto t0 = Wall::now();
  for (System* s : systems_) s->BeginFrame();
  RunStarts();
  const auto t1 = Wall::now();
  FixedPhase();
  const auto t2 = Wall::now();
  RunStarts();
  ForEachEnabled(Component::kUpdateHook, [](Component* c) { c->Update(); });
  routines_.RunFrame();
  ForEachEnabled(Component::kLateUpdateHook, [](Component* c) { c->LateUpdate(); });
  const auto t3 = Wall::now();
  for (System* s : systems_) s->Render();
  const auto t4 = Wall::now();

  // Delayed destruction that has come due joins this frame's queue.
  if (!delayed_.empty()) {
    for (auto it = delayed_.begin(); it != delayed_.end();) {
      if (it->at <= clock_.time + 1e-9) {
        destroyQueue_.push_back(it->obj);
        it = delayed_.erase(it);
      } else {
        ++it;
      }
    }
  }
  ProcessDestroyQueue();
  CompactComponents();
  for (System* s : systems_) s->EndFrame();
  frameTimes_.physics = seconds(t1, t2);
  frameTimes_.update = seconds(t0, t1) + seconds(t2, t3);
  frameTimes_.render = seconds(t3, t4);
  frameTimes_.total = seconds(t0, Wall::now());
}

// ---- destruction ------------------------------------------------------------------------

void Runtime::Destroy(Object* obj, float delay) {
  if (!obj) return;
  if (delay > 0.0f) {
    delayed_.push_back(Doomed{clock_.time + delay, Ref<Object>(obj)});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    if (go->destroyMarked_) return;
    go->destroyMarked_ = true;
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    if (c->destroyMarked_) return;
    c->destroyMarked_ = true;
  }
  destroyQueue_.emplace_back(obj);
}

void Runtime::ProcessDestroyQueue() {
  // Hooks may mark more objects; they go in the same pass.
  for (size_t i = 0; i < destroyQueue_.size(); ++i)
    if (Object* o = destroyQueue_[i].get()) DestroyImmediate(o);
  destroyQueue_.clear();
}

void Runtime::DestroyImmediate(Object* obj) {
  if (!obj) return;
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    DestroyObjectTree(go);
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    DestroyComponent(c);
  }
}

void Runtime::DestroyComponent(Component* c) {
  GameObject* go = c->gameObject_;
  if (c->destroyed_) return;
  routines_.StopAll(c);
  const bool wasAwake = c->awoken_;
  c->destroyed_ = true;
  c->RefreshEnabled();  // OnDisable if it was enabled
  if (wasAwake) c->OnDestroy();
  routines_.StopAll(c);  // in case OnDestroy started one
  Unregister(c);
  if (go->destroying_) return;  // the object frees all its components together
  auto& list = go->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
}

void Runtime::DestroyObjectTree(GameObject* go) {
  if (go->destroying_) return;
  // Phase 1: hooks, children first, while every object in the tree is still intact.
  std::vector<GameObject*> order;
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->destroying_ = true;
    order.push_back(g);
    for (GameObject* ch : g->children_) stack.push_back(ch);
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject* g = *it;
    for (size_t i = 0; i < g->components_.size(); ++i) DestroyComponent(g->components_[i].get());
  }
  // Phase 2: detach the root and free the tree.
  Scene* scene = go->scene_;
  if (go->parent_) {
    auto& sib = go->parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), go));
    go->parent_ = nullptr;
  } else {
    scene->RemoveRoot(go);
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject* g = *it;
    g->components_.clear();  // Ref<> to them reads null from here
    g->children_.clear();
    std::unique_ptr<GameObject> owned = g->scene_->Release(g);
  }
}

void Runtime::CompactComponents() {
  if (freeSlots_ * 4 < components_.size() && freeSlots_ < 1024) return;
  size_t out = 0;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c) continue;
    c->updateIndex_ = out;
    live_[out] = live_[i];
    components_[out++] = c;
  }
  components_.resize(out);
  live_.resize(out);
  freeSlots_ = 0;
}

// ---- application notifications ----------------------------------------------------------

void Runtime::BroadcastFocus(bool focused) {
  ForEachEnabled(kLive, [&](Component* c) { c->OnApplicationFocus(focused); });
}
void Runtime::BroadcastPause(bool paused) {
  ForEachEnabled(kLive, [&](Component* c) { c->OnApplicationPause(paused); });
}
void Runtime::BroadcastQuit() {
  ForEachEnabled(kLive, [](Component* c) { c->OnApplicationQuit(); });
}

}  // namespace af

namespace af::detail {

void MissingSingleton(const std::type_info& kind) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(kind.name(), nullptr, nullptr, &status);
  const std::string name = status == 0 && demangled ? demangled : kind.name();
  std::free(demangled);
  std::string scenes;
  if (Runtime* rt = Runtime::TryCurrent())
    for (const auto& scene : rt->scenes()) scenes += (scenes.empty() ? "" : ", ") + scene->name();
  log::Error("No {} in the loaded scenes ({}): the scene was built without it", name,
             scenes.empty() ? "none" : scenes);
  std::abort();
}

}  // namespace af::detail
