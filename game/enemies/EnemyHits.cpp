/*
 * Gives enemies one shared way to hit the character, take hits and turn on their paths. The
 * functions keep no state of their own: those that need the character or the game manager look it
 * up on each call and cope with its absence. HitCharacter is gated by BattleRunning, so attacks
 * before the start or after the end do nothing.
 */
#include "game/enemies/EnemyHits.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "game/combat/Aim_Controller.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/UltimateBuffs.h"
#include "game/content/PM.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/DamageText.h"
#include "game/flow/GameManager.h"
#include "game/world/HP_Bar.h"
#include "game/world/Unit.h"

namespace EnemyHits {

void ShowDamageNumber(af::Vec3 at, float amount, DamageType type) {
  DamageText::Show(at, amount, type);
}

bool HitCharacter(EnemyKind kind, float damage) {
  Character_Controller* ch = Character_Controller::Instance();
  if (!ch || ch->isDead || !BattleRunning()) return false;
  // Under the shield ultimate the attack misses; the character's own shield points are spent
  // inside GetDamage.
  if (UltimateBuffs::ShieldUltimateActive()) {
    ShowDamageNumber(ch->transform().position(), damage, DamageType::miss);
    return false;
  }
  ch->GetDamage(damage);
  // The tally and the number take the full damage, including whatever shield points absorbed. True
  // means the attack landed, which callers use for sounds and knockback.
  EnemyManager::CountDamage(kind, damage);
  ShowDamageNumber(ch->transform().position(), damage, DamageType::fromEnemy);
  return true;
}

af::Vec3 CharacterPosition() {
  const Character_Controller* ch = Character_Controller::Instance();
  return ch ? ch->transform().position() : af::Vec3(0.0f);
}

bool LevelEnded() {
  const GameManager* gm = GameManager::Instance();
  return gm && gm->levelEnded;
}

bool BattleRunning() {
  const GameManager* gm = GameManager::Instance();
  return !gm || (gm->battleStarted && !gm->levelEnded);
}

bool Victory() {
  const GameManager* gm = GameManager::Instance();
  return gm && gm->victory;
}

// The transform is held by reference across frames, so it must outlive the routine.
af::Routine GrowIn(af::Transform& t) {
  float k = 0.0f;
  for (;;) {
    k = std::min(1.0f, k + af::Time::deltaTime() / 0.1f);
    t.localScale = af::Vec3(k);
    if (k >= 1.0f) break;
    co_await af::NextFrame();
  }
}

void TurnTowards(af::Transform* axis, float angle) {
  if (!axis) return;
  const float now = axis->localEulerAngles().z;
  // From 350 to 10 the difference is -340, which becomes +20, the short way. With a 0.02 s step k
  // is 0.2, so this call turns 4 degrees and later ones ever less.
  float d = std::fmod(angle - now, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  const float k = std::clamp(af::Time::fixedDeltaTime() * 10.0f, 0.0f, 1.0f);
  axis->SetLocalEulerAngles(af::Vec3(0.0f, 0.0f, now + d * k));
}

DamageResult TakeWalkerHit(Unit& walker, float amount, DamageAnimType type) {
  if (walker.isDead()) return {0.0f, false};
  if (type == DamageAnimType::permanentDamage) AudioManager::PlayClip(AudioType::crabBulletHit);
  // The qualified call skips virtual dispatch; a plain one would reach EnemyCrab::GetDamage, which
  // calls this function, and recurse without end.
  return walker.Unit::GetDamage(amount, type);
}

void LeaveFight(Unit& walker, HP_Bar* bar) {
  Aim_Controller::UnregisterEnemy(&walker);
  if (bar) bar->Hide();
}

}  // namespace EnemyHits
