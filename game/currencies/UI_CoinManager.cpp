/*
 * Changes the run's coin balance, which lives in the PDM data, and refreshes the counter after
 * each change. Income passes through the in-flight count or goes straight to the balance, and is
 * ignored once the level is won; spending is not.
 */
#include "game/currencies/UI_CoinManager.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Tools.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

using DataManagement::DataManager;
using DataManagement::PDM;

// Without a GameManager this is false, so income still counts.
bool UI_CoinManager::LevelWon() {
  const GameManager* gm = GameManager::Instance();
  return gm && gm->victory;
}

void UI_CoinManager::Init() {
  UpdateCoins();
  earnedCoinsAtLevel = 0;
}

void UI_CoinManager::UpdateCoins() {
  if (coinsCount)
    coinsCount->text = Tools::Format(static_cast<float>(DataManager<PDM>::Data().coins));
  onUpdateCoins.Invoke();
  // Comes after the new text is set, since the layout has to fit it.
  if (horizontalLayoutGroupRT)
    af::LayoutRebuilder::ForceRebuildLayoutImmediate(*horizontalLayoutGroupRT);
}

void UI_CoinManager::AddCoinsAir(int amount) {
  if (LevelWon()) return;
  coins_in_air += amount;
}

void UI_CoinManager::EarnCoins(int amount) {
  if (LevelWon()) return;
  earnedCoinsAtLevel += amount;
  // Chests pay here without announcing first; they must not eat the count of gold in flight.
  coins_in_air = std::max(0, coins_in_air - amount);
  DataManager<PDM>::Data().coins += amount;
  UpdateCoins();
}

void UI_CoinManager::CheckAirCoins() {
  if (LevelWon() || coins_in_air <= 0) return;
  DataManager<PDM>::Data().coins += coins_in_air;
  earnedCoinsAtLevel += coins_in_air;
  // Cleared so that a second call credits nothing.
  coins_in_air = 0;
  UpdateCoins();
}

// Unlike EarnCoins, leaves the level's earnings and the in-flight count alone.
void UI_CoinManager::AddCoins(int amount) {
  if (LevelWon()) return;
  DataManager<PDM>::Data().coins += amount;
  UpdateCoins();
}

bool UI_CoinManager::SpendCoins(int amount) {
  // A reference into the data, so the subtraction below changes the balance itself.
  int& coins = DataManager<PDM>::Data().coins;
  if (coins < amount) return false;
  coins -= amount;
  UpdateCoins();
  return true;
}

void UI_CoinManager::StartBattle() {
  if (!_axisTransform) return;
  // Anchors and pivot share the (0, 0) corner, so newPosition is an offset from that corner of the
  // parent.
  _axisTransform->anchorMin = {0.0f, 0.0f};
  _axisTransform->anchorMax = {0.0f, 0.0f};
  _axisTransform->pivot = {0.0f, 0.0f};
  _axisTransform->anchoredPosition = newPosition;
}
