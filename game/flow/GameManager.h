#pragma once
// Runs one level in the level scene: brings the scene's singletons up in a fixed order,
// starts or resumes the level, starts the battle, decides how it ends (victory, defeat, no
// ammunition) and leaves the scene by one of its exits. Saves the player record whenever the
// application loses focus, is paused or quits.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Singleton.h"

namespace DataManagement {
class PDM;
}

class GameManager : public af::Singleton<GameManager> {
 public:
  bool battleStarted = false;  // the battle runs
  bool levelEnded = false;     // the battle is over, whatever the outcome
  bool victory = false;        // once victory or defeated is set, no other outcome counts
  bool defeated = false;
  bool startButtonPressed = false;  // the start-battle control was accepted
  bool TEST_InfinityBullets = false;
  // At defeat and at no ammunition, not at victory.
  af::Event<> onLevelEnded;

  // Authored references.
  af::Color HilightColor{1.0f, 0.87f, 0.46f, 1.0f};
  af::GameObject* WallTest1 = nullptr;
  af::GameObject* WallTest2 = nullptr;
  af::Transform* ArrowTransform = nullptr;
  // The battle screen's touch panel: it takes touches only once the battle runs, so the
  // backpack's items stay draggable before.
  af::GameObject* TouchPanel = nullptr;

  // The scene start sequence.
  void Start() override;
  // Developer keys.
  void Update() override;

  // Controls.
  void StartBattle();
  void ForceQuitLevel();

  // Outcomes.
  void EndLevel_Victory();
  void EndLevel_Defeated();
  void EndLeve_NoAmmo();

  // Exits of the end-of-level screens.
  void DefeatAndGoMainMenu();
  void LoseLifeAndContinue();
  void VictoryAndQuit();

  void PauseGame_Settings(bool pause);
  void PauseGame_CardMenu(bool pause);

  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // The level in progress ended in a defeat that was neither revived nor given up.
  static bool DefeatStands(const DataManagement::PDM& d);

  // What the last ending was, for logs and reports: "", "victory", "defeat", "no_ammo".
  const std::string& outcome() const { return outcome_; }

 private:
  af::Routine BattleStart();
  void RecordDepth();
  void ResumeDefeat();
  static void LoadScene(int number);
  std::string outcome_;
  // The level scene whose save hooks are in place.
  inline static GameManager* hookOwner_ = nullptr;
};
