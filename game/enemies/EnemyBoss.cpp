/*
 * Runs the boss fight. Init restores the health left from before and starts Pacing, which sleeps
 * until the battle reaches the boss and then repeats wind-up, punch and walk from side to side.
 * Hits arrive through EnemyDamageReciever or GetDamage and count only once the boss is awake; each
 * one stores the remaining share of health. The end of the level stops the pacing, and Death
 * itself ends the level in victory.
 */
#include "game/enemies/EnemyBoss.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Clock.h"
#include "game/combat/Aim_Controller.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/UltimateBuffs.h"
#include "game/common/Tools.h"
#include "game/content/PM.h"
#include "game/enemies/BossKey.h"
#include "game/enemies/EnemyFlash.h"
#include "game/enemies/EnemyHits.h"
#include "game/enemies/EnemyManager.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/CameraController.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/world/HP_Bar.h"
#include "game/world/LevelController.h"

using DataManagement::DataManager;
using DataManagement::PDM;

void EnemyBoss::Init(float maxHP) {
  const float saved = DataManager<PDM>::Data().bossHP;
  _maxHP = maxHP;
  // The data holds a share of full health, not points: 0.5 with a maximum of 200 starts the boss
  // at 100.
  _currentHP = saved * maxHP;
  if (_HP_Bar) _HP_Bar->Init(saved);
  UpdateHP_Text();
  if (EnemyManager* m = EnemyManager::Instance()) m->AddChestEnemy(&gameObject());
  if (GameManager* gm = GameManager::Instance())
    levelEndedListener_ = gm->onLevelEnded.AddListener([this] { StopMove(); });
  pacing_ = StartRoutine(Pacing());
  if (const LevelController* level = LevelController::Instance()) damage = level->GetBossDamage();
  Aim_Controller::RegisterEnemy(this);
  EnemyManager::CountSpawn(EnemyKind::boss);
}

void EnemyBoss::UpdateHP_Text() {
  // Rounds up, so 0.3 left shows as 1 rather than 0. The small subtraction absorbs float error:
  // 12.00005 shows 12, not 13.
  if (_HP_Text) _HP_Text->text = Tools::FormatN0(std::ceil(_currentHP - 1e-4f));
}

af::Routine EnemyBoss::Pacing() {
  const EnemyManager* m = EnemyManager::Instance();
  // Sleeps until the battle runs and the boss is no more than one unit below BottomY; with BottomY
  // at -5 it wakes at a height of -6. Without an EnemyManager only the battle counts.
  co_await af::WaitWhile([this, m] {
    return !EnemyHits::BattleRunning() || (m && transform().position().y + 1.0f < m->BottomY());
  });
  // From here on GetDamage lets hits through, before the first punch is wound up.
  awake = true;
  state = 0;
  co_await af::WaitSeconds(kWakeDelay);
  // Has no exit of its own: StopMove or Death ends it through pacing_. The second half mirrors the
  // first, so each walk starts where the last one ended.
  for (;;) {
    co_await WindUp();
    Punch(af::Vec3(-5.0f, 0.0f, 0.0f));
    co_await af::WaitSeconds(kAfterPunch);
    co_await Walk(2.0f, -2.0f);
    Turn();
    co_await af::WaitSeconds(2.0f);
    co_await WindUp();
    Punch(af::Vec3(5.0f, 0.0f, 0.0f));
    co_await af::WaitSeconds(kAfterPunch);
    co_await Walk(-2.0f, 2.0f);
    Turn();
    co_await af::WaitSeconds(2.0f);
  }
}

af::Routine EnemyBoss::WindUp() {
  // "Attack": the fists go back, the body leans in; the blow lands as the wind-up ends.
  float t = 0.0f;
  while (t < 1.0f) {
    t = std::min(1.0f, t + af::Time::deltaTime() / kPunchDelay);
    if (_bodyTransform) {
      // Rises to 1 at t = 0.8, then drops quickly: 0.2 at t = 0.9 and -0.6 at t = 1, which turns
      // the wide, low stance into a narrow, tall one.
      const float k = t < 0.8f ? t / 0.8f : 1.0f - (t - 0.8f) / 0.2f * 1.6f;
      _bodyTransform->localScale = af::Vec3(1.0f + 0.12f * k, 1.0f - 0.08f * k, 1.0f);
    }
    if (t >= 1.0f) break;
    co_await af::NextFrame();
  }
  // The last step leaves the body stretched, so its scale is put back before the punch.
  if (_bodyTransform) _bodyTransform->localScale = af::Vec3(1.0f);
}

