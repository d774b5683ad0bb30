/*
 * Copies one entry of a level record into a marker and rebuilds the marker's preview child from
 * the catalog template for that kind.
 */
#include "game/world/LevelItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/content/LevelInfo.h"
#include "game/content/PM.h"

void LevelItem::Init(const LevelItemData& levelItemData) {
  _levelItemType = levelItemData.itemType;
  snakeBodyCount = levelItemData.snakeBodyCount;
  pickableRewardType = levelItemData.pickableRewardType;
  UpdatePrefab();
}

void LevelItem::UpdatePrefab() {
  // Held by value, because DestroyImmediate changes the object's own child list while this loop
  // runs.
  const auto children = gameObject().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) af::DestroyImmediate(*it);
  const PM* pm = PM::Instance();
  // The old preview is already gone at this point, so a marker without a catalog ends up empty.
  if (!pm || !pm->Data) return;
  const PM_Info& c = *pm->Data;
  // Stays null for a kind without a case below, and then no preview is created.
  const af::TemplateRef* preview = nullptr;
  switch (_levelItemType) {
    case LevelItemType::pickable_chest:
      preview = &c.pickablePrefab();
      break;
    case LevelItemType::pickable_chest_secret:
      preview = &c.pickableSecretPrefab();
      break;
    case LevelItemType::pickable_chest_big:
      preview = &c.pickableBigChestPrefab();
      break;
    case LevelItemType::enemy_egg:
      preview = &c.enemyEggPrefab();
      break;
    case LevelItemType::enemy_snake:
      preview = &c.enemySnakePrefab();
      break;
    case LevelItemType::enemy_boss:
      preview = &c.enemyBossPrefab();
      break;
  }
  // Chests' templates come with the chests; until then their markers stay empty.
  if (preview && preview->Resolve())
    af::Instantiate(preview->name, &transform(), transform().position());
}
