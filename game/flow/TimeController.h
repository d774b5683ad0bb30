#pragma once
// Owns the global time scale during a level. Three pause sources and a speed-up are kept as
// separate factors, so one source releasing its pause cannot cancel another's; the applied
// scale is their product. Also muffles the music while paused or before the battle.
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

class TimeController : public af::Singleton<TimeController> {
 public:
  float pauseSettingsTimeScale = 1.0f;
  float pauseCardMenuTimeScale = 1.0f;
  float pauseTutorialTimeScale = 1.0f;
  float speedUpMultiplier = 1.0f;
  af::Event<> onSettingsPause;
  af::Event<> onSettingsUnPause;

  // The product of the factors of the scene's instance (1 without one).
  static float timeScale();
  // timeScale while the battle runs, else 0: anything but exactly 1 muffles the music.
  float musicCutoff() const;

  void Init();
  void SetTimeScale(bool speedUp);
  void PauseSettings(bool pause);
  void PauseCardMenu(bool pause);
  void PauseTutorial(bool pause);
  // Applies the factors one frame from now.
  void CheckPause();

 private:
  float Product() const {
    return speedUpMultiplier * pauseCardMenuTimeScale * pauseTutorialTimeScale *
           pauseSettingsTimeScale;
  }
  af::Routine PauseCheck();
};
