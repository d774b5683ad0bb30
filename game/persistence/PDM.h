#pragma once
// The player record: progress that lasts across levels, and the state of the level in
// progress so that a level can be left and resumed. The one persisted record of the game.
#include <string>
#include <vector>

#include "game/content/ItemID.h"
#include "game/content/PDM_Defaults.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/LevelStatsData.h"
#include "game/persistence/SaveRecords.h"

struct ItemDataList;
struct CardInfoList;
struct NewFeatureInfo;

namespace DataManagement {

// Reached as DataManager<PDM>::Data(), saved with DataManager<PDM>::Save() as
// "pl_data_DataManagement.PDM.gd" in the persistent data folder.
class PDM : public DataManager<PDM> {
 public:
  static constexpr const char* kStoredTypeName = "DataManagement.PDM";
  static constexpr int kBuildNumber = 20;
  static constexpr int kRandomIntegerCount = 30;  // each 0..999

  // Fields in declaration order: the order of the save file's entries.
  int buildNumber = kBuildNumber;
  int nextScene = 1;  // 1 main menu, 3 level
  int rerollNum = 0;
  bool levelStartEventSent = false;
  bool tutorialGameShown = false;
  bool tutorialTapToAimShown = false;
  bool tutorialRerollShown = false;
  bool tutorialUltimateShown = false;
  int resources_rock = 0;
  int createdNewItemsCount = 0;
  int coins = 0;  // of the level in progress
  int gems = 0;
  int redGems = 20;
  int tryCount = 0;
  bool buyWeaponsButtonUsed = false;
  int level = 0;  // the current level, from 0
  int nextWeaponProgress = 0;
  bool reviveUsed = false;
  float exp = 0.0f;
  float characterHP = 1.0f;  // fraction of the maximum
  float bossHP = 1.0f;       // fraction of the maximum
  int winRate = 0;
  float exp_air = 0.0f;
  float expLevel = 0.0f;
  int expNewCardCount = 0;
  bool levelStarted = false;
  float recordDepth = 0.0f;
  std::vector<float> planksHP;  // fraction per plank, 0 = destroyed
  std::vector<int> randomIntegersForLevel;
  bool settings_music_on = true;
  bool settings_sound_on = true;
  bool settings_vibro_on = true;
  std::vector<ItemSaveData> itemSaveDatas;
  std::vector<RewardInfoSaveData> rewardInfoSaveDatas;
  std::vector<CardInfoSaveData> cardInfoSaveDatas;
  std::vector<float> levelItemsHP;  // fraction per level item, 0 = destroyed or picked
  std::vector<bool> levelChestsPicked;
  std::vector<ItemID> newAvailableItems;
  ItemID chosen_weapons_1 = kFirstLoadout[0];
  ItemID chosen_weapons_2 = kFirstLoadout[1];
  ItemID chosen_upgrade_1 = kFirstLoadout[2];
  ItemID chosen_upgrade_2 = kFirstLoadout[3];
  ItemID chosen_upgrade_3 = kFirstLoadout[4];
  ItemID chosen_upgrade_4 = kFirstLoadout[5];
  std::vector<UltimateData> ultimateDatas;
  std::vector<LevelItemSaveData> newItems;  // on offer beside the backpack
  std::vector<GridData> gridDatas;
  std::vector<GridCellsData> gridCellsDatas;
  std::vector<TutorialMaskSaveData> tutorialMaskSaveDatas;
  LevelStatsData levelStatsData;
  std::vector<NewFeatureSaveData> newFeatureSaveDatas;
  // The first battle's hint that clearing the rock under the anchor takes the character down.
  // Last, so that the entries of older saves keep their order.
  bool tutorialDigShown = false;

  // The initial values above, then CheckData(), then new random numbers for the level.
  PDM();

  // Adds records for content that a newer version brought; existing records are kept.
  void CheckData();
  void CheckBuildNumber() { buildNumber = kBuildNumber; }
  void CheckItemSaveDatas();
  void CheckCardInfoSaveData();
  void CheckTutorialMaskData();
  // Brings every number a loaded save holds into the range the game can use (a hand-edited
  // or broken file: counters that would overflow, experience that would never be spent, NaN
  // hit points, grid cells no grid has), with one warning line that names what was changed;
  // values in range are left as they are. Called by the store after every apply.
  void CheckStoredValues();

