/*
 * Connects the level's flow to the systems that carry it out: WireLevelFlow fills GameManager's
 * events and callbacks, and WireAnchor gives MainAnchor its scroll function. The listeners look
 * their targets up through Instance() when they run and skip those that are null, so wiring does
 * not need them to exist yet. Bring-up is a fixed sequence of Init calls, while the battle start
 * is a coroutine that sends the backpack's weapons to their slots before it sets battleStarted.
 * The endings stop combat and show their screens from separate events.
 */
#include "game/scenes/LevelFlow.h"
#include "game/persistence/CurrentLevel.h"

#include <optional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Material.h"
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
#include "game/flow/GameManager.h"
#include "game/flow/MainAnchor.h"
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
#include "game/world/WallController.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {

// Returned by reference, so BattleStart's change to newOne lands in the shared record and not in a
// copy.
PDM& Record() {
  return DataManager<PDM>::Data();
}

void BringUp() {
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
    // Rocks are spawned even when PM or its data is absent; the level info passed is then null.
    lc->SpawnRocksNew(pm && pm->Data ? CurrentLevelInfo(*pm->Data) : nullptr, false);
  }
  if (auto* offers = NewItemsManager::Instance()) offers->Init();
  if (auto* enemies = EnemyManager::Instance()) enemies->Init();
  if (auto* chests = PickablesManager::Instance()) chests->Init();
  if (auto* chunks = RockChunkManager::Instance()) chunks->Init();
  if (auto* tab = InventoryTab::Instance()) tab->Show();
  // Refreshed only after the grid, the coins and the offers have had their Init.
  if (auto* inventory = UI_Inventory::Instance()) {
    inventory->UpdateStartButton();
    inventory->UpdateRerollButton();
  }
  if (auto* ch = Character_Controller::Instance()) ch->Init();
  if (auto* rig = Character_Sprites::Instance()) rig->Init();
  if (auto* exp = ExpManager::Instance()) exp->Init();
  if (auto* aim = Aim_Controller::Instance()) aim->Init();
  if (auto* bg = SceneBackground::Instance()) bg->Init();
}

// The backpack's items fly to their weapon slots one after another, then the battle runs.
af::Routine BattleStart(GameManager& gm) {
  // The order is taken before anything moves and links items to slots: the item at index i flies
  // to weapons->weapons[i]. UI_Weapons::Init gets the same order, so the two must not be computed
  // separately.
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
      // An item may vanish while earlier ones are being sent off; its reference then reads null
      // and it is skipped. The item is still read after GoToWeapon, so that call must not destroy
      // it at once.
      if (!item) continue;
      item->GoToWeapon();
      if (item->itemData)
        if (auto* save = d.GetItemSaveData(item->itemData->itemID)) save->newOne = false;
    }
  }
  co_await af::WaitSeconds(0.5f);
  // Launches are spaced by 0.075 s after the half-second wait: four weapons leave at about 0.5,
  // 0.575, 0.65 and 0.725 s, and the loop ends near 0.8 s. An item that is gone or has no slot is
  // not moved, but its sound and its pause still happen.
  for (size_t i = 0; i < weaponOrder.size(); ++i) {
    Item* item = weaponOrder[i].get();
    if (item && weapons && i < weapons->weapons.size())
      item->GoToNewParent(weapons->weapons[i]->weapon_rt);
    AudioManager::PlayClip(AudioType::weapon_load, 0.95f);
    co_await af::WaitSeconds(0.075f);
  }
  // The touch panel comes on after the last launch, so this routine does not open it while weapons
  // are still being sent.
  if (gm.TouchPanel) gm.TouchPanel->SetActive(true);
  if (auto* ultimates = UI_UltimateManager::Instance()) ultimates->StartBattle();
  // Once the hint has been shown, the first touch counts as already done; otherwise the hint
  // appears now. The flag is only read here, not set.
  if (Record().tutorialTapToAimShown) {
    if (auto* touch = UI_TouchManager::Instance()) touch->firstTouchIsDone = true;
  } else if (auto* hint = TapToAim::Instance()) {
    hint->Show();
  }
  if (gm.ArrowTransform) af::Destroy(&gm.ArrowTransform->gameObject());
  // Cleared along with the destroy, so nothing reaches the arrow through this pointer afterwards.
  gm.ArrowTransform = nullptr;
  if (auto* progress = UI_LevelProgress::Instance()) progress->Init();
  if (auto* coins = UI_CoinManager::Instance()) coins->StartBattle();
  if (auto* tab = InventoryTab::Instance()) tab->Hide();
  // Set only after the launches, so a gap of about half a second plus 0.075 s per weapon separates
  // onBattleStart from this flag. CheckPause follows it and so runs with the flag already true.
  gm.battleStarted = true;
  if (TimeController* tc = TimeController::Instance()) tc->CheckPause();
}

void StopWeapons() {
  if (auto* weapons = UI_Weapons::Instance()) weapons->EndBattle();
}
void StopUltimates() {
  if (auto* ultimates = UI_UltimateManager::Instance()) ultimates->BattleEnd();
}

}  // namespace

