/*
 * Keeps the player's health and shield, and arms, pushes and finally releases the body. Damage
 * meets the shield ultimate, then the shield, then the health; the health left after a hit goes
 * into the player record as a fraction of MaxHP, which Init multiplies back. ChangeWeapon builds a
 * model for each hand and caches pointers into it, so those hold only until the next change.
 * Recoil adds to the body's velocity while the chain holds, and Shoot replaces it.
 */
#include "game/combat/Character_Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"
#include "game/combat/Aim_Controller.h"
#include "game/combat/UI_Weapon.h"
#include "game/combat/UI_Weapons.h"
#include "game/combat/UltimateBuffs.h"
#include "game/combat/WeaponObject.h"
#include "game/common/Tools.h"
#include "game/content/ItemData.h"
#include "game/content/ItemLevelInfo.h"
#include "game/content/PM.h"
#include "game/content/WeaponInfo.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/FX_InfoText.h"
#include "game/feedback/FX_Lifesteal.h"
#include "game/feedback/FX_Shield.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/world/HP_Bar.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {

// Rounds up so that a sliver of health does not read as 0: 0.3 shows as 1. The small step back
// keeps float noise from adding a point, so 20.00005 still shows as 20.
std::string Up(float v) {
  return Tools::FormatN0(std::ceil(v - 1e-4f));
}

void InfoText(af::Vec3 at, const std::string& text, FX_InfoTextType type) {
  const PM* pm = PM::Instance();
  if (!pm || !pm->Data) return;
  if (af::GameObject* go = af::Instantiate(pm->Data->fx_InfoText().name, nullptr, at))
    if (auto* fx = go->GetComponent<FX_InfoText>()) fx->SetInfo({at.x, at.y}, text, type);
}

}  // namespace

// MaxHP has to be set before the first call, as later calls return at once. A stored fraction of
// 0.5 with MaxHP 100 starts the character at 50.
void Character_Controller::Init() {
  if (inited) return;
  inited = true;
  currentHP = MaxHP * DataManager<PDM>::Data().characterHP;
  if (_HP_Bar) _HP_Bar->Init(currentHP / MaxHP);
  ShowHP(false);
}

void Character_Controller::ShowHP(bool animated) {
  const float f = MaxHP > 0.0f ? currentHP / MaxHP : 0.0f;
  if (_HP_Bar) {
    if (animated)
      _HP_Bar->UpdateValue(f);
    else
      _HP_Bar->ForceUpdate(f);
  }
  if (_HP_Bar_UI) _HP_Bar_UI->fillAmount = f;
  UpdateHPText();
}

void Character_Controller::UpdateHPText() {
  const std::string s = Up(currentHP);
  if (HP_Text) HP_Text->text = s;
  if (HP_Text_UI) HP_Text_UI->text = s;
}

void Character_Controller::GetDamage(float amount) {
  // Only a running battle hurts: not the backpack before START, not an ended level.
  const GameManager* gm = GameManager::Instance();
  if (isDead || (gm && (!gm->battleStarted || gm->levelEnded))) return;
  // The shield ultimate swallows the whole hit, so neither shield points nor health change.
  if (UltimateBuffs::ShieldUltimateActive()) return;
  if (_currentShieldHP > 0.0f) {
    // The shield may dip below zero for a moment, so the remainder is taken from its value before
    // the hit. A shield of 20 hit for 30 leaves 10 for the health; hit for 5 it keeps 15, and the
    // return below spares the health.
    const float before = _currentShieldHP;
    _currentShieldHP -= amount;
    amount = std::max(0.0f, amount - before);
    if (FX_Shield* fx = FX_Shield::Instance()) fx->OnGetDamage();
  }
  if (_currentShieldHP > 0.0f) {
    if (_Shield_Bar) _Shield_Bar->UpdateValue(_currentShieldHP / _shieldMaxHP);
    if (Shield_Text) Shield_Text->text = Up(_currentShieldHP);
    return;
  }
  // Reached with the shield just broken or with none at all. A hit that exactly empties the shield
  // arrives with amount 0 and costs no health.
  if (FX_Shield* fx = FX_Shield::Instance()) fx->Hide();
  _currentShieldHP = 0.0f;
  currentHP = std::max(0.0f, currentHP - amount);
  DataManager<PDM>::Data().characterHP = currentHP / MaxHP;
  ShowHP(true);
  if (Shield_Text) Shield_Text->text.clear();
  if (currentHP <= 0.0f) Death();
  if (_Shield_Bar) _Shield_Bar->gameObject().SetActive(false);
}

