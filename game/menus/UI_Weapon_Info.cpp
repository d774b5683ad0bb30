/*
 * Fills the item panel from the player record and the item's data, and spends copies of the item
 * on its next level. Open fills the panel through UpdateInfo and fades it in; UpgradeButtonClick
 * changes the record, then calls UpdateInfo again so that texts, perks and button follow.
 * ItemStatsView works out the numbers apart from the widgets. Levels count from 0 in the record
 * and are shown one higher. Opening and Closing share anim_, so starting either stops the other.
 */
#include "game/menus/UI_Weapon_Info.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/time/Progress.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Tools.h"
#include "game/content/ContentSprites.h"
#include "game/content/GunPellets.h"
#include "game/content/ItemData.h"
#include "game/content/NewFeatureInfo.h"
#include "game/content/PM.h"
#include "game/content/PM_Info.h"
#include "game/currencies/UI_Popups.h"
#include "game/feedback/AudioManager.h"
#include "game/menus/MenuPanel.h"
#include "game/menus/UI_Alert.h"
#include "game/menus/UI_Menu_Weapons.h"
#include "game/menus/UI_Menu_Weapons_Item.h"
#include "game/menus/UI_NewFeature.h"
#include "game/menus/UI_Tab.h"
#include "game/menus/UI_Weapon_Info_Item.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/progression/FX_LevelUp.h"
#include "game/tutorial/UI_TutorialMask.h"
#include "game/world/LevelDataManager.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {
void Enable(af::Text* t, bool on) {
  if (t) t->gameObject().SetActive(on);
}
}  // namespace

// The level is the record's, counted from 0. Each unlocked addMaxLevel perk adds one: with a
// catalog maximum of 4 and one such perk, maxLevel is 5 and maxLevelPlus 1. Without a catalog the
// base is 0.
ItemStatsView ItemStatsView::Of(const ItemData& item, int level) {
  ItemStatsView v;
  const PM_Info* c = PM::Catalog();
  const int base = c ? c->itemMaxLevel() : 0;
  v.maxLevel = base;
  for (const ItemPerkInfo& p : item.perks)
    if (level >= p.requiredLevel() && p.itemPerkType() == ItemPerkType::addMaxLevel)
      v.maxLevel += 1;
  const LevelDataManager::GunPerks gun = LevelDataManager::GunPerksAt(item, level);
  v.damageBonus = gun.damage;
  v.clipBonus = gun.clips;
  v.maxLevelPlus = v.maxLevel - base;
  const WeaponInfo* w = item.weaponInfo.get();
  v.weapon = item.isWeapon && w;
  if (v.weapon) {
    const float reload = w->basicReloadingTime();
    const int pellets = PelletsPerShot(w->weapon().name);
    // Rounded up: damage 10, one pellet, reload 0.75 and a bonus of 0.25 give 1.25 * 10 * 1 / 0.75
    // = 16.67, shown as 17. A reload of zero or less gives 0 instead of being divided by.
    v.damagePerSecond = reload > 0.0f
                            ? static_cast<int>(std::ceil((1.0f + v.damageBonus) * w->basicDamage() *
                                                         static_cast<float>(pellets) / reload))
                            : 0;
    v.clips = w->basicClipCount() + v.clipBonus;
  }
  return v;
}

void UI_Weapon_Info::Awake() {
  ShowPanel(_CG, false);
}

void UI_Weapon_Info::Open(const ItemData* item) {
  if (!item) return;
  UpdateInfo(item);
  StopRoutine(anim_);
  anim_ = StartRoutine(Opening());
  opened = true;
}

void UI_Weapon_Info::Close() {
  // A repeated Close is ignored, so the fade out doesn't start again from full alpha.
  if (!opened) return;
  opened = false;
  StopRoutine(anim_);
  anim_ = StartRoutine(Closing());
}