// Call it once per GameManager: listeners are added, so a second call would run each of them
// twice, whereas the plain callbacks such as canStartBattle would just be replaced.
void WireLevelFlow(GameManager& flow) {
  flow.onBringUp.AddListener(BringUp);
  // Clears away the backpack's interface, including the tab that BringUp shows, before the defeat
  // screen goes up. Unlike onDefeat, it stops no weapons.
  flow.onDefeatResumed.AddListener([] {
    if (auto* inventory = UI_Inventory::Instance()) inventory->Hide();
    if (auto* offers = NewItemsManager::Instance()) offers->HideItems();
    if (auto* tab = InventoryTab::Instance()) tab->Hide();
    if (auto* screen = UI_EndLevel_Defeated::Instance()) screen->Show();
  });

  // A running tutorial stage refuses the start whatever the grid says, and a level without a grid
  // cannot start either.
  flow.canStartBattle = [] {
    if (Tutorial_Game::StageRuns()) return false;
    const GridController* grid = GridController::Instance();
    return grid && grid->CanStartBattle();
  };
  // The flow is captured by reference and also runs the coroutine, which keeps using it after its
  // waits, so it must outlive both.
  flow.onBattleStart.AddListener([&flow] {
    if (auto* inventory = UI_Inventory::Instance()) inventory->Hide();
    flow.StartRoutine(BattleStart(flow));
  });

  flow.onVictory.AddListener([] {
    StopWeapons();
    StopUltimates();
  });
  // The victory is counted into the record the flow hands over, not one fetched here.
  flow.onVictoryCounted.AddListener([](PDM& d) {
    if (const auto* unlocks = NewWeaponUnlockManager::Instance()) unlocks->CountVictory(d);
  });
  // The no-ammo screen may still be up when a victory arrives, so it is hidden first and the two
  // do not overlap.
  flow.onVictorySaved.AddListener([] {
    if (auto* noAmmo = UI_EndLevel_NoAmmo::Instance()) noAmmo->Hide();
    if (auto* screen = UI_EndLevel_Victory::Instance()) screen->Show();
  });
  // Defeat stops combat in two steps, weapons first and ultimates on the counted event, while
  // victory and no ammo stop both together.
  flow.onDefeat.AddListener(StopWeapons);
  flow.onDefeatCounted.AddListener(StopUltimates);
  flow.onDefeatSaved.AddListener([] {
    if (auto* screen = UI_EndLevel_Defeated::Instance()) screen->Show();
  });
  flow.onNoAmmo.AddListener([] {
    StopWeapons();
    StopUltimates();
  });
  flow.onNoAmmoCounted.AddListener([] {
    if (auto* screen = UI_EndLevel_NoAmmo::Instance()) screen->Show(false);
  });
  flow.onContinue.AddListener([] {
    // Gold still flying to the counter would be lost with the scene.
    if (auto* coins = UI_CoinManager::Instance()) coins->CheckAirCoins();
    RunStats::CarryOver();
  });

  // An empty result lets the caller tell a missing character from one standing at height 0.
  flow.characterHeight = []() -> std::optional<float> {
    if (const auto* ch = Character_Controller::Instance()) return ch->transform().position().y;
    return std::nullopt;
  };
  flow.creditInFlight = [](PDM& record) {
    PickableFly::CreditInFlight(record, record.levelStarted);
  };
  // Without a coin counter there is nothing in flight to report, hence 0.
  flow.coinsInAir = [] {
    const UI_CoinManager* coins = UI_CoinManager::Instance();
    return coins ? coins->coins_in_air : 0;
  };

  // Only refreshes what depends on the money; the amount itself is not changed here. Both the
  // inventory and the offers have a reroll button to update.
  flow.onCheatMoney.AddListener([] {
    if (auto* coins = UI_CoinManager::Instance()) coins->UpdateCoins();
    if (auto* inventory = UI_Inventory::Instance()) inventory->UpdateRerollButton();
    if (auto* offers = NewItemsManager::Instance()) offers->UpdateRerollButton();
  });
  // Each item definition is passed to AddUltimate with 3, with no filtering by kind here. Null
  // entries are skipped, and the buttons are refreshed once after the loop instead of per item.
  flow.onCheatUltimates.AddListener([] {
    auto* ultimates = UI_UltimateManager::Instance();
    if (!ultimates) return;
    const PM* pm = PM::Instance();
    if (pm && pm->Data)
      for (const auto& item : pm->Data->itemDataOrder())
        if (item.get()) ultimates->AddUltimate(item->itemID, 3);
    ultimates->UpdateUltimateButtons();
  });
  flow.onCheatExp.AddListener([] {
    if (auto* exp = ExpManager::Instance()) exp->AddRequiredExp();
  });
}

// The walls are held by weak references because the function stays in the anchor and may be called
// after a wall is destroyed; a wall that is null or gone is skipped.
void WireAnchor(MainAnchor& anchor, WallController* wallLeft, WallController* wallRight) {
  anchor.scroll = [left = af::Ref<WallController>(wallLeft),
                   right = af::Ref<WallController>(wallRight)](float camY) {
    // The property id is looked up on the first call and kept for later ones.
    static const int kTextureOffset = af::PropertyToID("_textureOffset");
    // The background is looked up on each call, and its offset runs opposite to the walls': at
    // camY 10 it gets -0.8 and the walls get 1.0.
    if (SceneBackground* bg = SceneBackground::Instance(); bg && bg->material)
      bg->material->SetVector(kTextureOffset, af::Vec4(0.5f, camY * -0.08f, 0.0f, 0.0f));
    if (left) left->UpdateMaterial(camY * 0.1f);
    if (right) right->UpdateMaterial(camY * 0.1f);
  };
}