void Character_Controller::Heal(float amount) {
  currentHP = std::clamp(currentHP + amount, 0.0f, MaxHP);
  ShowHP(false);
  InfoText(transform().position(), Tools::FormatF0(amount), FX_InfoTextType::heal);
  AudioManager::PlayClip(AudioType::levelUp);
  if (FX_Lifesteal* fx = FX_Lifesteal::Instance()) fx->Play();
}

// Heals by the current slot's lifesteal, which UI_Weapon::StartShooting sums from the gun's
// attachments; without a slot, or with a sum of 0, nothing happens.
void Character_Controller::Lifesteal() {
  const UI_Weapons* weapons = UI_Weapons::Instance();
  const UI_Weapon* slot = weapons ? weapons->currentWeapon : nullptr;
  if (!slot || slot->lifesteal <= 0.0f) return;
  currentHP = std::clamp(currentHP + slot->lifesteal, 0.0f, MaxHP);
  ShowHP(false);
  InfoText(transform().position(), Tools::FormatF0(slot->lifesteal), FX_InfoTextType::heal);
  if (FX_Lifesteal* fx = FX_Lifesteal::Instance()) fx->Play();
}

// Sets the shield afresh instead of adding to it, so points left from before are lost. HP here
// means shield points, and 0 takes the shield away.
void Character_Controller::SetShieldHP(float HP) {
  _currentShieldHP = _shieldMaxHP = HP;
  if (FX_Shield* fx = FX_Shield::Instance()) {
    if (HP > 0.0f)
      fx->Show();
    else
      fx->Hide();
  }
  if (HP > 0.0f) {
    if (_Shield_Bar) {
      _Shield_Bar->gameObject().SetActive(true);
      _Shield_Bar->ForceUpdate(1.0f);
    }
    if (Shield_Text) Shield_Text->text = Up(HP);
  } else {
    if (_Shield_Bar) _Shield_Bar->gameObject().SetActive(false);
    if (Shield_Text) Shield_Text->text.clear();
  }
  UpdateHPText();
  if (_HP_Bar) _HP_Bar->gameObject().SetActive(true);
}

void Character_Controller::Shoot(af::Vec3 forcebackDirection) {
  if (rb && !rb->isKinematic())
    rb->SetVelocity(
        af::Vec3(forcebackDirection.x * forebackValue, forcebackDirection.y * forebackValue, 0.0f));
  if (FX_Gunfire) FX_Gunfire->Emit(6);
  if (FX_Gunfire2 && UltimateBuffs::WeaponUltimateRunning()) FX_Gunfire2->Emit(6);
}

void Character_Controller::Recoil(float strength) {
  if (rb && !rb->isKinematic()) {
    const af::Rigidbody* hook =
        _hingeJoint && _hingeJoint->connected() ? _hingeJoint->connectedBody.get() : nullptr;
    const Aim_Controller* aim = Aim_Controller::Instance();
    if (hook && aim && aim->FingerPoint) {
      const af::Vec3 pivot = hook->transform().position();
      const af::Vec3 at = aim->FingerPoint->position();
      const af::Vec2 seen(at.x - pivot.x, at.y - pivot.y);
      const af::Vec2 arm(transform().position().x - pivot.x, transform().position().y - pivot.y);
      const float seenLen = glm::length(seen), armLen = glm::length(arm);
      if (seenLen > 1e-4f && armLen > 1e-4f) {
        // Only the horizontal share of the aim kicks. With strength 1, forebackValue 3 and an aim
        // point at (3, -4) from the hook, the share is 3/5 and sideways is -1.8; aiming straight
        // down gives 0.
        const float sideways = -strength * forebackValue * seen.x / seenLen;
        af::Vec2 tangent(-arm.y / armLen, arm.x / armLen);
        if (tangent.x < 0.0f) tangent = -tangent;
        const af::Vec3 v = rb->velocity();
        // Projects the horizontal kick on the direction the chain lets the body move. Hanging
        // straight down, the tangent is (1, 0) and all of -1.8 lands on x; swung out by 45 degrees
        // to the right, the change is about (-0.9, -0.9).
        const af::Vec2 dv = tangent * (sideways * tangent.x);
        rb->SetVelocity(af::Vec3(v.x + dv.x, v.y + dv.y, 0.0f));
      }
    } else if (aim) {
      // No chain to swing on: a plain push against the aim.
      rb->SetVelocity(-aim->GetDirectionR() * strength * forebackValue);
    }
  }
  if (FX_Gunfire) FX_Gunfire->Emit(6);
  if (FX_Gunfire2 && UltimateBuffs::WeaponUltimateRunning()) FX_Gunfire2->Emit(6);
}

