#pragma once
// One level of the game (content record, one file per level).
#include <vector>

#include "engine/content/ContentRef.h"
#include "engine/content/Fields.h"
#include "engine/core/Math.h"
#include "game/content/ContentEnums.h"
#include "game/content/PickableRewardType.h"

class ItemData;

// A chest or enemy placed in the shaft. Its index in the level's list is its index in the
// player record's levelItemsHP.
struct LevelItemData {
  af::Vec3 position{0.0f};  // world position, scene units
  LevelItemType itemType = LevelItemType::pickable_chest;
  int snakeBodyCount = 0;  // body segments of a snake
  PickableRewardType pickableRewardType = PickableRewardType::none;

  template <class V>
  void Fields(V& v) {
    v("position", position, af::content::kRequired);
    v("itemType", itemType, af::content::kRequired);
    v("snakeBodyCount", snakeBodyCount);
    v("pickableRewardType", pickableRewardType);
  }
};

class LevelInfo {
 public:
  static constexpr const char* kContentFolder = "levels";
  using ItemRef = af::content::ContentRef<ItemData>;

  bool customItems = false;             // offers come from the lists below, not the general rules
  std::vector<ItemRef> startItemsPack;  // offered at the start of the level
  std::vector<ItemRef> pickableItemsPack;  // given by the level's item chests
  std::vector<ItemRef> preparedNewItems;   // a fixed sequence of rerolled offers
  int levelCount = 3;                      // sections of the shaft; the last is the boss space
  float levelDepth = 5.0f;                 // height of every section but the last
  float start_hp = 0.0f;                   // hit points at the top and at the bottom
  float end_hp = 0.0f;
  float bigChest_HP_multiplier = 1.0f;
  float boss_hp = 0.0f;     // the boss's hit points
  int boss_damage = 0;      // a punch of the boss
  float plank_hp = 0.0f;    // the first plank's; each deeper plank has half of it more
  bool plankBoars = false;  // every plank below the first also releases a boar
  int snail_damage = 0;     // a shot of a snail of the first plank; deeper planks hit harder
  int boar_damage = 0;      // the same for boars
  float space = 1.0f;       // spacing of the rock grid
  float scale = 1.0f;       // rock scale
  float jitter = 0.1f;
  int goldCost = 0;  // coins per gold rock
  float goldNoiseScale = 0.1f;
  float goldNoiseThreshold = 0.5f;
  int goldSeed = 12345;
  float start_exp_cost = 0.0f;
  float exp_multiplier = 1.4f;
  float expNoiseScale = 0.1f;
  float expNoiseThreshold = 0.5f;
  int expSeed = 12345;
  std::vector<LevelItemData> levelItemDatas;

  void Save() {}  // authoring only

  template <class V>
  void Fields(V& v) {
    v("customItems", customItems);
    v("startItemsPack", startItemsPack);
    v("pickableItemsPack", pickableItemsPack);
    v("preparedNewItems", preparedNewItems);
    v("levelCount", levelCount);
    v("levelDepth", levelDepth);
    v("start_hp", start_hp);
    v("end_hp", end_hp);
    v("bigChest_HP_multiplier", bigChest_HP_multiplier);
    v("boss_hp", boss_hp, af::content::kRequired);
    v("boss_damage", boss_damage, af::content::kRequired);
    v("plank_hp", plank_hp, af::content::kRequired);
    v("plankBoars", plankBoars);
    v("snail_damage", snail_damage, af::content::kRequired);
    v("boar_damage", boar_damage, af::content::kRequired);
    v("space", space);
    v("scale", scale);
    v("jitter", jitter);
    v("goldCost", goldCost);
    v("goldNoiseScale", goldNoiseScale);
    v("goldNoiseThreshold", goldNoiseThreshold);
    v("goldSeed", goldSeed);
    v("start_exp_cost", start_exp_cost);
    v("exp_multiplier", exp_multiplier);
    v("expNoiseScale", expNoiseScale);
    v("expNoiseThreshold", expNoiseThreshold);
    v("expSeed", expSeed);
    v("levelItemDatas", levelItemDatas);
  }
};
