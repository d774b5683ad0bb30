/*
 * Chooses the next scene from the saved record and loads it in the background while a bar fills.
 * Start resets the time scale and frame settings and picks the target, LoadNextScene checks that
 * it exists, and the LoadAsync routine withholds activation until both the loading and the minimum
 * time are complete.
 */
#include "game/flow/LoadingScreen.h"

#include <algorithm>
#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/Graphic.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

using DataManagement::DataManager;
using DataManagement::PDM;

int LoadingScreen::ChooseTarget(bool firstLoadingScene, const PDM& record) {
  if (!firstLoadingScene) return record.nextScene;
  if (record.level == 0) return 3;
  return record.levelStarted ? 3 : 1;
}

void LoadingScreen::Start() {
  af::Time::SetTimeScale(1.0f);
  af::Application::vSyncCount = 0;
  af::Application::targetFrameRate = 60;
  PDM& d = DataManager<PDM>::Data();
  nextScene = ChooseTarget(firstLoadingScene, d);
  // The stored target serves once: unless something sets it again, the next loading screen goes to
  // scene 1.
  d.nextScene = 1;
  LoadNextScene(nextScene);
}

void LoadingScreen::LoadNextScene(int sceneIndex) {
  af::SceneManager* sm = af::SceneManager::Current();
  if (!sm) {
    af::log::Error("No scene manager: cannot load scene {}", sceneIndex);
    return;
  }
  if (!sm->HasScene(sceneIndex)) {
    af::log::Error("Scene {} is not part of this build", sceneIndex);
    return;
  }
  nextScene = sceneIndex;
  StartRoutine(LoadAsync(sceneIndex));
}

af::Routine LoadingScreen::LoadAsync(int sceneIndex) {
  std::shared_ptr<af::AsyncOperation> op = af::SceneManager::Current()->LoadSceneAsync(sceneIndex);
  if (!op) co_return;
  op->allowSceneActivation = false;
  float elapsed = 0.0f;
  while (!op->isDone()) {
    // At speed 1 the bar needs 1.2 s for its first 40 percent (0.6 at half rate) and 0.36 s for
    // the rest (0.9 at 2.5 times), about 1.56 s if loading keeps ahead.
    const float fill = progressImage ? progressImage->fillAmount : 0.0f;
    // Slow for the first 40 percent, fast afterwards.
    elapsed += af::Time::unscaledDeltaTime() * speed * (fill < 0.4f ? 0.5f : 2.5f);
    // A progress of 0.9 counts as full, so p can reach 1 while activation is still withheld; 0.45
    // gives half a bar.
    const float p = std::clamp(op->progress() / 0.9f, 0.0f, 1.0f);
    const float e = std::clamp(elapsed / kMinimumLoadingTime, 0.0f, 1.0f);
    if (progressImage) progressImage->fillAmount = std::min(p, e);
    if (p >= 1.0f && e >= 1.0f) op->allowSceneActivation = true;
    co_await af::NextFrame();
  }
}

void LoadingScreen::OnApplicationFocus(bool focused) {
  if (!focused) DataManager<PDM>::Save();
}
void LoadingScreen::OnApplicationPause(bool paused) {
  if (paused) DataManager<PDM>::Save();
}
void LoadingScreen::OnApplicationQuit() {
  DataManager<PDM>::Save();
}
