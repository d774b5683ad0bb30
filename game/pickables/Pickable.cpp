/*
 * Runs a chest from setup to removal. Init_ turns a saved health fraction into hit points and
 * drops chests that have nothing left to give, GetDamage and OnGetDamage wear it down and store
 * the fraction, and Death opens it once. Death settles the reward first, because GrantReward fills
 * the info kind and amount that the Opening routine shows later. The big chest takes no part in
 * the aiming list: it waits for its guards to go and then calls Death itself.
 */
#include "game/pickables/Pickable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Clock.h"
#include "engine/time/Progress.h"
#include "game/backpack/GridController.h"
#include "game/backpack/NewItemsManager.h"
#include "game/combat/Aim_Controller.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/enemies/EnemyManager.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/FX_InfoText.h"
#include "game/flow/CameraController.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/pickables/PickableFlash.h"
#include "game/pickables/PickableFly.h"
#include "game/pickables/PickableMeshController.h"
#include "game/pickables/PickablesManager.h"
#include "game/world/HP_Bar.h"
#include "game/world/Rock.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {
// Without a GameManager the level counts as neither won nor lost.
bool Victory() {
  const GameManager* gm = GameManager::Instance();
  return gm && gm->victory;
}
bool Defeated() {
  const GameManager* gm = GameManager::Instance();
  return gm && gm->defeated;
}
}  // namespace

// currentSavedHP is a fraction, not points: with MaxHP 200, a saved 0.5 starts the chest at 100.
// Kind, reward and MaxHP must be set before the call, since they are read here. A second call also
// returns false, but leaves the chest alone.
bool Pickable::Init_(float currentSavedHP) {
  if (inited) return false;
  if (authoringAid) {
    af::DestroyImmediate(authoringAid);
    authoringAid = nullptr;
  }
  if (levelItemType != LevelItemType::pickable_chest_big) {
    const GridController* grid = GridController::Instance();
    // With no grid in the scene noRoom stays false, so a space chest is kept.
    const bool noRoom = pickableReward.pickableRewardType == PickableRewardType::space && grid &&
                        !grid->CheckIfGridHasFreeSpace();
    if (currentSavedHP <= 0.0f || noRoom) {
      af::DestroyImmediate(&gameObject());
      return false;
    }
  }
  // Comes after the discard test, so a chest that is dropped breaks no rocks.
  ClearArea();
  _maxHP = MaxHP;
  if (_meshController) _meshController->Init();
  _currentHP = _maxHP * currentSavedHP;
  if (_HP_Bar) _HP_Bar->Init(currentSavedHP);
  // Must be set before CheckEnemies below, which returns at once on a chest that is not inited.
  inited = true;
  if (chained && sphereCollider) sphereCollider->SetEnabled(false);
  if (levelItemType == LevelItemType::pickable_chest && !chained)
    Aim_Controller::RegisterChest(this);
  if (levelItemType == LevelItemType::pickable_chest_big) {
    if (_axisTransform) _axisTransform->gameObject().SetActive(false);
    if (sphereCollider) sphereCollider->SetEnabled(false);
    // The listener captures this, so its id is kept for OnDestroy to remove it before the chest
    // goes.
    if (EnemyManager* enemies = EnemyManager::Instance())
      guardListener_ = enemies->onChestEnemyRemove.AddListener([this] { CheckEnemies(); });
    // Asked once by hand: if the guard list is already empty, no removal may follow to trigger the
    // listener.
    CheckEnemies();
  }
  return true;
}

void Pickable::ClearArea() {
  if (levelItemType == LevelItemType::pickable_chest_secret) return;
  for (af::Collider* c : af::Physics::OverlapSphere(transform().position(), 0.4f, rockLayerMask))
    if (Rock* rock = c->gameObject().GetComponent<Rock>()) rock->InstantKill();
}

void Pickable::CheckEnemies() {
  if (levelItemType != LevelItemType::pickable_chest_big || _isDead || !inited) return;
  // A missing EnemyManager counts as no guards, so the chest opens.
  if (const EnemyManager* enemies = EnemyManager::Instance();
      enemies && !enemies->chestEnemies.empty())
    return;
  PickableFlash::Show(transform().position());
  // The model was hidden in Init_ and has to be back before Death, whose Opening routine squashes
  // it.
  if (_axisTransform) _axisTransform->gameObject().SetActive(true);
  if (sphereCollider) sphereCollider->SetEnabled(true);
  Death();
}

// A chest that is already open answers with an empty result. The body plays the permanentDamage
// flash for every hit, while the real type still decides the sound and goes on to Unit::GetDamage.
DamageResult Pickable::GetDamage(float amount, DamageAnimType damageAnimType) {
  if (_isDead) return {};
  if (levelItemType == LevelItemType::pickable_chest && rb && !chained) rb->SetKinematic(false);
  if (damageAnimType == DamageAnimType::permanentDamage)
    AudioManager::PlayClip(AudioType::chest_damage);
  if (_meshController) _meshController->OnGetDamage(DamageAnimType::permanentDamage);
  return Unit::GetDamage(amount, damageAnimType);
}

void Pickable::OnGetDamage() {
  UpdateInfo();
  // 30 points left of 120 gives 0.25, the same form Init_ takes back. A zero maximum gives 0
  // instead of a division by zero.
  const float fraction = _maxHP > 0.0f ? _currentHP / _maxHP : 0.0f;
  if (_HP_Bar && _HP_Bar->gameObject().activeSelf()) _HP_Bar->UpdateValue(fraction);
  PDM& d = DataManager<PDM>::Data();
  if (Victory() || !d.levelStarted || saveDataNum < 0) return;
  if (saveDataNum < static_cast<int>(d.levelItemsHP.size())) d.levelItemsHP[saveDataNum] = fraction;
}

