/*
 * Derives the run's item limits, offer chances and bonuses from saved item levels, and adds the
 * effects of cards to the same stats. Init rebuilds itemLevelInfo from the catalog's perks and
 * then the bonus fields of levelStatsData in the player record. GetItemMaxLevel and
 * GetNewItemLevel only read itemLevelInfo, so Init has to run before them. AddCard writes straight
 * to levelStatsData and calls the scene's hooks for effects that live outside it.
 */
#include "game/world/LevelDataManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/backpack/NewItemsManager.h"
#include "game/common/Tools.h"
#include "game/content/CardInfo.h"
#include "game/content/PM.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

using DataManagement::DataManager;
using DataManagement::LevelStatsData;
using DataManagement::PDM;

namespace {

// The saved arsenal level of an item; -1 (no perk active) for an item without a save record,
// which is a content error.
int SavedLevel(PDM& pdm, ItemID itemID) {
  if (const auto* save = pdm.GetItemSaveData(itemID)) return save->level;
  af::log::Error("No save record for item {}", static_cast<int>(itemID));
  return -1;
}

// A perk stays active at each level from its required one up, so the perks of lower levels add up
// with those of higher ones.
bool Active(const ItemPerkInfo& perk, int savedLevel) {
  return savedLevel >= perk.requiredLevel();
}

// Where the permanent perks of one upgrade go; null for a kind the upgrade ignores.
struct UpgradeBonus {
  ItemID itemID;
  float LevelStatsData::*damage;
  float LevelStatsData::*size;
  float LevelStatsData::*speed;
};

// The column is chosen by the perk's kind, and the field it points to may have a different
// meaning: the pig's add_size perks raise bonusPigReward. A perk kind whose column is null has no
// effect on that item here.
constexpr UpgradeBonus kUpgradeBonuses[] = {
    {ItemID::granade, &LevelStatsData::bonusGrenadeDamage, &LevelStatsData::bonusGrenadeSize,
     nullptr},
    {ItemID::dynamite, &LevelStatsData::bonusDynamiteDamage, nullptr, nullptr},
    {ItemID::dagger, &LevelStatsData::bonusDaggerDamage, nullptr, nullptr},
    {ItemID::axe, &LevelStatsData::bonusAxeDamage, &LevelStatsData::bonusAxeSize, nullptr},
    {ItemID::drill, &LevelStatsData::bonusDrillDamage, nullptr, &LevelStatsData::bonusDrillSize},
    {ItemID::saw, &LevelStatsData::bonusSawDamage, nullptr, &LevelStatsData::bonusSawSpeed},
    {ItemID::pig, nullptr, &LevelStatsData::bonusPigReward, nullptr},
};

}  // namespace

const PM_Info* LevelDataManager::Catalog() {
  const PM* pm = PM::Instance();
  if (!pm || !pm->Data) {
    af::log::Error("LevelDataManager: no content catalog in the scene");
    return nullptr;
  }
  return pm->Data;
}

void LevelDataManager::Init() {
  CheckItemsMaxLevels();
  CheckUpgradesPerks();
}

void LevelDataManager::CheckItemsMaxLevels() {
  // Cleared before the catalog check, so without a catalog the list is empty rather than left over
  // from an earlier call.
  itemLevelInfo.clear();
  const PM_Info* catalog = Catalog();
  if (!catalog || !catalog->itemDataList()) return;
  PDM& pdm = DataManager<PDM>::Data();
  for (const auto& ref : catalog->itemDataList()->itemDatas) {
    const ItemData* item = ref.get();
    if (!item || item->isSpace) continue;
    const int saved = SavedLevel(pdm, item->itemID);
    int maxLevel = catalog->itemMaxLevel();
    float chance2 = 0.0f;
    float chance3 = 0.0f;
    for (const ItemPerkInfo& perk : item->perks) {
      if (!Active(perk, saved)) continue;
      switch (perk.itemPerkType()) {
        case ItemPerkType::spawn_level_2_chance:
          chance2 += perk.value();
          break;
        case ItemPerkType::spawn_level_3_chance:
          chance3 += perk.value();
          break;
        case ItemPerkType::addMaxLevel:
          // Each such perk is worth exactly one level; its value is not read.
          maxLevel += 1;
          break;
        case ItemPerkType::add_cardInfo:
          if (const CardInfo* card = perk.cardInfo())
            if (auto* cardSave = pdm.GetCardInfoSaveData(card->cardID())) cardSave->opened = true;
          break;
        default:
          break;
      }
    }
    // Level 1 takes what the other two chances leave: 0.2 and 0.1 give 0.7. If the two add up to
    // more than 1, it becomes negative.
    itemLevelInfo.emplace_back(item->itemID, maxLevel, 1.0f - chance2 - chance3, chance2, chance3);
  }
}

