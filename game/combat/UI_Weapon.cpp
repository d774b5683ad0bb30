/*
 * Runs one gun slot: works out the gun's figures, then fires by itself until its clips are gone.
 * Init stores the weapon and item, StartShooting sums attachments, run cards and permanent perks
 * into damage and clips, and ShootingRoutine spends the clips shot by shot. Other classes read the
 * figures from the slot, as Character_Controller does with lifesteal. A time scale of 0 holds the
 * next shot, and both the last clip and StopShooting raise onWeaponEnd.
 */
#include "game/combat/UI_Weapon.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Art.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/UltimateBuffs.h"
#include "game/combat/Weapon.h"
#include "game/content/ContentSprites.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/content/WeaponInfo.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/world/LevelDataManager.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {

const PM_Info* Catalog() {
  const PM* pm = PM::Instance();
  return pm ? pm->Data : nullptr;
}

// Levels double a value: level 1 passes 0 and gives 1, level 3 passes 2 and gives 4.
float Pow2(int e) {
  return std::pow(2.0f, static_cast<float>(e));
}

}  // namespace

// Only the first call counts. The item is kept by pointer and has to outlive the slot.
void UI_Weapon::Init(const WeaponData& data, const ItemData& item) {
  if (inited) return;
  inited = true;
  weaponData = data;
  itemData = &item;
  if (_IconImage) _IconImage->sprite = ContentSprite(item.iconSmallSprites, data.level - 1);
  if (_AxisTransform) _AxisTransform->localScale = af::Vec3(1.0f);
}

void UI_Weapon::ShowWeaponImage() {
  if (_WeaponCanvasGroup) _WeaponCanvasGroup->alpha = 1.0f;
}

void UI_Weapon::SetGroups(float alpha) {
  for (af::CanvasGroup* g : {_ClipsCanvasGroup, _UpgradesCanvasGroup, _ValueCanvasGroup})
    if (g) g->alpha = alpha;
}

void UI_Weapon::StartShooting() {
  const WeaponInfo* info = weaponData.weaponInfo;
  if (!info) return;
  basicClipCount = info->basicClipCount();
  clipCount = basicClipCount;
  reloadingTime = info->basicReloadingTime();
  // A basic damage of 10 is 40 at level 3, before the bonuses.
  damage = Pow2(weaponData.level - 1) * info->basicDamage();
  Character_Controller* ch = Character_Controller::Instance();
  if (ch && ch->aim_sprite) ch->aim_sprite->SetEnabled(true);
  if (_IconBackgroundImage) _IconBackgroundImage->color = activatedColor;
  if (_IconImage) _IconImage->color = af::Color{};
  shootCount = info->shotCount();
  shootNum = 0;
  // Zeroed because the loop below adds to them, and a second start would otherwise count the
  // attachments twice.
  doubleShotChance = 0.0f;
  lifesteal = 0.0f;

  int extraClips = 0;
  float damageBonus = 0.0f;
  float shield = 0.0f;
  // Attachments of one kind add up, each doubling per level, except clips, which add their level:
  // extraDamage at levels 1 and 3 gives 0.07 + 0.28 = 0.35, while a clip at level 3 gives 3.
  for (const WeaponStats& s : weaponData.weaponStats) {
    const float f = Pow2(s.level - 1);
    switch (s.itemID) {
      case ItemID::clip:
        extraClips += s.level;
        break;
      case ItemID::extraDamage:
        damageBonus += 0.07f * f;
        break;
      case ItemID::double_shot_chance:
        doubleShotChance += 0.06f * f;
        break;
      case ItemID::shield:
        shield += 20.0f * f;
        break;
      case ItemID::lifesteal:
        lifesteal += 4.0f * f;
        break;
      default:
        // Grenades, dynamite, axes, drills, daggers, saws and piggy banks start their own
        // weapons; they arrive with the upgrades.
        break;
    }
  }
  // Called with 0 as well, which clears the shield of the gun before.
  if (ch) ch->SetShieldHP(shield);

  const auto& stats = DataManager<PDM>::Data().levelStatsData;
  switch (itemData ? itemData->itemID : ItemID::none) {
    case ItemID::glock:
      clipCount += stats.glockClipCount;
      damageBonus += stats.glockDamage;
      break;
    case ItemID::shotgun:
      clipCount += stats.shotgunClipCount;
      damageBonus += stats.shotgunDamage;
      break;
    case ItemID::machinegun:
      clipCount += stats.machinegunClipCount;
      damageBonus += stats.machinegunDamage;
      break;
    case ItemID::uzi:
      clipCount += stats.uziClipCount;
      damageBonus += stats.uziDamage;
      break;
    default:
      break;
  }
  // The arsenal's permanent perks of this gun, as its panel in the menu shows them.
  if (itemData) {
    const LevelDataManager::GunPerks perks = LevelDataManager::GunPerksOf(*itemData);
    damageBonus += perks.damage;
    clipCount += perks.clips;
  }
  // Bonuses are summed first and applied once, so 0.35 and 0.15 make 1.5 times the damage.
  damage *= 1.0f + damageBonus;
  clipCount += extraClips;
  // Only clips from attachments speed up the reload, not those from cards or perks: 2 on a basic 4
  // give 1.5.
  reloadingSpeedMultiplier = basicClipCount > 0 ? static_cast<float>(extraClips + basicClipCount) /
                                                      static_cast<float>(basicClipCount)
                                                : 1.0f;
  // Needs the final clipCount, as one pip is made per clip.
  BuildPips();
  if (startUpgrades) startUpgrades(*this);
  BuildUpgradeIcons();

  // Built once and kept, so a later start reuses it.
  if (!weapon && !info->weapon().empty()) {
    if (af::GameObject* go = af::Instantiate(info->weapon().name, &transform())) {
      weapon = go->GetComponent<Weapon>();
      if (weapon) weapon->Init(this);
    }
  }
  if (_ValueBGImage) _ValueBGImage->SetEnabled(true);
  StartRoutine(ShootingRoutine());
}

