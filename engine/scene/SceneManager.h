#pragma once
// Scenes by number, each built by its registered builder. Loading a scene unloads every
// other scene except the persistent one (objects passed to DontDestroyOnLoad live there).
//
//   scenes.Register(1, "Menu", [](af::Scene& s) { BuildMenu(s); });
//   auto op = scenes.LoadSceneAsync(3);
//   op->allowSceneActivation = false;  // ... later true, when the loading bar is full
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/AsyncOperation.h"

namespace af {

// Builds part of a scene. The scene is the active one while a step runs, so Instantiate
// without a parent puts objects there too.
using SceneStep = std::function<void(Scene&)>;
// Called for every load: the steps that build the scene, in order. Loaded asynchronously, a
// scene gets one step a frame, so a big one spreads its building and its progress moves.
using SceneBuilder = std::function<std::vector<SceneStep>()>;

class SceneManager : public System {
 public:
  // Joins the runtime's frame. Make it after the runtime and drop it before.
  explicit SceneManager(Runtime& rt);
  ~SceneManager() override;
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // The manager made last, or null.
  static SceneManager* Current() { return current_; }

  void Register(int number, std::string name, SceneStep build);
  void RegisterSteps(int number, std::string name, SceneBuilder builder);
  bool HasScene(int number) const { return scenes_.count(number) != 0; }

  // Builds scene `number` in one go after unloading the others. Asked during a frame, it
  // happens at the end of that frame, so the caller finishes its update first. False (and
  // logged) for a number nobody registered.
  bool LoadScene(int number);
  // Builds the scene over the coming frames while the current ones run on; activates it
  // (unloading the others) once built and allowed. Loads asked together run one after the
  // other. Null (and logged) for an unknown number.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int number);

  // Number of the active scene, or -1.
  int activeSceneNumber() const;

  void BeginFrame() override { inFrame_ = true; }
  void EndFrame() override;

 private:
  struct Entry {
    std::string name;
    SceneBuilder builder;
  };
  const Entry* Find(int number) const;
  void LoadNow(int number);
  void BuildStep(AsyncOperation& op);
  void Activate(AsyncOperation& op);
  void UnloadAllBut(const Scene* keep);

  static SceneManager* current_;
  SceneManager* previous_ = nullptr;
  Runtime& rt_;
  std::map<int, Entry> scenes_;
  std::vector<std::shared_ptr<AsyncOperation>> loads_;  // the first one is being built
  int pendingLoad_ = -1;                                // LoadScene asked during the frame
  bool inFrame_ = false;
};

}  // namespace af
