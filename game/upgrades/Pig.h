#pragma once
// A piggy bank thrown into the shaft: shooting it open scatters its coins, which fly to the
// coin counter. A bank still lying there when the level is lost bursts by itself.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/world/Unit.h"

namespace af {
class Rigidbody;
class SpriteRenderer;
}  // namespace af
class EnemyFlash;
class HP_Bar;
class UI_Pig;

class Pig : public Unit {
 public:
  af::Rigidbody* _rb = nullptr;
  HP_Bar* _HP_Bar = nullptr;
  EnemyFlash* flash = nullptr;
  af::SpriteRenderer* sprite = nullptr;
  bool isUltimate = false;
  int coinAmount = 0;

  static constexpr float kMaxHP = 50.0f;
  static constexpr float kUltimateMaxHP = 400.0f;
  static constexpr int kMaxCoins = 40;
  // How many coins a bank of `coinAmount` scatters: 40 from 200 up, none below 5.
  static int CoinCount(int coinAmount);

  using Unit::Init;
  void Init(af::Vec3 direction, int coinAmount, int level);
  void AutoDeath();
  void OnGetDamage() override;
  void Death() override;
  void OnDestroy() override;

 private:
  af::Routine AutoDeathRoutine();
  int levelEndedListener_ = 0;
};

class PigCoin : public af::Component {
 public:
  af::Rigidbody* rb = nullptr;
  af::Ref<UI_Pig> uI_Pig;
  bool goToUI_CoinManager = false;
  int amount = 0;

  void Init(int amount, UI_Pig* widget);

 private:
  af::Routine Fly();
};
