/*
 * Combines the pause and speed-up factors into one global time scale. A pause changes its own
 * factor and starts a routine that applies the product on the next frame, while SetTimeScale
 * applies it at once.
 */
#include "game/flow/TimeController.h"

#include "engine/time/Clock.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"

float TimeController::timeScale() {
  const TimeController* tc = Instance();
  return tc ? tc->Product() : 1.0f;
}

float TimeController::musicCutoff() const {
  const GameManager* gm = GameManager::Instance();
  return (gm && gm->battleStarted) ? Product() : 0.0f;
}

void TimeController::Init() {
  pauseSettingsTimeScale = pauseCardMenuTimeScale = pauseTutorialTimeScale = 1.0f;
  CheckPause();
  SetTimeScale(false);
}

void TimeController::SetTimeScale(bool speedUp) {
  speedUpMultiplier = speedUp ? 2.0f : 1.0f;
  af::Time::SetTimeScale(Product());
}

void TimeController::PauseSettings(bool pause) {
  // Only this factor changes: at double speed the product goes from 2 to 0, and back to 2 on
  // release unless another pause still holds it at 0.
  pauseSettingsTimeScale = pause ? 0.0f : 1.0f;
  CheckPause();
  if (pause) {
    onSettingsPause.Invoke();
  } else {
    onSettingsUnPause.Invoke();
  }
}

void TimeController::PauseCardMenu(bool pause) {
  pauseCardMenuTimeScale = pause ? 0.0f : 1.0f;
  CheckPause();
}

void TimeController::PauseTutorial(bool pause) {
  pauseTutorialTimeScale = pause ? 0.0f : 1.0f;
  CheckPause();
}

void TimeController::CheckPause() {
  StartRoutine(PauseCheck());
}

af::Routine TimeController::PauseCheck() {
  co_await af::NextFrame();
  // The product is read after the wait, so several changes within one frame all end in the same
  // final scale.
  af::Time::SetTimeScale(Product());
  AudioManager::SetCutoff(musicCutoff() != 1.0f);
}
