/*
 * Carries one level from Start through StartBattle to one of three endings, changing the saved
 * record between events, so the order of the statements decides what a listener reads. Victory and
 * defeat write the save file themselves; running out of ammunition leaves that to a later save.
 * The save hooks outlive a scene, so they reach the level through hookOwner_, which Start sets and
 * OnDestroy clears. The exits then set nextScene where needed and load a scene.
 */
#include "game/flow/GameManager.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Analytics.h"
#include "engine/time/Clock.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/TimeController.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {
// The reference is to the record in memory: edits through it reach the file only with a later
// Save.
PDM& Record() {
  return DataManager<PDM>::Data();
}
}  // namespace

void GameManager::LoadScene(int number) {
  if (af::SceneManager* sm = af::SceneManager::Current()) {
    sm->LoadScene(number);
  } else {
    af::log::Warning("No scene manager: scene {} not loaded", number);
  }
}

void GameManager::Start() {
  PDM& d = Record();
  d.CheckData();
  af::Application::vSyncCount = 0;
  af::Application::targetFrameRate = 60;
  if (WallTest1) WallTest1->SetActive(false);
  if (WallTest2) WallTest2->SetActive(false);
  // Runs before onBringUp, so the scene's parts come up on a cleared record for a fresh level and
  // on the kept one for a level in progress.
  if (!d.levelStarted) d.ClearLevel();

  onBringUp.Invoke();

  // Set after onBringUp, so during bring-up the flag still tells a resumed level from a fresh one.
  d.levelStarted = true;
  if (!d.levelStartEventSent) {
    af::Analytics::LevelStarted(d.level);
    d.levelStartEventSent = true;
  }
  // Rewards still flying when the record is saved (a quit among the moments) are kept.
  hookOwner_ = this;
  // The hook captures nothing and looks up hookOwner_ at each save, so creditInFlight may be
  // filled in later and a cleared owner turns the hook into a no-op.
  DataManager<PDM>::beforeSave = [](PDM& record) {
    if (hookOwner_ && hookOwner_->creditInFlight) hookOwner_->creditInFlight(record);
  };
  // Gold in flight lands in the record by itself (unless the scene ends first): the file holds
  // it already, the record in memory when it lands.
  DataManager<PDM>::beforeWrite = [](PDM& copy) {
    const GameManager* gm = GameManager::Instance();
    // With 120 coins in the record and 15 in the air, the file gets 135 while memory stays at 120
    // until they land. After a victory nothing is added here.
    if (copy.levelStarted && hookOwner_ && hookOwner_->coinsInAir && !(gm && gm->victory))
      copy.coins += hookOwner_->coinsInAir();
  };
  // A defeat stands until the player revives or gives up, also across a restart.
  if (DefeatStands(d)) ResumeDefeat();
}

void GameManager::OnDestroy() {
  // The scene that replaces this one may have set its own already.
  if (hookOwner_ != this) return;
  hookOwner_ = nullptr;
  DataManager<PDM>::beforeSave = nullptr;
  DataManager<PDM>::beforeWrite = nullptr;
}

bool GameManager::DefeatStands(const PDM& d) {
  return d.levelStarted && d.characterHP <= 0.0f;
}

// Restores only the flags and the screen. EndLevel_Defeated has already counted the attempt, and
// going through it again would count it twice.
void GameManager::ResumeDefeat() {
  defeated = true;
  levelEnded = true;
  outcome_ = "defeat";
  onDefeatResumed.Invoke();
  af::log::Info("Level lost (attempt {}): the defeat stands", Record().tryCount);
}

void GameManager::Update() {
  // Development keys; without a keyboard nothing here fires.
  using af::Input;
  static constexpr struct {
    const char* key;
    float scale;
  } kScales[] = {{"0", 0.0f}, {"1", 1.0f}, {"2", 2.0f}, {"3", 4.0f}, {"4", 8.0f}, {"`", 0.0f}};
  // These keys set the global scale past TimeController, so the next scale it applies replaces the
  // one chosen here.
  for (const auto& k : kScales)
    if (Input::GetKeyDown(k.key)) af::Time::SetTimeScale(k.scale);
  if (Input::GetKeyDown("w")) TEST_InfinityBullets = !TEST_InfinityBullets;
  if (Input::GetKeyDown("q")) {
    PDM& d = Record();
    d.rerollNum = 0;
    d.coins = 1000000;
    onCheatMoney.Invoke();
  }
  if (Input::GetKeyDown("v")) EndLevel_Victory();
  if (Input::GetKeyDown("9")) onCheatUltimates.Invoke();
  if (Input::GetKeyDown("space")) onCheatExp.Invoke();
}

