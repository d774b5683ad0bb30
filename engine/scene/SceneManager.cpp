#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace af {

SceneManager* SceneManager::current_ = nullptr;

SceneManager::SceneManager(Runtime& rt) : rt_(rt) {
  previous_ = current_;
  current_ = this;
  rt_.AddSystem(this);
}

SceneManager::~SceneManager() {
  rt_.RemoveSystem(this);
  if (current_ == this) current_ = previous_;
}

void SceneManager::Register(int number, std::string name, SceneStep build) {
  RegisterSteps(number, std::move(name),
                [build = std::move(build)] { return std::vector<SceneStep>{build}; });
}

void SceneManager::RegisterSteps(int number, std::string name, SceneBuilder builder) {
  scenes_[number] = Entry{std::move(name), std::move(builder)};
}

const SceneManager::Entry* SceneManager::Find(int number) const {
  auto it = scenes_.find(number);
  if (it != scenes_.end()) return &it->second;
  log::Error("Scene {} couldn't be loaded: no scene has that number.", number);
  return nullptr;
}

int SceneManager::activeSceneNumber() const {
  const Scene* s = rt_.activeScene();
  return s && s != &rt_.persistentScene() ? s->buildIndex() : -1;
}

bool SceneManager::LoadScene(int number) {
  if (!Find(number)) return false;
  if (inFrame_) {
    pendingLoad_ = number;  // the last request of the frame wins
  } else {
    LoadNow(number);
  }
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int number) {
  if (!Find(number)) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  op->number_ = number;
  loads_.push_back(op);
  return op;
}

void SceneManager::UnloadAllBut(const Scene* keep) {
  std::vector<Scene*> doomed;
  for (const auto& s : rt_.scenes()) {
    Scene* scene = s.get();
    if (scene == keep || scene == &rt_.persistentScene()) continue;
    // Scenes still being built for a later load stay.
    const bool staged = std::any_of(loads_.begin(), loads_.end(),
                                    [&](const auto& op) { return op->scene_ == scene; });
    if (!staged) doomed.push_back(scene);
  }
  for (Scene* s : doomed) rt_.UnloadScene(s);
}

void SceneManager::LoadNow(int number) {
  const Entry* e = Find(number);
  if (!e) return;
  std::vector<SceneStep> steps = e->builder();
  UnloadAllBut(nullptr);
  Scene& scene = rt_.CreateScene(e->name, number);
  rt_.SetActiveScene(&scene);
  // Awake runs once the whole scene stands, so builders can wire references in any order.
  rt_.BeginConstruction();
  for (auto& step : steps) step(scene);
  rt_.EndConstruction();
}

void SceneManager::BuildStep(AsyncOperation& op) {
  Scene* previous = rt_.activeScene();
  if (!op.started_) {
    const Entry* e = Find(op.number_);
    if (e) op.steps_ = e->builder();
    op.scene_ = &rt_.CreateScene(e ? e->name : "Scene", op.number_);
    op.started_ = true;
  }
  if (op.built_ < op.steps_.size()) {
    rt_.SetActiveScene(op.scene_);
    rt_.BeginConstruction();
    op.steps_[op.built_](*op.scene_);
    // Nothing of the new scene wakes before activation: its roots wait inactive (those the
    // builder left inactive stay so).
    for (GameObject* root : op.scene_->rootObjects()) {
      if (!root->activeSelf()) continue;
      root->SetActive(false);
      op.heldBack_.emplace_back(root);
    }
    rt_.EndConstruction();
    rt_.SetActiveScene(previous ? previous : &rt_.persistentScene());
    ++op.built_;
  }
}

void SceneManager::Activate(AsyncOperation& op) {
  UnloadAllBut(op.scene_);
  rt_.SetActiveScene(op.scene_);
  rt_.BeginConstruction();
  for (const Ref<GameObject>& r : op.heldBack_)
    if (GameObject* g = r.get()) g->SetActive(true);
  rt_.EndConstruction();
  op.heldBack_.clear();
  op.steps_.clear();
  op.isDone_ = true;
}

void SceneManager::EndFrame() {
  // Still "in the frame": loads asked from here on wait for the next one.
  if (pendingLoad_ >= 0) {
    const int n = std::exchange(pendingLoad_, -1);
    LoadNow(n);
  }
  if (!loads_.empty()) {
    std::shared_ptr<AsyncOperation> op = loads_.front();
    if (!op->started_ || op->built_ < op->steps_.size()) BuildStep(*op);
    // One step a frame; activation follows the last one at once when it's allowed.
    if (op->built_ >= op->steps_.size() && op->allowSceneActivation) {
      loads_.erase(loads_.begin());
      Activate(*op);
    }
  }
  inFrame_ = false;
}

}  // namespace af