// The defeat test comes before _isDead is set, so a big chest refused here is not marked dead.
// After that the flag goes up before any other call, so a call that leads back here cannot pay
// twice.
void Pickable::Death() {
  if (_isDead) return;
  const bool big = levelItemType == LevelItemType::pickable_chest_big;
  if (big && Defeated()) return;
  _isDead = true;
  Aim_Controller::UnregisterChest(this);
  if (_HP_Bar) _HP_Bar->Hide();
  if (sphereCollider) sphereCollider->SetEnabled(false);
  if (rb) rb->SetKinematic(true);
  if (_Glow) _Glow->SetActive(false);
  if (big)
    if (GameManager* gm = GameManager::Instance()) gm->EndLevel_Victory();
  GrantReward();
  PickablesManager::CountOpened(*this);
  // Pick stores 0 for a chest the manager owns, which makes Init_ discard it on the next visit.
  if (PickablesManager* manager = PickablesManager::Instance()) manager->Pick(this);
  AudioManager::PlayClip(AudioType::chest_opening);
  if (CameraController* cam = CameraController::Instance()) cam->Shake(0.25f);
  StartRoutine(Opening());
}

// Settles what the chest can really give, then launches it. It may rewrite pickableReward: an
// unknown item becomes coins, and a space item that does not fit is swapped for a level_2 one, or
// for coins if there is none. These swaps must precede the switch, which sets the amount from the
// final kind.
void Pickable::GrantReward() {
  infoType_ = FX_InfoTextType::newItem;
  amount_ = 0;
  PickableReward& r = pickableReward;
  NewItemsManager* offers = NewItemsManager::Instance();
  const PM* pm = PM::Instance();
  const ItemData* data = pm && pm->Data ? pm->Data->GetItemData(r.itemSaveData.itemID) : nullptr;
  if (r.pickableRewardType == PickableRewardType::item && !data)
    r.pickableRewardType = PickableRewardType::coins;  // nothing to give: pay its worth instead
  if (r.pickableRewardType == PickableRewardType::space) {
    if (!data || !offers || !offers->IfSpaceItemFitIntoTheGrid(*data)) {
      const ItemID other = offers ? offers->GetSpaceItem(SpaceItemRarity::level_2) : ItemID::none;
      r.itemSaveData = {other, 0};
    }
    if (r.itemSaveData.itemID == ItemID::none) r.pickableRewardType = PickableRewardType::coins;
    r.itemSaveData.itemLevel = 0;
  }
  switch (r.pickableRewardType) {
    case PickableRewardType::key:
      infoType_ = FX_InfoTextType::key;
      break;
    case PickableRewardType::coins:
      // Worth two rerolls: a cost of 15 pays 30, and without a NewItemsManager it pays 20.
      amount_ = 2 * (offers ? offers->GetRerollCost() : 10);
      infoType_ = FX_InfoTextType::rewardCoins;
      break;
    case PickableRewardType::gem:
      amount_ = 30;
      infoType_ = FX_InfoTextType::gem;
      break;
    case PickableRewardType::life:
      infoType_ = FX_InfoTextType::life;
      break;
    default:
      break;
  }
  if (r.pickableRewardType == PickableRewardType::none) return;
  const af::Vec3 at = ItemAxis ? ItemAxis->position() : transform().position();
  PickableFly::Spawn(r.pickableRewardType, at, amount_, r.itemSaveData);
}

af::Routine Pickable::Opening() {
  // The lid springs: a quick squash of the model.
  const af::Vec3 s = _axisTransform ? _axisTransform->localScale : af::Vec3(1.0f);
  af::Progress p{0.25f};
  while (!p.done()) {
    co_await af::NextFrame();
    p.Step(af::Time::deltaTime());
    // k goes from 0 up to 1 halfway and back to about 0, so the model peaks at 1.2 times its width
    // and 0.88 of its height and ends at its own size.
    const float k = std::sin(p.t * 3.14159265f);
    if (_axisTransform)
      _axisTransform->localScale = s * af::Vec3(1.0f + 0.2f * k, 1.0f - 0.12f * k, 1.0f);
  }
  if (const PM* pm = PM::Instance(); pm && pm->Data && !pm->Data->fx_InfoText().empty()) {
    const af::Vec3 at = transform().position() + af::Vec3(0.0f, 0.6f, 0.0f);
    if (af::GameObject* go = af::Instantiate(pm->Data->fx_InfoText().name, nullptr, at))
      if (auto* text = go->GetComponent<FX_InfoText>()) {
        // Coins and gems show a number; other kinds pass an empty text and leave the meaning to
        // infoType_.
        const bool shown =
            infoType_ == FX_InfoTextType::rewardCoins || infoType_ == FX_InfoTextType::gem;
        text->SetInfo({at.x, at.y}, shown ? std::to_string(amount_) : std::string(), infoType_);
      }
  }
  if (_meshController && chestOopenedTexture) _meshController->ChangeTexture(chestOopenedTexture);
  co_await af::WaitSeconds(0.3f);
  if (_meshController) {
    _meshController->OnDeath();
    // OnDeath has detached the body, which destroys itself after its fade, so the pointer is
    // dropped before it can dangle.
    _meshController = nullptr;
  }
  co_await af::WaitSeconds(1.7f);
  af::Destroy(&gameObject());
}

// Also covers a chest removed without being opened. After Death the unregistering simply runs a
// second time, and a guardListener_ of -1 means there is no listener to remove.
void Pickable::OnDestroy() {
  Aim_Controller::UnregisterChest(this);
  if (guardListener_ >= 0)
    if (EnemyManager* enemies = EnemyManager::Instance())
      enemies->onChestEnemyRemove.RemoveListener(guardListener_);
  guardListener_ = -1;
}
