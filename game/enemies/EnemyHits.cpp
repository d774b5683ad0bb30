#include "game/enemies/EnemyHits.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "game/combat/Character_Controller.h"
#include "game/content/PM.h"
#include "game/feedback/DamageText.h"
#include "game/flow/GameManager.h"
#include "game/ultimates/UI_UltimateManager.h"

namespace EnemyHits {

void ShowDamageNumber(af::Vec3 at, float amount, DamageType type) {
  const PM* pm = PM::Instance();
  if (!pm || !pm->Data || pm->Data->damageText().empty()) return;
  if (af::GameObject* go = af::Instantiate(pm->Data->damageText().name, nullptr, at))
    if (auto* text = go->GetComponent<DamageText>()) text->SetInfo({at.x, at.y}, amount, type);
}

bool HitCharacter(EnemyKind kind, float damage) {
  Character_Controller* ch = Character_Controller::Instance();
  if (!ch || ch->isDead || !BattleRunning()) return false;
  // Under the shield ultimate the attack misses; the character's own shield points are spent
  // inside GetDamage.
  if (UI_UltimateManager::ShieldUltimateActive()) {
    ShowDamageNumber(ch->transform().position(), damage, DamageType::miss);
    return false;
  }
  ch->GetDamage(damage);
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

af::Routine GrowIn(af::Transform& t) {
  float k = 0.0f;
  for (;;) {
    k = std::min(1.0f, k + af::Time::deltaTime() / 0.1f);
    t.localScale = af::Vec3(k);
    if (k >= 1.0f) break;
    co_await af::NextFrame();
  }
}

}  // namespace EnemyHits
