/*
 * Shows the out-of-ammunition screen a second after Show and keeps its coin count current. While
 * enabled, the component listens to the coin manager, and each update rewrites the text. Show and
 * Hide share routine_, so a pending reveal can be cancelled; Continue leaves through GameManager
 * once.
 */
#include "game/menus/UI_EndLevel_NoAmmo.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/combat/Aim_Controller.h"
#include "game/common/Tools.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/flow/GameManager.h"
#include "game/menus/UI_Tween.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

using DataManagement::DataManager;
using DataManagement::PDM;

void UI_EndLevel_NoAmmo::Start() {
  Subscribe();
}

void UI_EndLevel_NoAmmo::OnEnable() {
  Subscribe();
}

void UI_EndLevel_NoAmmo::Subscribe() {
  // Start and OnEnable both come here: a non-zero id prevents a second listener, and Start gets
  // another try if the manager was absent at OnEnable.
  if (coinsListener_) return;
  if (UI_CoinManager* coins = UI_CoinManager::Instance())
    coinsListener_ = coins->onUpdateCoins.AddListener([this] { UpdateCoinEarnedCount(); });
}

void UI_EndLevel_NoAmmo::OnDisable() {
  if (!coinsListener_) return;
  if (UI_CoinManager* coins = UI_CoinManager::Instance())
    coins->onUpdateCoins.RemoveListener(coinsListener_);
  // Back to zero, so the next OnEnable subscribes again.
  coinsListener_ = 0;
}

void UI_EndLevel_NoAmmo::Show(bool isDefeated) {
  if (isDefeated && TitleText) TitleText->text = "Knocked Off!";
  StopRoutine(routine_);
  routine_ = StartRoutine(NoAmmo());
}

af::Routine UI_EndLevel_NoAmmo::NoAmmo() {
  co_await af::WaitRealtime(1.0f);
  if (auto* aim = Aim_Controller::Instance()) aim->canClick = false;
  UpdateCoinEarnedCount();
  ui_tween::SetShown(canvasGroup, true);
  shown = true;
}

void UI_EndLevel_NoAmmo::Hide() {
  // Stops a reveal still in its one-second wait, which would otherwise bring the screen up after
  // Hide.
  StopRoutine(routine_);
  routine_ = {};
  ui_tween::SetShown(canvasGroup, false);
  shown = false;
}

void UI_EndLevel_NoAmmo::Continue() {
  if (left_) return;
  left_ = true;
  PDM& d = DataManager<PDM>::Data();
  d.tryCount += 1;
  d.nextScene = 3;
  GameManager::Required().LoseLifeAndContinue();
}

void UI_EndLevel_NoAmmo::UpdateCoinEarnedCount() {
  if (!earnedCoinsAtLevelText) return;
  const UI_CoinManager* coins = UI_CoinManager::Instance();
  earnedCoinsAtLevelText->text = Tools::FormatF0(coins ? coins->earnedCoinsAtLevel : 0);
}
