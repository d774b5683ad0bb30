#include "game/world/Plank.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/backpack/GridController.h"
#include "game/backpack/NewItemsManager.h"
#include "game/content/ItemData.h"
#include "game/content/LevelInfo.h"
#include "game/content/PM.h"
#include "game/enemies/EnemyBoar.h"
#include "game/enemies/EnemyHits.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemySnail.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/CameraController.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/pickables/Pickable.h"
#include "game/world/HP_Bar.h"
#include "game/world/LevelController.h"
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
  _currentHP = maxHP * _savedHP;
  if (_HP_Bar) _HP_Bar->UpdateValue(_savedHP);
  if (_rockMeshController) _rockMeshController->Init();
  if (RewardPickable) {
    RewardPickable->pickableReward = PickableReward();
    RewardPickable->MaxHP = 1.0f;
    RewardPickable->Init_(1.0f);
  }
  StartRoutine(ReleaseEnemies());
}

af::Routine Plank::ReleaseEnemies() {
  EnemyManager* enemies = EnemyManager::Instance();
  co_await af::WaitWhile([this, enemies] {
    return !EnemyHits::BattleRunning() ||
           (enemies && transform().position().y < enemies->BottomY());
  });
  bool right = af::Random::Range(0.0f, 1.0f) < 0.5f;
  LevelController* level = LevelController::Instance();
  const PM* pm = PM::Instance();
  if (!level || !pm || !pm->Data) co_return;
  const float y = transform().position().y + 0.361f;
  const LevelInfo* info = level->levelInfo;
  if (info && info->plankBoars && saveNum > 0) {
    const bool fromLeft = af::Random::Range(0.0f, 1.0f) < 0.5f;
    const float r = af::Random::Range(1.5f, 2.25f);
    af::GameObject* go =
        af::Instantiate(pm->Data->enemyBoar().name, enemies ? &enemies->transform() : nullptr,
                        af::Vec3(fromLeft ? -3.3f : 3.3f, y, 0.0f));
    if (auto* boar = go ? go->GetComponent<EnemyBoar>() : nullptr) {
      boar->Init(!fromLeft, fromLeft ? r : -r, this, level->GetBoarHP(transform().position().y),
                 saveNum);
      boarReleased = true;
    }
  }
  const std::string snail = level->GetEnemySnailPrefab().name;
  while (!EnemyHits::LevelEnded()) {
    const float r = af::Random::Range(0.5f, 2.25f);
    af::GameObject* go = af::Instantiate(snail, enemies ? &enemies->transform() : nullptr,
                                         af::Vec3(right ? 3.3f : -3.3f, y, 0.0f));
    if (auto* s = go ? go->GetComponent<EnemySnail>() : nullptr)
      s->Init(right, right ? r : -r, this, level->GetSnailHP(transform().position().y), 0.0f,
              saveNum);
    right = !right;
    snailsReleased += 1;
    if (snailsReleased < 3)
      co_await af::WaitSeconds(0.5f + af::Random::Range(0.0f, 0.3f));
    else
      co_await af::WaitSeconds(5.0f + af::Random::Range(0.0f, 1.0f));
  }
}

void Plank::OnGetDamage() {
  if (_isDead) return;
  if (GameManager* gm = GameManager::Instance(); gm && gm->victory) return;
  AudioManager::PlayClip(AudioType::chest_damage);
  const float fraction = _maxHP > 0.0f ? _currentHP / _maxHP : 0.0f;
  auto& planksHP = PlanksHP();
  if (saveNum >= 0 && saveNum < static_cast<int>(planksHP.size())) planksHP[saveNum] = fraction;
  if (_rockMeshController) _rockMeshController->OnGetDamage(DamageAnimType::permanentDamage);
  UpdateInfo();
  if (_HP_Bar) _HP_Bar->UpdateValue(fraction);
}

void Plank::Death() {
  if (_isDead) return;
  AudioManager::PlayClip(AudioType::plank_destroy);
  if (Particles) {
    Particles->transform().SetParent(nullptr, true);
    Particles->SetActive(true);
    for (PlankParticle* piece : Particles->GetComponentsInChildren<PlankParticle>(true)) piece->Show();
    // The container outlives its pieces only briefly.
    af::Destroy(Particles, 3.5f);
    Particles = nullptr;
  }
  if (_rockMeshController) {
    _rockMeshController->OnDeath();
    _rockMeshController = nullptr;
  }
  if (_boxCollider) _boxCollider->SetEnabled(false);
  onDestroy.Invoke();
  if (CameraController* cam = CameraController::Instance()) cam->BigShake();
  auto& planksHP = PlanksHP();
  if (saveNum >= 0 && saveNum < static_cast<int>(planksHP.size())) planksHP[saveNum] = 0.0f;
  if (UI_LevelProgress* progress = UI_LevelProgress::Instance()) progress->CheckChests();
  if (rewardVisual) OpenRewardChest();
  if (_HP_Bar) {
    af::Destroy(&_HP_Bar->gameObject());
    _HP_Bar = nullptr;
  }
  _isDead = true;
  StopAllRoutines();
  af::Destroy(&gameObject(), 1.0f);
}

void Plank::OpenRewardChest() {
  // The chest outlives the plank by its opening; it removes itself when done.
  rewardVisual->transform().SetParent(nullptr, true);
  rewardVisual = nullptr;
  NewItemsManager* offers = NewItemsManager::Instance();
  const GridController* grid = GridController::Instance();
  PickableReward reward;
  if (grid && grid->CheckIfGridHasFreeSpace()) {
    reward.pickableRewardType = PickableRewardType::space;
    const SpaceItemRarity rarity =
        saveNum % 2 == 0 ? SpaceItemRarity::level_2 : SpaceItemRarity::level_3;
    reward.itemSaveData = {offers ? offers->GetSpaceItem(rarity) : ItemID::none, 0};
  } else {
    reward.pickableRewardType = PickableRewardType::item;
    if (offers && !offers->availableItemsList.empty()) {
      const int n = static_cast<int>(offers->availableItemsList.size());
      if (const ItemData* data = offers->availableItemsList[af::Random::Range(0, n)])
        reward.itemSaveData = {data->itemID, 2};
    }
  }
  if (RewardPickable) {
    RewardPickable->pickableReward = reward;
    RewardPickable->Death();
    RewardPickable = nullptr;
  }
  for (af::Rigidbody* chain : rewardChains) {
    if (!chain) continue;
    chain->transform().SetParent(nullptr, true);
    chain->SetKinematic(false);
    chain->AddForce(
        af::Vec3(af::Random::Range(-300.0f, 300.0f), af::Random::Range(-100.0f, 500.0f), 0.0f));
    chain->AddTorque(af::Random::Range(-100.0f, 100.0f));
    af::Destroy(&chain->gameObject(), 3.0f);
  }
  rewardChains.clear();
}
