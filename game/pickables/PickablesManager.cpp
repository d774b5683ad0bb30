/*
 * Builds the level's chests from its item list and keeps their saved health in step with it. Init
 * first makes the record long enough, then creates the chests and clears room around those on
 * planks. A chest's place in the level's list is also its place in levelItemsHP, which is how Pick
 * marks it as opened. The static counters tally what was opened, spawned and collected, and do
 * nothing when there is no manager.
 */
#include "game/pickables/PickablesManager.h"
#include "game/persistence/CurrentLevel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/backpack/NewItemsManager.h"
#include "game/content/ItemData.h"
#include "game/content/LevelInfo.h"
#include "game/content/PM.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/pickables/Pickable.h"
#include "game/world/LevelController.h"
#include "game/world/Plank.h"

using DataManagement::DataManager;
using DataManagement::PDM;

const char* ChestKindName(ChestKind kind) {
  switch (kind) {
    case ChestKind::ordinary:
      return "ordinary";
    case ChestKind::secret:
      return "secret";
    case ChestKind::big:
      return "big";
    case ChestKind::plank:
      return "plank";
  }
  return "";
}

namespace {
// Prefers the level the LevelController is running and falls back to the one the content data
// gives; null when neither is there.
const LevelInfo* Level() {
  if (const LevelController* lc = LevelController::Instance(); lc && lc->levelInfo)
    return lc->levelInfo;
  const PM* pm = PM::Instance();
  return pm && pm->Data ? CurrentLevelInfo(*pm->Data) : nullptr;
}
}  // namespace

void PickablesManager::Init() {
  if (inited) return;
  // Set before the work, because a big chest without guards opens while it is being created and
  // comes back here through Pick.
  inited = true;
  CheckSaveData();
  CreatePickables(false);
  // Generation lays the planks before the rocks: their chests make room once the rocks exist.
  if (const LevelController* lc = LevelController::Instance())
    for (const auto& p : lc->plankList)
      if (const Plank* plank = p.get(); plank && plank->RewardPickable)
        plank->RewardPickable->ClearArea();
}

// Adds entries but does not touch those already there: two saved values and five level items give
// three new entries of 1, meaning full health. It has to run before CreatePickables, which reads
// the list.
void PickablesManager::CheckSaveData() {
  const LevelInfo* level = Level();
  if (!level) return;
  auto& hp = DataManager<PDM>::Data().levelItemsHP;
  while (hp.size() < level->levelItemDatas.size()) hp.push_back(1.0f);
}