void GameManager::StartBattle() {
  if (startButtonPressed || battleStarted) return;
  if (!canStartBattle || !canStartBattle()) return;
  // Set before the event, so a second press is refused even while battleStarted is still false.
  startButtonPressed = true;
  onBattleStart.Invoke();
}

void GameManager::RecordDepth() {
  PDM& d = Record();
  if (!characterHeight) return;
  // Depth grows downwards, so a smaller y is a new record: -15.5 replaces -12, while -10 does not.
  if (const std::optional<float> y = characterHeight(); y && *y < d.recordDepth) d.recordDepth = *y;
}

void GameManager::EndLevel_Victory() {
  if (victory || defeated) return;
  victory = true;
  AudioManager::PlayClip(AudioType::victory);
  onVictory.Invoke();
  levelEnded = true;
  outcome_ = "victory";
  PDM& d = Record();
  // Reported before the level number goes up, so the event names the level just won.
  af::Analytics::LevelFinished(true, d.tryCount, d.level);
  // A win after a revive leaves winRate as it is, while a defeat puts it back to 0.
  if (!d.reviveUsed) d.winRate += 1;
  d.ClearLevel();
  d.level += 1;
  d.nextScene = 1;
  onVictoryCounted.Invoke(d);
  DataManager<PDM>::Save();
  af::log::Info("Level won; next level {}", d.level);
  onVictorySaved.Invoke();
}

void GameManager::EndLevel_Defeated() {
  if (victory || defeated) return;
  defeated = true;
  onDefeat.Invoke();
  levelEnded = true;
  outcome_ = "defeat";
  onLevelEnded.Invoke();
  PDM& d = Record();
  d.tryCount += 1;
  d.rerollNum = 1;
  d.winRate = 0;
  onDefeatCounted.Invoke();
  // No hit points until a revive: a restart shows this defeat again instead of the level.
  d.characterHP = 0.0f;
  RecordDepth();
  DataManager<PDM>::Save();
  onDefeatSaved.Invoke();
  AudioManager::PlayClip(AudioType::lose);
  af::log::Info("Level lost (attempt {})", d.tryCount);
}

// Sets levelEnded but neither victory nor defeated, so the guards of the other endings still let
// one of them follow.
void GameManager::EndLeve_NoAmmo() {
  if (victory || defeated) return;
  onNoAmmo.Invoke();
  AudioManager::PlayClip(AudioType::no_bullets);
  levelEnded = true;
  outcome_ = "no_ammo";
  onLevelEnded.Invoke();
  PDM& d = Record();
  d.tryCount += 1;
  d.nextScene = 3;
  d.rerollNum = 1;
  // Until the reroll lesson has been shown the player leaves with at least 10 coins: 4 becomes 10,
  // 25 stays 25.
  if (!d.tutorialRerollShown && d.coins <= 9) d.coins = 10;
  RecordDepth();
  af::log::Info("Out of ammunition (attempt {})", d.tryCount);
  onNoAmmoCounted.Invoke();
}

void GameManager::DefeatAndGoMainMenu() {
  PDM& d = Record();
  // EndLevel_Defeated sends no analytics event; the loss is reported here, once the player gives
  // the level up.
  af::Analytics::LevelFinished(false, d.tryCount, d.level);
  d.ClearLevel();
  d.nextScene = 1;
  DataManager<PDM>::Save();
  LoadScene(2);
}

void GameManager::LoseLifeAndContinue() {
  // Comes before the save, so what the listeners change in the record is in the file when the
  // level restarts.
  onContinue.Invoke();
  DataManager<PDM>::Save();
  LoadScene(3);
}

void GameManager::VictoryAndQuit() {
  DataManager<PDM>::Save();
  Record().nextScene = 1;
  LoadScene(2);
}

void GameManager::ForceQuitLevel() {
  PDM& d = Record();
  d.ClearLevel();
  d.nextScene = 1;
  LoadScene(2);
}

void GameManager::PauseGame_Settings(bool pause) {
  if (TimeController* tc = TimeController::Instance()) tc->PauseSettings(pause);
}

void GameManager::PauseGame_CardMenu(bool pause) {
  if (TimeController* tc = TimeController::Instance()) tc->PauseCardMenu(pause);
}

void GameManager::OnApplicationFocus(bool focused) {
  if (!focused) DataManager<PDM>::Save();
}
void GameManager::OnApplicationPause(bool paused) {
  if (paused) DataManager<PDM>::Save();
}
void GameManager::OnApplicationQuit() {
  DataManager<PDM>::Save();
}