void LevelDataManager::CheckUpgradesPerks() {
  const PM_Info* catalog = Catalog();
  PDM& pdm = DataManager<PDM>::Data();
  LevelStatsData& stats = pdm.levelStatsData;
  for (const UpgradeBonus& bonus : kUpgradeBonuses) {
    // The reset comes before the item lookup, so the bonuses go back to 0 even when the catalog or
    // the item is missing.
    for (auto field : {bonus.damage, bonus.size, bonus.speed})
      if (field) stats.*field = 0.0f;
    const ItemData* item = catalog ? catalog->GetItemData(bonus.itemID) : nullptr;
    if (!item) continue;
    const int saved = SavedLevel(pdm, bonus.itemID);
    for (const ItemPerkInfo& perk : item->perks) {
      if (!Active(perk, saved)) continue;
      // Stays null for perk kinds that carry no bonus, such as the chance and max-level perks
      // handled in CheckItemsMaxLevels.
      float LevelStatsData::*field = nullptr;
      switch (perk.itemPerkType()) {
        case ItemPerkType::add_damage:
          field = bonus.damage;
          break;
        case ItemPerkType::add_size:
          field = bonus.size;
          break;
        case ItemPerkType::add_speed:
          field = bonus.speed;
          break;
        default:
          break;
      }
      if (field) stats.*field += perk.value();
    }
  }
}

// The pointer leads into itemLevelInfo, so it must not be kept across another Init, which clears
// and refills the vector.
const ItemLevelInfo* LevelDataManager::GetItemLevelInfo(ItemID itemID) const {
  for (const ItemLevelInfo& info : itemLevelInfo)
    if (info.itemID == itemID) return &info;
  return nullptr;
}

LevelDataManager::GunPerks LevelDataManager::GunPerksAt(const ItemData& item, int savedLevel) {
  GunPerks out;
  for (const ItemPerkInfo& perk : item.perks) {
    if (!Active(perk, savedLevel)) continue;
    if (perk.itemPerkType() == ItemPerkType::add_damage) out.damage += perk.value();
    // Each perk is rounded by itself before adding: two perks of 1.4 give 1 + 1 = 2 clips, not 3.
    if (perk.itemPerkType() == ItemPerkType::add_clip_count)
      out.clips += Tools::RoundToInt(perk.value());
  }
  return out;
}

LevelDataManager::GunPerks LevelDataManager::GunPerksOf(const ItemData& item) {
  return GunPerksAt(item, SavedLevel(DataManager<PDM>::Data(), item.itemID));
}

// A result of 0 for a normal item means it has no entry, which is logged; GetNewItemLevel gives 0
// in that case without logging.
int LevelDataManager::GetItemMaxLevel(const ItemData& itemData) const {
  if (itemData.isSpace) return 0;
  if (const ItemLevelInfo* info = GetItemLevelInfo(itemData.itemID)) return info->maxLevel;
  af::log::Error("No level info for item {}; was LevelDataManager.Init called?",
                 static_cast<int>(itemData.itemID));
  return 0;
}

int LevelDataManager::GetNewItemLevel(const ItemData& itemData) const {
  if (itemData.isSpace) return 0;
  const ItemLevelInfo* info = GetItemLevelInfo(itemData.itemID);
  if (!info) return 0;
  const float c1 = info->chance_level_1;
  const float c2 = info->chance_level_2;
  // The chances are laid end to end and r picks a stretch: with 0.7, 0.2 and 0.1, r = 0.5 gives 0,
  // 0.75 gives 1 and 0.95 gives 2. The strict comparisons keep a level with chance 0 from being
  // picked even when r equals the upper end.
  const float r = af::Random::Range(0.0f, c1 + c2 + info->chance_level_3);
  if (r > c1 + c2) return 2;
  if (r > c1) return 1;
  return 0;
}