// With test set, the chests start at full health whatever the record says.
void PickablesManager::CreatePickables(bool test) {
  const LevelInfo* level = Level();
  const PM* pm = PM::Instance();
  if (!level || !pm || !pm->Data) return;
  const LevelController* lc = LevelController::Instance();
  NewItemsManager* offers = NewItemsManager::Instance();
  const auto& hp = DataManager<PDM>::Data().levelItemsHP;
  size_t k = 0;  // chests that give an item
  for (size_t i = 0; i < level->levelItemDatas.size(); ++i) {
    const LevelItemData& entry = level->levelItemDatas[i];
    const af::TemplateRef* prefab = nullptr;
    switch (entry.itemType) {
      case LevelItemType::pickable_chest:
        prefab = &pm->Data->pickablePrefab();
        break;
      case LevelItemType::pickable_chest_secret:
        prefab = &pm->Data->pickableSecretPrefab();
        break;
      case LevelItemType::pickable_chest_big:
        prefab = &pm->Data->pickableBigChestPrefab();
        break;
      default:
        // Other level items are skipped, but i still counts them, so saveDataNum keeps matching
        // the level's list.
        continue;
    }
    af::GameObject* go = af::Instantiate(prefab->name, &transform(), entry.position);
    Pickable* chest = go ? go->GetComponent<Pickable>() : nullptr;
    if (!chest) {
      if (go) af::DestroyImmediate(go);
      continue;
    }
    chest->saveDataNum = static_cast<int>(i);
    chest->levelItemType = entry.itemType;
    const bool big = entry.itemType == LevelItemType::pickable_chest_big;
    PickableReward& reward = chest->pickableReward;
    // The big chest gives the key whatever its entry says.
    reward.pickableRewardType = big ? PickableRewardType::key : entry.pickableRewardType;
    if (reward.pickableRewardType == PickableRewardType::space) {
      reward.itemSaveData = {offers ? offers->GetSpaceItem(SpaceItemRarity::level_1) : ItemID::none,
                             0};
    } else if (reward.pickableRewardType == PickableRewardType::item) {
      if (level->customItems) {
        // The pack is handed out in order, one entry per item chest; once it is used up, further
        // item chests are removed.
        if (k >= level->pickableItemsPack.size()) {
          af::DestroyImmediate(go);
          continue;
        }
        const ItemData* data = level->pickableItemsPack[k].get();
        // A pack item gets a random level, while one drawn from the offers below comes at level 1.
        reward.itemSaveData = {data ? data->itemID : ItemID::none, af::Random::Range(0, 2)};
      } else if (offers && !offers->availableItemsList.empty()) {
        const int n = static_cast<int>(offers->availableItemsList.size());
        const ItemData* data = offers->availableItemsList[af::Random::Range(0, n)];
        reward.itemSaveData = {data ? data->itemID : ItemID::none, 1};
      }
      // Moves on before Init_ may drop the chest, so a chest opened on an earlier visit still uses
      // up its pack entry and the later ones keep theirs.
      ++k;
    }
    // Without a LevelController the big chest's health comes from the level data: a multiplier of
    // 2 and an end_hp of 3 give 9000. Other chests then get 1.
    chest->MaxHP =
        big ? (lc ? lc->GetBigChestHP() : level->bigChest_HP_multiplier * 1500.0f * level->end_hp)
            : (lc ? lc->GetChestHP(entry.position.y) : 1.0f);
    const float saved = test ? 1.0f : (i < hp.size() ? hp[i] : 1.0f);
    // After a false the chest has been destroyed, so it must not be touched or listed.
    if (chest->Init_(saved)) pickables.emplace_back(chest);
  }
}

// Compares pointers, so a chest made elsewhere, such as a plank's, is not owned unless it was
// listed here.
bool PickablesManager::Owns(const Pickable* pickable) const {
  return pickable &&
         std::any_of(pickables.begin(), pickables.end(),
                     [pickable](const af::Ref<Pickable>& p) { return p.get() == pickable; });
}

// Writes 0 outright, which also covers a chest opened without being hit, whose stored fraction
// would still be above zero. The big chest keeps its entry.
void PickablesManager::Pick(Pickable* pickable) {
  Init();
  if (!Owns(pickable) || pickable->levelItemType == LevelItemType::pickable_chest_big) return;
  auto& hp = DataManager<PDM>::Data().levelItemsHP;
  if (pickable->saveDataNum >= 0 && pickable->saveDataNum < static_cast<int>(hp.size()))
    hp[pickable->saveDataNum] = 0.0f;
}

ChestKind PickablesManager::KindOf(const Pickable& pickable) {
  // Tested first, since a chained chest also carries a levelItemType and would otherwise be
  // counted under that.
  if (pickable.chained) return ChestKind::plank;
  switch (pickable.levelItemType) {
    case LevelItemType::pickable_chest_secret:
      return ChestKind::secret;
    case LevelItemType::pickable_chest_big:
      return ChestKind::big;
    default:
      return ChestKind::ordinary;
  }
}

void PickablesManager::CountOpened(const Pickable& pickable) {
  if (PickablesManager* m = Instance()) m->opened[static_cast<int>(KindOf(pickable))] += 1;
}

void PickablesManager::CountSpawned(PickableRewardType kind) {
  const int i = static_cast<int>(kind);
  // Kinds outside the array's range are ignored, so a new kind cannot write past its end.
  if (PickablesManager* m = Instance(); m && i >= 0 && i < kPickableKindCount) m->spawned[i] += 1;
}

// Called when a reward lands, so spawned minus collected gives those that have not paid yet.
void PickablesManager::CountCollected(PickableRewardType kind) {
  const int i = static_cast<int>(kind);
  if (PickablesManager* m = Instance(); m && i >= 0 && i < kPickableKindCount) m->collected[i] += 1;
}
