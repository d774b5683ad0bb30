/*
 * Runs a plank from its saved state to its break. Init restores the hit points and starts the
 * reward and enemy hooks, OnGetDamage writes the remaining fraction to the player record, and
 * Death writes zero there. Debris, mesh, chest and chains are detached from the plank before it is
 * destroyed, so they can finish their own animations. The hooks are optional, and so are the
 * attached parts, each being tested before use.
 */
#include "game/world/Plank.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/CameraController.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/world/HP_Bar.h"
#include "game/world/PlankParticle.h"
#include "game/world/RockMeshController.h"
#include "game/world/UI_LevelProgress.h"

namespace {
std::vector<float>& PlanksHP() {
  return DataManagement::DataManager<DataManagement::PDM>::Data().planksHP;
}
}  // namespace

void Plank::Init(float maxHP, float _savedHP, int saveNum_) {
  saveNum = saveNum_;
  Unit::Init(maxHP);
  // Must follow Unit::Init so the saved value is the one that stays: a maximum of 200 with a saved
  // 0.25 gives 50.
  _currentHP = maxHP * _savedHP;
  if (_HP_Bar) _HP_Bar->UpdateValue(_savedHP);
  if (_rockMeshController) _rockMeshController->Init();
  if (readyReward) readyReward();
  // Started last, when the hit points and the chest are already set up; Death stops this routine.
  if (releaseEnemies) StartRoutine(releaseEnemies(*this));
}

void Plank::OnGetDamage() {
  if (_isDead) return;
  if (GameManager* gm = GameManager::Instance(); gm && gm->victory) return;
  AudioManager::PlayClip(AudioType::chest_damage);
  // A zero maximum gives 0 instead of a division by zero.
  const float fraction = _maxHP > 0.0f ? _currentHP / _maxHP : 0.0f;
  auto& planksHP = PlanksHP();
  // The index is checked because the saved list may be shorter than the number of planks; such a
  // plank plays on but is not saved.
  if (saveNum >= 0 && saveNum < static_cast<int>(planksHP.size())) planksHP[saveNum] = fraction;
  if (_rockMeshController) _rockMeshController->OnGetDamage(DamageAnimType::permanentDamage);
  UpdateInfo();
  if (_HP_Bar) _HP_Bar->UpdateValue(fraction);
}

void Plank::Death() {
  if (_isDead) return;
  AudioManager::PlayClip(AudioType::plank_destroy);
  if (Particles) {
    // Detached with its world position kept, or the debris would vanish with the plank after 1 s.
    Particles->transform().SetParent(nullptr, true);
    Particles->SetActive(true);
    // The argument true also finds pieces that are still inactive; Show activates each one.
    for (PlankParticle* piece : Particles->GetComponentsInChildren<PlankParticle>(true))
      piece->Show();
    // The container outlives its pieces only briefly.
    af::Destroy(Particles, 3.5f);
    Particles = nullptr;
  }
  if (_rockMeshController) {
    _rockMeshController->OnDeath();
    _rockMeshController = nullptr;
  }
  // The object lives on for another second, so the collider is switched off now to open the way at
  // once.
  if (_boxCollider) _boxCollider->SetEnabled(false);
  onDestroy.Invoke();
  if (CameraController* cam = CameraController::Instance()) cam->BigShake();
  auto& planksHP = PlanksHP();
  if (saveNum >= 0 && saveNum < static_cast<int>(planksHP.size())) planksHP[saveNum] = 0.0f;
  if (UI_LevelProgress* progress = UI_LevelProgress::Instance()) progress->CheckChests();
  // Needs rewardVisual still set, because OpenRewardChest clears it as it hands the chest over.
  if (rewardVisual) OpenRewardChest();
  if (_HP_Bar) {
    af::Destroy(&_HP_Bar->gameObject());
    _HP_Bar = nullptr;
  }
  _isDead = true;
  // Ends the enemy release too, so nothing more is let in during the last second.
  StopAllRoutines();
  af::Destroy(&gameObject(), 1.0f);
}

void Plank::OpenRewardChest() {
  // The chest outlives the plank by its opening; it removes itself when done.
  rewardVisual->transform().SetParent(nullptr, true);
  // Clearing the pointers drops the plank's hold on a chest that now lives on its own.
  rewardVisual = nullptr;
  if (openReward) openReward();
  RewardPickable = nullptr;
  for (af::Rigidbody* chain : rewardChains) {
    if (!chain) continue;
    // Each chain leaves the plank before it becomes dynamic, then gets 3 s of flight, longer than
    // the plank itself lasts.
    chain->transform().SetParent(nullptr, true);
    chain->SetKinematic(false);
    chain->AddForce(
        af::Vec3(af::Random::Range(-300.0f, 300.0f), af::Random::Range(-100.0f, 500.0f), 0.0f));
    chain->AddTorque(af::Random::Range(-100.0f, 100.0f));
    af::Destroy(&chain->gameObject(), 3.0f);
  }
  rewardChains.clear();
}
