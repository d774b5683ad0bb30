#pragma once
// The coin counter of the level scene. Coins are the money of one run: gold rocks, chests and
// the pig pay them, selling an item refunds them, rerolls cost them. Gold in flight is
// announced first (coins_in_air) and earned when it arrives.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Singleton.h"

namespace af {
class RectTransform;
class Text;
class Transform;
}  // namespace af

class UI_CoinManager : public af::Singleton<UI_CoinManager> {
 public:
  af::Transform* Point = nullptr;  // where flying coins go
  af::RectTransform* _axisTransform = nullptr;
  af::RectTransform* horizontalLayoutGroupRT = nullptr;  // rebuilt after every change
  af::Vec2 newPosition{0.0f, 0.0f};  // the counter's place once the battle starts
  af::Text* coinsCount = nullptr;
  af::Event<> onUpdateCoins;
  int earnedCoinsAtLevel = 0;
  int coins_in_air = 0;

  void Init();
  void UpdateCoins();
  void AddCoinsAir(int amount);
  void EarnCoins(int amount);
  // Credits the coins still in flight at once (continuing after a lost life).
  void CheckAirCoins();
  void AddCoins(int amount);
  // False, and nothing changes, when the balance is too small.
  bool SpendCoins(int amount);
  void StartBattle();

 private:
  static bool LevelWon();
};