af::Routine EnemyBoss::Walk(float fromX, float toX) {
  state = 3;
  float t = 0.0f;
  for (;;) {
    t = std::clamp(t + af::Time::deltaTime() / kWalkSeconds, 0.0f, 1.0f);
    if (EnemyObject) {
      // Only EnemyObject moves sideways; this object stays put and supplies the height, so the
      // body follows it vertically.
      EnemyObject->transform().SetPosition(
          af::Vec3(fromX + (toX - fromX) * t, transform().position().y, 0.0f));
      if (_bodyTransform)  // heavy steps
        _bodyTransform->localPosition = af::Vec3(0.0f, 0.08f * std::abs(std::sin(t * 18.0f)), 0.0f);
    }
    if (t >= 1.0f) break;
    co_await af::NextFrame();
  }
  if (_bodyTransform) _bodyTransform->localPosition = af::Vec3(0.0f);
}

void EnemyBoss::Turn() {
  if (EnemyObject) EnemyObject->transform().localScale.x *= -1.0f;
  if (_HP_Bar) _HP_Bar->transform().localScale.x *= -1.0f;
  // Ends the walking state that Walk set.
  state = 0;
}

void EnemyBoss::Punch(af::Vec3 push) {
  // A punch into the shield ultimate misses: a whoosh, no shake, no push.
  if (UltimateBuffs::ShieldUltimateActive() && !EnemyHits::LevelEnded())
    AudioManager::PlayClip(AudioType::whoosh);
  // A blow that does not land is not counted and brings no shake or push.
  if (!EnemyHits::HitCharacter(EnemyKind::boss, static_cast<float>(damage))) return;
  ++punches;
  if (CameraController* cam = CameraController::Instance()) cam->BigShake();
  if (Character_Controller* ch = Character_Controller::Instance()) ch->Shoot(push);
  AudioManager::PlayClip(AudioType::punch);
}

void EnemyBoss::StopMove() {
  StopRoutine(pacing_);
  // A dead boss keeps state 9 when the level ends.
  if (!_isDead) state = 0;
}

DamageResult EnemyBoss::GetDamage(float amount, DamageAnimType damageAnimType) {
  const GameManager* gm = GameManager::Instance();
  // Reports no damage and no kill while the boss sleeps or after the player's defeat.
  if ((gm && gm->defeated) || !awake) return {0.0f, false};
  return Unit::GetDamage(amount, damageAnimType);
}

void EnemyBoss::OnGetDamage() {
  UpdateInfo();
  if (flash) flash->Flash();
  // Stored as a share so that Init can scale it to its maximum; a victory already won leaves the
  // stored value alone.
  if (!EnemyHits::Victory())
    DataManager<PDM>::Data().bossHP = _maxHP > 0.0f ? _currentHP / _maxHP : 0.0f;
  if (!_isDead) AudioManager::PlayClip(AudioType::crabBulletHit);
}

void EnemyBoss::UpdateInfo() {
  if (_HP_Bar && _maxHP > 0.0f) _HP_Bar->UpdateValue(_currentHP / _maxHP);
  UpdateHP_Text();
}

void EnemyBoss::Death() {
  if (_isDead) return;
  AudioManager::PlayClip(AudioType::crabDeath);
  // Set before the level is ended below, so that StopMove, which listens for that, does not reset
  // the state to standing.
  _isDead = true;
  StopRoutine(pacing_);
  state = 9;
  if (flash) flash->Grey();
  if (_HP_Bar) _HP_Bar->Hide();
  if (_HP_Text) _HP_Text->text.clear();
  Aim_Controller::UnregisterEnemy(this);
  EnemyManager::CountKill(EnemyKind::boss);
  if (GameManager* gm = GameManager::Instance()) gm->EndLevel_Victory();
  // The key appears where the body has walked to, which can be up to two units from this object's
  // centre line.
  const af::Vec3 at = (EnemyObject ? EnemyObject->transform().position() : transform().position()) +
                      af::Vec3(0, 0.5f, 0);
  if (const PM* pm = PM::Instance(); pm && pm->Data)
    if (af::GameObject* go = af::Instantiate(pm->Data->bossKey().name, nullptr, at))
      if (auto* key = go->GetComponent<BossKey>()) key->Init(at);
  if (EnemyManager* m = EnemyManager::Instance()) m->RemoveChestEnemy(&gameObject());
}

void EnemyBoss::OnDestroy() {
  // Death has done this already for a killed boss; here it covers one removed alive.
  Aim_Controller::UnregisterEnemy(this);
  if (GameManager* gm = GameManager::Instance())
    gm->onLevelEnded.RemoveListener(levelEndedListener_);
}

// Passes a hit on this component to the boss, under the same rules as a direct one. With no boss
// set, it returns a default result.
DamageResult EnemyDamageReciever::GetDamage(float amount, DamageAnimType damageAnimType) {
  return enemyBoss ? enemyBoss->GetDamage(amount, damageAnimType) : DamageResult{};
}
