#pragma once
// A scene load in progress. progress runs from 0 to 0.9 while the scene is built, stays at
// 0.9 while allowSceneActivation is false, and is 1 once the scene replaced the old ones.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace af {

class Scene;
class GameObject;

class AsyncOperation {
 public:
  float progress() const {
    if (isDone_) return 1.0f;
    return steps_.empty() ? (started_ ? 0.9f : 0.0f)
                          : 0.9f * static_cast<float>(built_) / static_cast<float>(steps_.size());
  }
  bool isDone() const { return isDone_; }
  int sceneNumber() const { return number_; }

  // False holds the finished scene back; the old scene keeps running meanwhile.
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  int number_ = -1;
  std::vector<std::function<void(Scene&)>> steps_;
  size_t built_ = 0;
  bool started_ = false;
  bool isDone_ = false;
  Scene* scene_ = nullptr;                 // where the steps build
  std::vector<Ref<GameObject>> heldBack_;  // roots kept inactive until activation
};

}  // namespace af
