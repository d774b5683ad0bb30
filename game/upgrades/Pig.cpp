/*
 * Runs a piggy bank and the coins that burst out of it. Init sets health and worth, OnGetDamage
 * shows the hits, and Death scatters the worth as PigCoin objects; the end of a level also leads
 * to Death, through AutoDeath. Each coin pops up, waits and then flies to the coin counter, or to
 * a widget if it was given one, and pays its amount on arrival. UI_Pigs keeps running totals of
 * banks burst and of coins scattered and earned.
 */
#include "game/upgrades/Pig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "engine/ui/WorldPoint.h"
#include "game/common/Tools.h"
#include "game/content/PM.h"
#include "game/content/PM_Info.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/enemies/EnemyFlash.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/upgrades/UI_Pigs.h"
#include "game/upgrades/UpgradeHits.h"
#include "game/world/HP_Bar.h"

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr af::Color kShardColor{0.88f, 0.42f, 0.55f, 1.0f};
}  // namespace

// The count grows with the amount up to 200 and then stays at kMaxCoins. It is rounded down, so a
// small amount can give 0, and then no coins are scattered.
int Pig::CoinCount(int amount) {
  const float f = std::clamp(static_cast<float>(amount) / 200.0f, 0.0f, 1.0f);
  return static_cast<int>(std::floor(f * static_cast<float>(kMaxCoins)));
}

void Pig::Init(af::Vec3 direction, int amount, int level) {
  if (isUltimate) {
    _maxHP = kUltimateMaxHP;
    // The ultimate ignores the amount passed in and draws its own worth, a little above 400.
    coinAmount = 400 + af::Random::Range(3, 57);
  } else {
    _maxHP = kMaxHP;
    coinAmount = amount;
  }
  _currentHP = _maxHP;
  if (_HP_Bar) _HP_Bar->Init(1.0f);
  if (_rb) _rb->SetVelocity(af::Vec3(direction.x, direction.y, 0.0f));
  if (sprite) sprite->color = UpgradeHits::LevelTint(isUltimate ? 3 : level);
  if (flash) flash->Capture();
  GameManager* gm = GameManager::Instance();
  // With the level already lost the bank bursts by itself after the usual delay and needs no
  // listener. The test for 0 below keeps a repeated Init from adding a second one.
  if (gm && gm->levelEnded && !gm->victory) {
    AutoDeath();
  } else if (gm && levelEndedListener_ == 0) {
    af::Ref<Pig> self(this);
    levelEndedListener_ = gm->onLevelEnded.AddListener([self] {
      if (Pig* p = self.get()) p->AutoDeath();
    });
  }
}

void Pig::AutoDeath() {
  StartRoutine(AutoDeathRoutine());
}

af::Routine Pig::AutoDeathRoutine() {
  co_await af::WaitSeconds(0.5f);
  Death();
}

void Pig::OnGetDamage() {
  if (flash) flash->Flash();
  if (_HP_Bar && _maxHP > 0.0f) _HP_Bar->UpdateValue(_currentHP / _maxHP);
}

// Also called directly by Death. Setting the id to 0 makes the second call, when the object is
// really destroyed, do nothing.
void Pig::OnDestroy() {
  if (levelEndedListener_ == 0) return;
  if (GameManager* gm = GameManager::Instance())
    gm->onLevelEnded.RemoveListener(levelEndedListener_);
  levelEndedListener_ = 0;
}

void Pig::Death() {
  if (_isDead) return;
  // Ends a pending AutoDeath wait or any other routine of the bank before the payout.
  StopAllRoutines();
  OnDestroy();
  const af::Vec3 at = transform().position();
  UpgradeHits::InfoText(at, Tools::FormatN0(coinAmount), FX_InfoTextType::rewardCoins);
  _isDead = true;
  AudioManager::PlayClip(AudioType::glassCrash, 1.0f);
  UpgradeHits::Shake();
  const PM* pm = PM::Instance();
  if (pm && pm->Data && !pm->Data->FX_RockExplosion().empty())
    if (af::GameObject* fx = af::Instantiate(pm->Data->FX_RockExplosion().name, nullptr, at))
      if (auto* ps = fx->GetComponent<af::ParticleSystem>()) {
        ps->main.startColor = kShardColor;
        ps->Play();
      }
  UI_Pigs* pigs = UI_Pigs::Instance();
  if (pigs) pigs->banksBurst += 1;
  const int n = CoinCount(coinAmount);
  if (n > 0 && pm && pm->Data && !pm->Data->pigCoinPrefab().empty()) {
    // Rounded up, so the coins together never carry less than the bank's worth: 100 split over 7
    // coins makes 15 each, 105 in all.
    const int each =
        static_cast<int>(std::ceil(static_cast<float>(coinAmount) / static_cast<float>(n)));
    for (int i = 0; i < n; ++i)
      if (af::GameObject* go = af::Instantiate(pm->Data->pigCoinPrefab().name, nullptr, at))
        if (auto* coin = go->GetComponent<PigCoin>()) {
          coin->Init(each, nullptr);
          if (pigs) pigs->coinsScattered += each;
        }
  }
  af::Destroy(&gameObject());
}

