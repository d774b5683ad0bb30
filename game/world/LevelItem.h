#pragma once
// A marker with which a level's chests, eggs, snakes and boss are placed while authoring: it
// shows the catalog template of its kind as a preview. The running game reads the level record
// instead.
#include "engine/core/Component.h"
#include "game/content/ContentEnums.h"
#include "game/content/PickableRewardType.h"

struct LevelItemData;

class LevelItem : public af::Component {
 public:
  LevelItemType _levelItemType = LevelItemType::pickable_chest;
  int snakeBodyCount = 20;
  PickableRewardType pickableRewardType = PickableRewardType::none;

  void Init(const LevelItemData& levelItemData);
  // Replaces the children with the preview of the current kind.
  void UpdatePrefab();
};