void UI_Weapon::BuildPips() {
  const PM_Info* c = Catalog();
  clipImages.clear();
  if (!_ClipsTransform || !c) return;
  const auto children = _ClipsTransform->gameObject().children();
  for (af::GameObject* ch : children) af::DestroyImmediate(ch);
  for (int i = 0; i < clipCount; ++i) {
    af::GameObject* go = af::Instantiate(c->clipPrefab().name, _ClipsTransform);
    af::Image* img = go ? go->GetComponent<af::Image>() : nullptr;
    if (!img) continue;
    img->color = i < basicClipCount ? af::Color{} : clipColor;
    clipImages.push_back(img);
  }
}

void UI_Weapon::BuildUpgradeIcons() {
  const PM_Info* c = Catalog();
  if (!_UpgradesTransform || !c) return;
  for (const WeaponStats& s : weaponData.weaponStats) {
    const ItemData* d = c->GetItemData(s.itemID);
    af::GameObject* go =
        d ? af::Instantiate(c->ui_upgradePrefab().name, _UpgradesTransform) : nullptr;
    // img is null whenever d is, so d can be read here.
    if (af::Image* img = go ? go->GetComponent<af::Image>() : nullptr)
      img->sprite = ContentSprite(d->iconSmallSprites, s.level - 1);
  }
}

af::Routine UI_Weapon::ShootingRoutine() {
  if (clipCount <= 0) co_return;
  shootNum = 0;
  // One pass is a shot, its wait and, after the last shot of a clip, the clip's end.
  for (;;) {
    while (af::Time::timeScale() == 0.0f) co_await af::NextFrame();
    if (weapon) weapon->Shoot();
    ++shotsFired;
    // Under the long-trigger ultimate the slot fires on without spending its clip.
    if (!UltimateBuffs::ExtraShootingTimeUltimateActive()) ++shootNum;
    float t = 0.0f;
    // The clip-time card speeds every wait up, from the next shot after it is taken.
    const float clipTime = std::max(0.0f, DataManager<PDM>::Data().levelStatsData.clipTime);
    // A reloadingTime of 1 with a multiplier of 1.5 and a clipTime of 0.25 waits about 0.53
    // seconds.
    const float wait = reloadingTime / reloadingSpeedMultiplier / (1.0f + clipTime);
    // While the weapon ultimate fires, the slot holds its next shot until the volleys are over.
    const bool held = UltimateBuffs::WeaponUltimateRunning();
    while (t < 1.0f && !held) {
      // The clip ultimate shortens every wait, read each frame so it ends mid-wait too.
      const float k = UltimateBuffs::ClipUltimateActive() ? 0.6f : 1.0f;
      // A wait of 0 fills t in one step instead of dividing by zero.
      t = std::clamp(t + (wait > 0.0f ? af::Time::deltaTime() / (k * wait) : 1.0f), 0.0f, 1.0f);
      // The bar drains smoothly through the wait: with 6 shots to a clip and the first one spent,
      // it goes from 6/6 to 5/6 as t rises.
      if (_ValueImage && shootCount > 0)
        _ValueImage->fillAmount =
            (static_cast<float>(shootCount - shootNum) + 1.0f - t) / static_cast<float>(shootCount);
      co_await af::NextFrame();
    }
    while (UltimateBuffs::WeaponUltimateRunning()) co_await af::NextFrame();
    if (shootNum >= shootCount) {
      // Taken off before the events, so their handlers see the clips that remain.
      clipCount -= 1;
      onClipEnded.Invoke();
      if (clipCount <= 0) onWeaponEnd.Invoke();
      // After the decrement clipCount is the index of the pip just spent: going from 5 to 4 dims
      // pip 4, the fifth.
      if (clipCount >= 0 && clipCount < static_cast<int>(clipImages.size())) {
        af::Color c = clipCount < basicClipCount ? af::Color{} : clipColor;
        c.a = 0.2f;
        clipImages[clipCount]->color = c;
      }
      const GameManager* gm = GameManager::Instance();
      // The test switch gives the clip back, so the count does not run down.
      if (gm && gm->TEST_InfinityBullets) clipCount += 1;
      if (clipCount <= 0) co_return;
      shootNum = 0;
    }
  }
}

void UI_Weapon::CheckAxe() {
  if (checkAxes) checkAxes(*this);
}

// Stops the routines before raising the event, so the running volley cannot fire after it. The
// last clip raises onWeaponEnd too, so a handler can be called from either place.
void UI_Weapon::StopShooting() {
  StopAllRoutines();
  if (_IconBackgroundImage) _IconBackgroundImage->color = deActivatedColor;
  if (_IconImage) _IconImage->color = weaponDeActivatedColor;
  if (onWeaponEnd.size() > 0) onWeaponEnd.Invoke();
}