void PigCoin::Init(int value, UI_Pig* widget) {
  amount = value;
  uI_Pig = widget;
  // No widget means that the coin goes to the main counter; Fly relies on this flag to choose its
  // target and whom to pay.
  goToUI_CoinManager = widget == nullptr;
  const float r1 = af::Random::value(), r2 = af::Random::value();
  // Both angles lie between 60 and 120 degrees, so x stays within 0.5 either way and y is at least
  // 0.87. The coin leaves upwards, at most 30 degrees off the vertical.
  const af::Vec3 d = glm::normalize(af::Vec3(std::cos((120.0f - 60.0f * r1) * kDegToRad),
                                             std::sin((120.0f - 60.0f * r2) * kDegToRad), 0.0f));
  // Gives a speed between 3 and 4.5.
  if (rb) rb->SetVelocity(d * 3.0f * (1.0f + af::Random::Range(0.0f, 0.5f)));
  // Reports the amount as on its way; the matching EarnCoins follows in Fly when the coin lands.
  if (goToUI_CoinManager && !UpgradeHits::LevelWon())
    if (UI_CoinManager* coins = UI_CoinManager::Instance()) coins->AddCoinsAir(amount);
  StartRoutine(Fly());
}

af::Routine PigCoin::Fly() {
  co_await af::WaitSeconds(0.9f + af::Random::Range(0.0f, 0.5f));
  // From here the position is set by hand, so physics must no longer move the coin.
  if (rb) rb->SetKinematic(true);
  af::Transform* end = nullptr;
  if (goToUI_CoinManager) {
    UI_CoinManager* coins = UI_CoinManager::Instance();
    end = coins ? coins->Point : nullptr;
  } else if (UI_Pig* p = uI_Pig.get()) {
    end = &p->transform();
  }
  if (!end) {
    af::Destroy(&gameObject());
    co_return;
  }
  // The target can be destroyed during the flight; this Ref shows it, which the bare pointer
  // cannot.
  af::Ref<af::GameObject> endObject(&end->gameObject());
  const af::Vec3 start = transform().position();
  // Flight takes 0.2 s per 6 units of distance, so 12 units take 0.4 s.
  const float duration = glm::distance(start, af::WorldPositionOf(*end, start.z)) * 0.2f / 6.0f;
  float t = 0.0f;
  for (;;) {
    if (!endObject) break;
    // Unscaled time keeps coins flying while the game is slowed or stopped. A zero duration counts
    // as arrived and avoids a division by zero.
    t = duration > 0.0f ? std::min(1.0f, t + af::Time::unscaledDeltaTime() / duration) : 1.0f;
    // The target's place is read again each frame, so the coin still lands on it if the view or
    // the widget moves.
    transform().SetPosition(start + (af::WorldPositionOf(*end, start.z) - start) * t);
    if (t >= 1.0f) break;
    co_await af::NextFrame();
  }
  // A coin whose target vanished pays nothing and makes no sound; after a win the sound plays but
  // nothing is credited here.
  if (endObject) {
    AudioManager::PlayClip(AudioType::coin, 1.0f);
    if (!UpgradeHits::LevelWon()) {
      if (goToUI_CoinManager) {
        if (UI_CoinManager* coins = UI_CoinManager::Instance()) coins->EarnCoins(amount);
        if (UI_Pigs* pigs = UI_Pigs::Instance()) pigs->coinsEarned += amount;
      } else if (UI_Pig* p = uI_Pig.get()) {
        p->AddCoin(amount);
      }
    }
  }
  af::Destroy(&gameObject());
}