void LevelDataManager::AddSpaceItem() {
  const GameManager* gm = GameManager::Instance();
  // Without a game manager the battle counts as not started, and without an offers manager the
  // item goes to the record's newItems, so it is kept in either case.
  if (gm && gm->startButtonPressed) {
    // Given with the next backpack phase.
    DataManager<PDM>::Data().newItems.emplace_back(ItemID::space_1_1, 0);
    return;
  }
  // Before the battle it joins the offers at once.
  if (NewItemsManager* offers = NewItemsManager::Instance()) {
    offers->AddItem(ItemID::space_1_1, 0);
  } else {
    DataManager<PDM>::Data().newItems.emplace_back(ItemID::space_1_1, 0);
  }
}

void LevelDataManager::CheckAxes() {
  // The hook is optional; without one the new axe values are still stored in the stats.
  if (checkAxes) checkAxes();
}

// Numeric cards add to the running total, so taking the same card twice counts twice, while the
// boolean cards ignore the value and gain nothing from a repeat.
void LevelDataManager::AddCard(const CardInfo& cardInfo) {
  LevelStatsData& s = DataManager<PDM>::Data().levelStatsData;
  const float v = cardInfo.value();
  switch (cardInfo.cardID()) {
    case CardID::none:
      break;
    case CardID::bulletDamage:
      s.damage += v;
      break;
    case CardID::doubleShootChance:
      s.doubleShootChance += v;
      break;
    case CardID::clipTime:
      s.clipTime += v;
      break;
    case CardID::grenadeSize:
      s.grenadeSize += v;
      break;
    case CardID::grenadeDamage:
      s.grenadeDamage += v;
      break;
    case CardID::drillSize:
      s.drillSize += v;
      break;
    case CardID::drillDamage:
      s.drillDamage += v;
      break;
    case CardID::axeRadius:
      s.axeRadius += v;
      // Called after the stat is written, so that the hook can already read the new value.
      CheckAxes();
      break;
    case CardID::axeSpeed:
      // Faster axes also hit harder by the same amount.
      s.axeSpeed += v;
      s.axeDamage += v;
      CheckAxes();
      break;
    case CardID::axeDamage:
      s.axeDamage += v;
      CheckAxes();
      break;
    case CardID::glockClipCount:
      // Clip counts are whole numbers, so each card's value is rounded before it is added.
      s.glockClipCount += Tools::RoundToInt(v);
      break;
    case CardID::glockDamage:
      s.glockDamage += v;
      break;
    case CardID::machinegunClipCount:
      s.machinegunClipCount += Tools::RoundToInt(v);
      break;
    case CardID::machinegunDamage:
      s.machinegunDamage += v;
      break;
    case CardID::shotgunClipCount:
      s.shotgunClipCount += Tools::RoundToInt(v);
      break;
    case CardID::shotgunDamage:
      s.shotgunDamage += v;
      break;
    case CardID::glock_throw_two_granade:
      s.glock_throws_double_grenade = true;
      break;
    case CardID::shotgun_pellet_count:
      s.shotgun_double_pellet = true;
      break;
    case CardID::machinegun_enemy_damage:
      s.machinegun_enemy_damage = true;
      break;
    case CardID::uzi_chest_damage:
      s.uzi_chest_damage = true;
      break;
    case CardID::uziDamage:
      s.uziDamage += v;
      break;
    case CardID::uziClipCount:
      s.uziClipCount += Tools::RoundToInt(v);
      break;
    case CardID::space_1x1:
      AddSpaceItem();
      break;
    case CardID::heal:
      // Healing goes only through the hook and leaves no trace in the stats; with no hook set the
      // card does nothing.
      if (healCharacter) healCharacter(v);
      break;
    case CardID::dagger_damage:
      s.daggerDamage += v;
      break;
    case CardID::saw_speed:
      s.sawSpeed += v;
      break;
    case CardID::saw_damage:
      s.sawDamage += v;
      break;
    case CardID::dynamite_damage:
      s.dynamiteDamage += v;
      break;
  }
}
