#pragma once
// Runs one level in the level scene: starts or resumes the level, starts the battle, decides
// how it ends (victory, defeat, no ammunition), keeps the record of it and leaves the scene by
// one of its exits. Saves the player record whenever the application loses focus, is paused or
// quits. The parts of the scene it sets going (bring-up, battle, end screens) listen to its
// moments below; game/scenes/LevelFlow.cpp wires them, in order.
#include <functional>
#include <optional>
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

  // Moments of the level. Where the record changes between two of them, they are two events,
  // so listeners see the record as it was at that point.
  af::Event<> onBringUp;        // Start: the scene's parts come up, in their order
  af::Event<> onDefeatResumed;  // Start: a defeat that stands shows its screen again
  af::Event<> onBattleStart;    // the start-battle control was accepted
  af::Event<> onVictory;        // the battle stops
  // The record counts the victory; it is saved after.
  af::Event<DataManagement::PDM&> onVictoryCounted;
  af::Event<> onVictorySaved;   // the victory screen
  af::Event<> onDefeat;         // the weapons stop
  af::Event<> onDefeatCounted;  // the attempt is counted, hit points not yet cleared
  af::Event<> onDefeatSaved;    // the defeat screen
  af::Event<> onNoAmmo;         // the battle stops
  af::Event<> onNoAmmoCounted;  // the out-of-ammunition screen
  af::Event<> onContinue;       // a life is spent: the level restarts after a save
  // Developer keys: money granted (the record changed), every ultimate, a level's experience.
  af::Event<> onCheatMoney;
  af::Event<> onCheatUltimates;
  af::Event<> onCheatExp;

  // Questions and work the flow leaves to the scene's parts. Unset, the battle cannot start,
  // no depth is recorded, and nothing in flight is credited.
  std::function<bool()> canStartBattle;
  std::function<std::optional<float>()> characterHeight;
  // Rewards still flying when the record is saved.
  std::function<void(DataManagement::PDM&)> creditInFlight;
  // Gold announced but not yet landed.
  std::function<int()> coinsInAir;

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
  void RecordDepth();
  void ResumeDefeat();
  static void LoadScene(int number);
  std::string outcome_;
  // The level scene whose save hooks are in place.
  inline static GameManager* hookOwner_ = nullptr;
};