af::Routine UI_Weapon_Info::Opening() {
  if (_CG) {
    // Touches are caught from the start, but the buttons answer only once the panel is fully open.
    _CG->interactable = false;
    _CG->blocksRaycasts = true;
  }
  af::Transform* axis = AxisTransform;
  co_await af::Animate(0.1f, [this, axis](float t) {
    if (_CG) _CG->alpha = t;
    const float s = 0.8f + 0.2f * t;
    if (axis) axis->localScale = af::Vec3(s, s, 1.0f);
  });
  if (_CG) _CG->interactable = true;
}

af::Routine UI_Weapon_Info::Closing() {
  if (_CG) {
    _CG->interactable = false;
    // Released at once, so the panel doesn't hold back touches while it fades.
    _CG->blocksRaycasts = false;
  }
  af::Transform* axis = AxisTransform;
  co_await af::Animate(0.1f, [this, axis](float t) {
    if (_CG) _CG->alpha = 1.0f - t;
    const float s = 1.0f - 0.2f * t;
    if (axis) axis->localScale = af::Vec3(s, s, 1.0f);
  });
  ShowPanel(_CG, false);
}

void UI_Weapon_Info::UpdateInfo(const ItemData* item) {
  if (!item) return;
  itemData = item;
  const auto* save = DataManager<PDM>::Data().GetItemSaveData(item->itemID);
  // An item without a save entry is shown as level 0 with no copies.
  const int L = save ? save->level : 0;
  const int count = save ? save->itemCount : 0;
  const int N = UI_Menu_Weapons::RequiredItemCount(L);
  const std::string id = af::content::EnumName(item->itemID);

  if (ContentTransform) {
    af::GameObject& content = ContentTransform->gameObject();
    // Walks a copy of the list, because destroying a child changes the list being read.
    for (af::GameObject* child : std::vector<af::GameObject*>(content.children()))
      af::DestroyImmediate(child);
    const PM_Info* c = PM::Catalog();
    const std::string prefab = c && !c->uI_Weapon_Info_Item_Prefab().empty()
                                   ? c->uI_Weapon_Info_Item_Prefab().name
                                   : "UI_Weapon_Info_Item";
    for (size_t i = 0; i < item->perks.size(); ++i) {
      af::GameObject* go = af::Instantiate(prefab, &content.transform());
      if (!go) continue;
      // Placed by perk index: at a height of 120 the third row sits at y = -240.
      af::RectTransform::Of(*go).anchoredPosition =
          af::Vec2(0.0f, -perkRowHeight * static_cast<float>(i));
      if (auto* row = go->GetComponent<UI_Weapon_Info_Item>())
        row->SetInfo(*item, item->perks[i], L >= item->perks[i].requiredLevel());
    }
  }
  UI_Menu_Weapons_Item::SetBar(LevelValueFill, count, N);
  if (TitleText) TitleText->text = item->text_title;
  if (DescriptionText)
    DescriptionText->text =
        Tools::WrapWords(item->text_description, static_cast<size_t>(descriptionWidth));
  if (LevelText) LevelText->text = "LEVEL " + std::to_string(L + 1);
  if (ItemCountText) ItemCountText->text = std::to_string(count) + "/" + std::to_string(N);
  if (IconBGImage) IconBGImage->color = item->isWeapon ? ItemBG_WeaponColor : ItemBG_UpgradeColor;
  if (IconImage) IconImage->sprite = ContentSprite(item->iconSmallSprites, 0);

  // The same test as in UpgradeButtonClick; the two must agree, or the button would look ready and
  // then refuse.
  const bool can = count >= N;
  if (UpgradeButtonImage) {
    // When the sprite for this state is not set, the button keeps its picture and only the tint
    // changes.
    if (can ? ActiveButtonSprite : InActiveButtonSprite)
      UpgradeButtonImage->sprite = can ? ActiveButtonSprite : InActiveButtonSprite;
    UpgradeButtonImage->color = can ? ActiveColor : InActiveColor;
  }
  if (UpgradeButton) UpgradeButton->gameObject().name = "upgrade/" + id;
  if (_UI_Alert) _UI_Alert->Show(can);

  const ItemStatsView v = ItemStatsView::Of(*item, L);
  const int base = v.maxLevel - v.maxLevelPlus;
  if (Stats_maxLevel_value_text) Stats_maxLevel_value_text->text = std::to_string(v.maxLevel + 1);
  if (Stats_maxLevel_plus_text) {
    Stats_maxLevel_plus_text->text = "+" + std::to_string(v.maxLevel - base);
    Enable(Stats_maxLevel_plus_text, v.maxLevelPlus > 0);
  }
  if (Stats_maxLevel_CG) Stats_maxLevel_CG->alpha = 1.0f;
  // The lines after this return are for weapons only; a stat that upgrades show too has to be set
  // above it.
  if (!v.weapon) {
    if (Stats_dps_CG) Stats_dps_CG->alpha = 0.0f;
    if (Stats_clipCount_CG) Stats_clipCount_CG->alpha = 0.0f;
    return;
  }
  if (Stats_dps_CG) Stats_dps_CG->alpha = 1.0f;
  if (Stats_clipCount_CG) Stats_clipCount_CG->alpha = 1.0f;
  if (Stats_dps_value_text) Stats_dps_value_text->text = std::to_string(v.damagePerSecond);
  if (Stats_dps_plus_text) {
    Stats_dps_plus_text->text = "+" + Tools::FormatF0(v.damageBonus * 100.0) + "%";
    Enable(Stats_dps_plus_text, v.damageBonus > 0.0f);
  }
  if (Stats_clipCount_value_text) Stats_clipCount_value_text->text = std::to_string(v.clips);
  if (Stats_clipCount_plus_text) {
    Stats_clipCount_plus_text->text = "+" + std::to_string(v.clipBonus);
    Enable(Stats_clipCount_plus_text, v.clipBonus > 0);
  }
}

