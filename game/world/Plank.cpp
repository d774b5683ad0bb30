#include "game/world/Plank.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/CameraController.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/world/HP_Bar.h"
#include "game/world/RockMeshController.h"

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
  if (_rockMeshController) {
    _rockMeshController->OnDeath();
    _rockMeshController = nullptr;
  }
  if (_boxCollider) _boxCollider->SetEnabled(false);
  if (CameraController* cam = CameraController::Instance()) cam->BigShake();
  auto& planksHP = PlanksHP();
  if (saveNum >= 0 && saveNum < static_cast<int>(planksHP.size())) planksHP[saveNum] = 0.0f;
  if (_HP_Bar) {
    af::Destroy(&_HP_Bar->gameObject());
    _HP_Bar = nullptr;
  }
  _isDead = true;
  StopAllRoutines();
  af::Destroy(&gameObject(), 1.0f);
}