  // The ranges CheckStoredValues keeps. Far beyond what play reaches, and small enough that
  // nothing computed from them overflows (the reroll price doubles with every reroll; the
  // level overview keeps one entry per level).
  static constexpr int kMaxLevel = 9999;
  static constexpr int kMaxCurrency = 1'000'000'000;
  static constexpr int kMaxCount = 1'000'000;
  static constexpr int kMaxRerolls = 27;  // 10 * 2^26 coins, the last price below 2^31
  static constexpr float kMaxExp = 1.0e7f;
  static constexpr int kMaxExpLevel = 10000;
  static constexpr int kMaxItemLevel = 4;  // merge level, from 0
  static constexpr int kMaxArsenalLevel = 1000;
  static constexpr int kMaxGridSide = 64;
  static constexpr int kMaxUltimates = 100;
  static constexpr float kMaxStat = 1000.0f;
  static constexpr int kMaxStatCount = 1000;
  // Resets the state of the level in progress; lasting progress stays.
  void ClearLevel();
  void CreateRandomIntegersForNewLevel();

  // First matching record, or null. Pointers stay valid until the list grows.
  ItemSaveData* GetItemSaveData(ItemID itemID);
  CardInfoSaveData* GetCardInfoSaveData(CardID cardID);
  TutorialMaskSaveData* GetTutorialMaskSaveData(TutorialMaskType tutorialMaskType);
  NewFeatureSaveData* GetNewFeatureSaveData(const NewFeatureInfo& newFeatureInfo);
  NewFeatureSaveData* GetNewFeatureSaveData(const std::string& newFeatureName);

  // The first item list and card list among the loaded content, or null.
  static const ItemDataList* GetItemDataList();
  static const CardInfoList* GetCardInfoList();

  template <class V>
  void Fields(V& v) {
    v("buildNumber", buildNumber);
    v("nextScene", nextScene);
    v("rerollNum", rerollNum);
    v("levelStartEventSent", levelStartEventSent);
    v("tutorialGameShown", tutorialGameShown);
    v("tutorialTapToAimShown", tutorialTapToAimShown);
    v("tutorialRerollShown", tutorialRerollShown);
    v("tutorialUltimateShown", tutorialUltimateShown);
    v("resources_rock", resources_rock);
    v("createdNewItemsCount", createdNewItemsCount);
    v("coins", coins);
    v("gems", gems);
    v("redGems", redGems);
    v("tryCount", tryCount);
    v("buyWeaponsButtonUsed", buyWeaponsButtonUsed);
    v("level", level);
    v("nextWeaponProgress", nextWeaponProgress);
    v("reviveUsed", reviveUsed);
    v("exp", exp);
    v("characterHP", characterHP);
    v("bossHP", bossHP);
    v("winRate", winRate);
    v("exp_air", exp_air);
    v("expLevel", expLevel);
    v("expNewCardCount", expNewCardCount);
    v("levelStarted", levelStarted);
    v("recordDepth", recordDepth);
    v("planksHP", planksHP);
    v("randomIntegersForLevel", randomIntegersForLevel);
    v("settings_music_on", settings_music_on);
    v("settings_sound_on", settings_sound_on);
    v("settings_vibro_on", settings_vibro_on);
    v("itemSaveDatas", itemSaveDatas);
    v("rewardInfoSaveDatas", rewardInfoSaveDatas);
    v("cardInfoSaveDatas", cardInfoSaveDatas);
    v("levelItemsHP", levelItemsHP);
    v("levelChestsPicked", levelChestsPicked);
    v("newAvailableItems", newAvailableItems);
    v("chosen_weapons_1", chosen_weapons_1);
    v("chosen_weapons_2", chosen_weapons_2);
    v("chosen_upgrade_1", chosen_upgrade_1);
    v("chosen_upgrade_2", chosen_upgrade_2);
    v("chosen_upgrade_3", chosen_upgrade_3);
    v("chosen_upgrade_4", chosen_upgrade_4);
    v("ultimateDatas", ultimateDatas);
    v("newItems", newItems);
    v("gridDatas", gridDatas);
    v("gridCellsDatas", gridCellsDatas);
    v("tutorialMaskSaveDatas", tutorialMaskSaveDatas);
    v("levelStatsData", levelStatsData);
    v("newFeatureSaveDatas", newFeatureSaveDatas);
    v("tutorialDigShown", tutorialDigShown);
  }
};

}  // namespace DataManagement