void UI_Weapon_Info::AnnounceNewPerk(const ItemData& item, int level) {
  for (const ItemPerkInfo& perk : item.perks) {
    // An exact match, not a minimum, so a perk is announced only when its level is reached: one
    // that requires level 3 is announced on the step from 2 to 3, not from 3 to 4.
    if (perk.requiredLevel() != level) continue;
    NewFeatureInfo feature;
    feature.newFeatureType = NewFeatureType::perk;
    feature.itemPerkInfo = perk;
    feature.itemData.key = af::content::EnumName(item.itemID);
    feature.itemData.ptr = &item;
    if (UI_NewFeature* announcer = UI_NewFeature::Instance())
      announcer->AddNewFeatureToOrder(feature);
    return;
  }
}

void UI_Weapon_Info::UpgradeButtonClick() {
  if (!itemData) return;
  auto* save = DataManager<PDM>::Data().GetItemSaveData(itemData->itemID);
  if (!save) return;
  // The price depends on the level, so it is read before the level rises. With 7 copies and a
  // price of 5, 2 copies remain.
  const int N = UI_Menu_Weapons::RequiredItemCount(save->level);
  if (save->itemCount < N) {
    if (auto* popups = UI_Popups::Instance()) popups->NonEnoughItems();
    return;
  }
  save->itemCount -= N;
  save->level += 1;
  if (auto* weapons = UI_Menu_Weapons::Instance()) weapons->UpdateItem(itemData);
  // Has to follow the change to the record, which it reads again for the level, the copies left
  // and the next price.
  UpdateInfo(itemData);
  if (auto* fx = FX_LevelUp::Instance()) fx->Play();
  AudioManager::PlayClip(AudioType::levelUp);
  AnnounceNewPerk(*itemData, save->level);
  if (auto* mask = UI_TutorialMask::Instance()) mask->Hide(TutorialMaskType::glock_upgrade);
}
