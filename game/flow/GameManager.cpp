#include "game/flow/GameManager.h"

#include "game/enemies/EnemyManager.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Analytics.h"
#include "engine/time/Clock.h"
#include "game/backpack/ArrowController.h"
#include "game/backpack/GridController.h"
#include "game/backpack/InventoryTab.h"
#include "game/backpack/Item.h"
#include "game/backpack/NewItemsManager.h"
#include "game/backpack/UI_Inventory.h"
#include "game/combat/Aim_Controller.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/Character_Sprites.h"
#include "game/combat/TapToAim.h"
#include "game/combat/UI_TouchManager.h"
#include "game/combat/UI_Weapon.h"
#include "game/combat/UI_Weapons.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/currencies/UI_GemManager.h"
#include "game/currencies/UI_ResourceManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/TimeController.h"
#include "game/menus/NewWeaponUnlockManager.h"
#include "game/menus/RunStats.h"
#include "game/menus/UI_EndLevel_Defeated.h"
#include "game/menus/UI_EndLevel_NoAmmo.h"
#include "game/menus/UI_EndLevel_Victory.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/pickables/PickableFly.h"
#include "game/pickables/PickablesManager.h"
#include "game/progression/ExpManager.h"
#include "game/tutorial/Tutorial_Game.h"
#include "game/ultimates/UI_UltimateManager.h"
#include "game/world/LevelBackground.h"
#include "game/world/LevelController.h"
#include "game/world/LevelDataManager.h"
#include "game/world/RockChunkManager.h"
#include "game/world/SceneBackground.h"
#include "game/world/UI_LevelProgress.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {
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
  if (!d.levelStarted) d.ClearLevel();

  if (auto* ultimates = UI_UltimateManager::Instance()) ultimates->Init();
  // The order matters: generation needs the item levels, the time controller and the grid;
  // new items, enemies, chests and chunks need the generated level.
  if (auto* unlocks = NewWeaponUnlockManager::Instance()) unlocks->Init();
  if (auto* tutorial = Tutorial_Game::Instance()) tutorial->Init();
  if (auto* ldm = LevelDataManager::Instance()) ldm->Init();
  if (auto* tc = TimeController::Instance()) tc->Init();
  if (auto* grid = GridController::Instance()) grid->Init();
  if (auto* coins = UI_CoinManager::Instance()) coins->Init();
  if (auto* res = UI_ResourceManager::Instance()) res->Init();
  // The level's screen shows the gem count too; its counter only needs the value.
  if (auto* gems = UI_GemManager::Instance()) gems->Init();
  if (auto* lc = LevelController::Instance()) {
    const PM* pm = PM::Instance();
    lc->SpawnRocksNew(pm && pm->Data ? pm->Data->GetLevelInfo() : nullptr, false);
  }
  if (auto* offers = NewItemsManager::Instance()) offers->Init();
  if (auto* enemies = EnemyManager::Instance()) enemies->Init();
  if (auto* chests = PickablesManager::Instance()) chests->Init();
  if (auto* chunks = RockChunkManager::Instance()) chunks->Init();
  if (auto* tab = InventoryTab::Instance()) tab->Show();
  if (auto* inventory = UI_Inventory::Instance()) {
    inventory->UpdateStartButton();
    inventory->UpdateRerollButton();
  }
  if (auto* ch = Character_Controller::Instance()) ch->Init();
  if (auto* rig = Character_Sprites::Instance()) rig->Init();
  if (auto* exp = ExpManager::Instance()) exp->Init();
  if (auto* aim = Aim_Controller::Instance()) aim->Init();
  if (auto* bg = SceneBackground::Instance()) bg->Init();

  d.levelStarted = true;
  if (!d.levelStartEventSent) {
    af::Analytics::LevelStarted(d.level);
    d.levelStartEventSent = true;
  }
  // Rewards still flying when the record is saved (a quit among the moments) are kept.
  hookOwner_ = this;
  DataManager<PDM>::beforeSave = [](PDM& record) {
    PickableFly::CreditInFlight(record, record.levelStarted);
  };
  // Gold in flight lands in the record by itself (unless the scene ends first): the file holds
  // it already, the record in memory when it lands.
  DataManager<PDM>::beforeWrite = [](PDM& copy) {
    const UI_CoinManager* coins = UI_CoinManager::Instance();
    const GameManager* gm = GameManager::Instance();
    if (copy.levelStarted && coins && !(gm && gm->victory)) copy.coins += coins->coins_in_air;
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

void GameManager::ResumeDefeat() {
  defeated = true;
  levelEnded = true;
  outcome_ = "defeat";
  if (auto* inventory = UI_Inventory::Instance()) inventory->Hide();
  if (auto* offers = NewItemsManager::Instance()) offers->HideItems();
  if (auto* tab = InventoryTab::Instance()) tab->Hide();
  if (auto* screen = UI_EndLevel_Defeated::Instance()) screen->Show();
  af::log::Info("Level lost (attempt {}): the defeat stands", Record().tryCount);
}

void GameManager::Update() {
  // Development keys; without a keyboard nothing here fires.
  using af::Input;
  static constexpr struct {
    const char* key;
    float scale;
  } kScales[] = {{"0", 0.0f}, {"1", 1.0f}, {"2", 2.0f}, {"3", 4.0f}, {"4", 8.0f}, {"`", 0.0f}};
  for (const auto& k : kScales)
    if (Input::GetKeyDown(k.key)) af::Time::SetTimeScale(k.scale);
  if (Input::GetKeyDown("w")) TEST_InfinityBullets = !TEST_InfinityBullets;
  if (Input::GetKeyDown("q")) {
    PDM& d = Record();
    d.rerollNum = 0;
    d.coins = 1000000;
    if (auto* coins = UI_CoinManager::Instance()) coins->UpdateCoins();
    if (auto* inventory = UI_Inventory::Instance()) inventory->UpdateRerollButton();
    if (auto* offers = NewItemsManager::Instance()) offers->UpdateRerollButton();
  }
  if (Input::GetKeyDown("v")) EndLevel_Victory();
  if (Input::GetKeyDown("9"))
    if (auto* ultimates = UI_UltimateManager::Instance()) {
      const PM* pm = PM::Instance();
      if (pm && pm->Data)
        for (const auto& item : pm->Data->itemDataOrder())
          if (item.get()) ultimates->AddUltimate(item->itemID, 3);
      ultimates->UpdateUltimateButtons();
    }
  if (Input::GetKeyDown("space"))
    if (auto* exp = ExpManager::Instance()) exp->AddRequiredExp();
}

void GameManager::StartBattle() {
  if (startButtonPressed || battleStarted) return;
  if (Tutorial_Game::StageNum() > 0) return;
  GridController* grid = GridController::Instance();
  if (!grid || !grid->CanStartBattle()) return;
  startButtonPressed = true;
  if (auto* inventory = UI_Inventory::Instance()) inventory->Hide();
  StartRoutine(BattleStart());
}

af::Routine GameManager::BattleStart() {
  GridController* grid = GridController::Instance();
  const std::vector<Item*> order = grid ? grid->GetWeaponsOrder() : std::vector<Item*>{};
  // Held by weak references: items are destroyed as they arrive.
  const std::vector<af::Ref<Item>> weaponOrder(order.begin(), order.end());
  UI_Weapons* weapons = UI_Weapons::Instance();
  if (weapons) weapons->Init(order);
  if (auto* arrows = ArrowController::Instance()) arrows->Hide();
  if (auto* offers = NewItemsManager::Instance()) offers->HideItems();
  if (auto* background = LevelBackground::Instance()) background->Hide();
  if (grid) {
    // Copy: upgrades leave the list as they fly off.
    const std::vector<af::Ref<Item>> placed(grid->items.begin(), grid->items.end());
    PDM& d = Record();
    for (const af::Ref<Item>& item : placed) {
      if (!item) continue;
      item->GoToWeapon();
      if (item->itemData)
        if (auto* save = d.GetItemSaveData(item->itemData->itemID)) save->newOne = false;
    }
  }
  co_await af::WaitSeconds(0.5f);
  for (size_t i = 0; i < weaponOrder.size(); ++i) {
    Item* item = weaponOrder[i].get();
    if (item && weapons && i < weapons->weapons.size())
      item->GoToNewParent(weapons->weapons[i]->weapon_rt);
    AudioManager::PlayClip(AudioType::weapon_load, 0.95f);
    co_await af::WaitSeconds(0.075f);
  }
  if (TouchPanel) TouchPanel->SetActive(true);
  if (auto* ultimates = UI_UltimateManager::Instance()) ultimates->StartBattle();
  if (Record().tutorialTapToAimShown) {
    if (auto* touch = UI_TouchManager::Instance()) touch->firstTouchIsDone = true;
  } else if (auto* hint = TapToAim::Instance()) {
    hint->Show();
  }
  if (ArrowTransform) af::Destroy(&ArrowTransform->gameObject());
  ArrowTransform = nullptr;
  if (auto* progress = UI_LevelProgress::Instance()) progress->Init();
  if (auto* coins = UI_CoinManager::Instance()) coins->StartBattle();
  if (auto* tab = InventoryTab::Instance()) tab->Hide();
  battleStarted = true;
  if (TimeController* tc = TimeController::Instance()) tc->CheckPause();
}

void GameManager::RecordDepth() {
  PDM& d = Record();
  if (const auto* ch = Character_Controller::Instance()) {
    const float y = ch->transform().position().y;
    if (y < d.recordDepth) d.recordDepth = y;
  }
}

void GameManager::EndLevel_Victory() {
  if (victory || defeated) return;
  victory = true;
  AudioManager::PlayClip(AudioType::victory);
  if (auto* weapons = UI_Weapons::Instance()) weapons->EndBattle();
  if (auto* ultimates = UI_UltimateManager::Instance()) ultimates->BattleEnd();
  levelEnded = true;
  outcome_ = "victory";
  PDM& d = Record();
  af::Analytics::LevelFinished(true, d.tryCount, d.level);
  if (!d.reviveUsed) d.winRate += 1;
  d.ClearLevel();
  d.level += 1;
  d.nextScene = 1;
  if (const auto* unlocks = NewWeaponUnlockManager::Instance()) unlocks->CountVictory(d);
  DataManager<PDM>::Save();
  af::log::Info("Level won; next level {}", d.level);
  if (auto* noAmmo = UI_EndLevel_NoAmmo::Instance()) noAmmo->Hide();
  if (auto* screen = UI_EndLevel_Victory::Instance()) screen->Show();
}

void GameManager::EndLevel_Defeated() {
  if (victory || defeated) return;
  defeated = true;
  if (auto* weapons = UI_Weapons::Instance()) weapons->EndBattle();
  levelEnded = true;
  outcome_ = "defeat";
  onLevelEnded.Invoke();
  PDM& d = Record();
  d.tryCount += 1;
  d.rerollNum = 1;
  d.winRate = 0;
  if (auto* ultimates = UI_UltimateManager::Instance()) ultimates->BattleEnd();
  // No hit points until a revive: a restart shows this defeat again instead of the level.
  d.characterHP = 0.0f;
  RecordDepth();
  DataManager<PDM>::Save();
  if (auto* screen = UI_EndLevel_Defeated::Instance()) screen->Show();
  AudioManager::PlayClip(AudioType::lose);
  af::log::Info("Level lost (attempt {})", d.tryCount);
}

void GameManager::EndLeve_NoAmmo() {
  if (victory || defeated) return;
  if (auto* weapons = UI_Weapons::Instance()) weapons->EndBattle();
  if (auto* ultimates = UI_UltimateManager::Instance()) ultimates->BattleEnd();
  AudioManager::PlayClip(AudioType::no_bullets);
  levelEnded = true;
  outcome_ = "no_ammo";
  onLevelEnded.Invoke();
  PDM& d = Record();
  d.tryCount += 1;
  d.nextScene = 3;
  d.rerollNum = 1;
  if (!d.tutorialRerollShown && d.coins <= 9) d.coins = 10;
  RecordDepth();
  af::log::Info("Out of ammunition (attempt {})", d.tryCount);
  if (auto* screen = UI_EndLevel_NoAmmo::Instance()) screen->Show(false);
}

void GameManager::DefeatAndGoMainMenu() {
  PDM& d = Record();
  af::Analytics::LevelFinished(false, d.tryCount, d.level);
  d.ClearLevel();
  d.nextScene = 1;
  DataManager<PDM>::Save();
  LoadScene(2);
}

void GameManager::LoseLifeAndContinue() {
  // Gold still flying to the counter would be lost with the scene.
  if (auto* coins = UI_CoinManager::Instance()) coins->CheckAirCoins();
  RunStats::CarryOver();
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