void Character_Controller::ChangeWeapon(const WeaponData& weaponData, const ItemData& itemData) {
  for (af::Transform* axis : {WeaponAxis_R, WeaponAxis_L}) {
    if (!axis) continue;
    const auto children = axis->gameObject().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) af::DestroyImmediate(*it);
  }
  // The sprite belonged to a model just destroyed, so the pointer must not outlive it.
  aim_sprite = nullptr;
  const std::string model =
      weaponData.weaponInfo ? weaponData.weaponInfo->weaponObject().name : std::string();
  // Gives null, and so an empty hand, when the axis, the weapon info or the model is missing; the
  // pointers cached below then turn null too.
  auto make = [&](af::Transform* axis) -> WeaponObject* {
    if (!axis || model.empty()) return nullptr;
    af::GameObject* go = af::Instantiate(model, axis, axis->position(), axis->rotation());
    WeaponObject* w = go ? go->GetComponent<WeaponObject>() : nullptr;
    if (w) w->Init(itemData, weaponData.level - 1);
    return w;
  };
  weaponObject1 = make(WeaponAxis_R);
  ShootingPoint = weaponObject1 ? weaponObject1->ShootingPoint : nullptr;
  FX_Gunfire = weaponObject1 ? weaponObject1->FX_Gunfire : nullptr;
  WeaponSpriteAxis = weaponObject1 ? weaponObject1->SpriteAxis : nullptr;
  weaponObject2 = make(WeaponAxis_L);
  if (weaponObject2) {
    af::Vec3& s = weaponObject2->transform().localScale;
    s.y = -s.y;
    if (weaponObject2->aim_sprite) weaponObject2->aim_sprite->SetEnabled(true);
  }
  ShootingPoint2 = weaponObject2 ? weaponObject2->ShootingPoint : nullptr;
  FX_Gunfire2 = weaponObject2 ? weaponObject2->FX_Gunfire : nullptr;
  WeaponSpriteAxis2 = weaponObject2 ? weaponObject2->SpriteAxis : nullptr;
  if (!aim_sprite && weaponObject1) aim_sprite = weaponObject1->aim_sprite;
  // Models built during a damage ultimate missed the call that lit the old ones, so they are lit
  // here.
  if (UltimateBuffs::DamageUltimateActive()) SetWeaponFire(true);
}

void Character_Controller::SetWeaponFire(bool on) {
  for (WeaponObject* w : {weaponObject1, weaponObject2})
    if (w) w->SwitchFire(on);
}

// Runs once. Without the hinge the body is off the chain, and as a trigger its collider no longer
// stops against solid things, so both are done before the level ends as a defeat.
void Character_Controller::Death() {
  if (isDead) return;
  isDead = true;
  if (aim_sprite) aim_sprite->SetEnabled(false);
  if (_hingeJoint) af::Destroy(_hingeJoint);
  _hingeJoint = nullptr;
  if (_capsuleCollider) _capsuleCollider->isTrigger = true;
  if (GameManager* gm = GameManager::Instance()) gm->EndLevel_Defeated();
}
