/*
 * Runs an egg that releases crabs in bursts while it is within the active band. Init restores it
 * from a saved health fraction, and Hatch is the routine that waits, cracks the shell and spawns;
 * OnDisable stops it and OnEnable begins it anew. OnGetDamage writes the fraction back to the
 * record, so Init removes an egg that was saved as destroyed. Death withdraws the egg from the aim
 * controller and the manager before destroying it.
 */
#include "game/enemies/EnemyEgg.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Clock.h"
#include "game/combat/Aim_Controller.h"
#include "game/combat/Character_Controller.h"
#include "game/content/PM.h"
#include "game/enemies/EnemyCrab.h"
#include "game/enemies/EnemyFlash.h"
#include "game/enemies/EnemyHits.h"
#include "game/enemies/EnemyManager.h"
#include "game/feedback/AudioManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/progression/ExpDrops.h"
#include "game/world/HP_Bar.h"
#include "game/world/Rock.h"

using DataManagement::DataManager;
using DataManagement::PDM;

bool EnemyEgg::Init(float maxHP, float saved) {
  if (saved <= 0.0f) {
    // The object is gone after this call, so nothing may touch the egg's members from here on;
    // false tells the caller the same.
    af::DestroyImmediate(&gameObject());
    return false;
  }
  crabHP = maxHP / 12.0f;
  _maxHP = maxHP;
  // The saved value is a fraction, not points: maxHP 600 and saved 0.5 give 300 points, and crabs
  // of 50 each.
  _currentHP = maxHP * saved;
  if (_HP_Bar) _HP_Bar->Init(saved);
  for (af::Collider* c : af::Physics::OverlapSphere(transform().position(), 0.8f, rockLayerMask))
    if (Rock* rock = c->gameObject().GetComponent<Rock>()) rock->InstantKill();
  if (EnemyManager* m = EnemyManager::Instance()) m->AddChestEnemy(&gameObject());
  Aim_Controller::RegisterEnemy(this);
  EnemyManager::CountSpawn(EnemyKind::egg);
  // Keeps an OnEnable that runs before Init from hatching. An egg that is inactive now starts
  // Hatch once it is enabled, so the routine is not started twice.
  inited_ = true;
  if (gameObject().activeInHierarchy()) StartRoutine(Hatch());
  return true;
}

void EnemyEgg::OnEnable() {
  if (inited_ && !_isDead) StartRoutine(Hatch());
}

void EnemyEgg::OnDisable() {
  StopAllRoutines();
}

af::Routine EnemyEgg::Hatch() {
  const EnemyManager* m = EnemyManager::Instance();
  co_await af::WaitWhile([this, m] {
    return !EnemyHits::BattleRunning() || (m && transform().position().y < m->BottomY());
  });
  float t = 0.0f;
  while (t < 1.0f) {
    t = std::clamp(t + af::Time::deltaTime(), 0.0f, 1.0f);
    if (_crackTransform) _crackTransform->localScale = af::Vec3(kCrackScale * t);
    co_await af::NextFrame();
  }
  // The upper limit is tested between bursts, so a burst already begun is finished even if the egg
  // passes it. Without a manager there is in effect no limit. A full burst takes at least 5 x 0.25
  // + 3 = 4.25 s.
  while (transform().position().y < (m ? m->TopY() : 1e9f) - 1.0f && !EnemyHits::LevelEnded()) {
    for (int i = 0; i < 5; ++i) {
      // Drops references to destroyed crabs. Dead ones whose object still lingers stay listed, but
      // LiveCrabs skips them, so they do not hold up the burst.
      std::erase_if(crabs_, [](const af::Ref<EnemyCrab>& c) { return !c; });
      if (LiveCrabs() >= maxCrabs)
        co_await af::WaitWhile(
            [this] { return LiveCrabs() >= maxCrabs && !EnemyHits::LevelEnded(); });
      if (EnemyHits::LevelEnded()) break;
      StartRoutine(Swell());
      // The crab becomes a sibling of the egg, not its child, so the scaling in Swell does not
      // reach it.
      af::GameObject* go =
          af::Instantiate(EnemyPrefab, transform().parent(), transform().position());
      if (auto* crab = go ? go->GetComponent<EnemyCrab>() : nullptr) {
        crab->Init(crabHP);
        crabs_.emplace_back(crab);
      }
      ++crabsHatched;
      co_await af::WaitSeconds(0.25f);
    }
    co_await af::WaitSeconds(3.0f);
  }
}

int EnemyEgg::LiveCrabs() const {
  int n = 0;
  for (const af::Ref<EnemyCrab>& c : crabs_)
    if (c && !c->isDead()) ++n;
  return n;
}

af::Routine EnemyEgg::Swell() {
  // Each crab squeezes out of the crack: the egg bulges and settles.
  float t = 0.0f;
  while (t < 1.0f) {
    t = std::min(1.0f, t + af::Time::deltaTime() / 0.12f);
    const float k = 1.0f - t;
    transform().localScale = af::Vec3(1.0f + 0.1f * k, 1.0f - 0.07f * k, 1.0f);
    co_await af::NextFrame();
  }
}

DamageResult EnemyEgg::GetDamage(float amount, DamageAnimType damageAnimType) {
  return Unit::GetDamage(amount, damageAnimType);
}

void EnemyEgg::OnGetDamage() {
  if (_rb) _rb->SetKinematic(false);  // a hit egg drops out of its nest
  const float f = _maxHP > 0.0f ? _currentHP / _maxHP : 0.0f;
  if (_HP_Bar) _HP_Bar->UpdateValue(f);
  if (!EnemyHits::Victory()) {
    auto& hp = DataManager<PDM>::Data().levelItemsHP;
    // The index check covers an egg without a slot in the record; after a victory the record is
    // left as it is.
    if (saveDataNum >= 0 && saveDataNum < static_cast<int>(hp.size())) hp[saveDataNum] = f;
  }
  if (flash) flash->Flash();
  if (!_isDead && _currentHP > 0.0f) AudioManager::PlayClip(AudioType::crabBulletHit);
}

void EnemyEgg::UpdateInfo() {
  if (_HP_Bar && _maxHP > 0.0f) _HP_Bar->UpdateValue(_currentHP / _maxHP);
}

void EnemyEgg::Death() {
  if (_isDead) return;
  AudioManager::PlayClip(AudioType::crabDeath);
  _isDead = true;
  if (_crackTransform) _crackTransform->gameObject().SetActive(false);
  if (Character_Controller* ch = Character_Controller::Instance()) ch->Lifesteal();
  Aim_Controller::UnregisterEnemy(this);
  EnemyManager::CountKill(EnemyKind::egg);
  if (EnemyManager* m = EnemyManager::Instance()) {
    std::erase(m->enemyEggs, this);
    m->RemoveChestEnemy(&gameObject());
  }
  ExpDrops::FromEgg(transform().position(), 100.0f);
  // The shell bursts like a rock.
  if (const PM* pm = PM::Instance(); pm && pm->Data) {
    // Created without a parent, so the burst outlives the egg destroyed below. The colour is set
    // before Play so that the first particles already have it.
    af::GameObject* fx =
        af::Instantiate(pm->Data->FX_RockExplosion().name, nullptr, transform().position());
    if (auto* ps = fx ? fx->GetComponent<af::ParticleSystem>() : nullptr) {
      ps->main.startColor = af::Color{0.95f, 0.9f, 0.75f, 1.0f};
      ps->Play();
    }
  }
  af::Destroy(&gameObject());
}

void EnemyEgg::OnDestroy() {
  Aim_Controller::UnregisterEnemy(this);
}
