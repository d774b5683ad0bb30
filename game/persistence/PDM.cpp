#include "game/persistence/PDM.h"

#include "engine/core/Log.h"
#include "game/content/ItemData.h"
#include "game/content/NewFeatureInfo.h"
#include "game/progression/CardInfo.h"

namespace DataManagement {

namespace {
bool OpenedAtStart(ItemID id) {
  return id == ItemID::glock || id == ItemID::saw || id == ItemID::shotgun;
}
}  // namespace

PDM::PDM() {
  CheckData();
  CreateRandomIntegersForNewLevel();
}

void PDM::CheckData() {
  buildNumber = kBuildNumber;
  CheckItemSaveDatas();
  CheckCardInfoSaveData();
  CheckTutorialMaskData();
}

void PDM::CheckItemSaveDatas() {
  const ItemDataList* list = GetItemDataList();
  if (!list) return;
  for (const auto& ref : list->itemDatas) {
    const ItemData* item = ref.get();
    if (!item || item->isSpace || GetItemSaveData(item->itemID)) continue;
    itemSaveDatas.emplace_back(item->itemID, OpenedAtStart(item->itemID));
  }
}

void PDM::CheckCardInfoSaveData() {
  const CardInfoList* list = GetCardInfoList();
  if (!list) return;
  for (const auto& ref : list->allCards) {
    const CardInfo* card = ref.get();
    if (!card || !card->requirePerk() || GetCardInfoSaveData(card->cardID())) continue;
    cardInfoSaveDatas.emplace_back(card->cardID(), false);
  }
}

void PDM::CheckTutorialMaskData() {
  for (int v = 0; v < kTutorialMaskTypeCount; ++v) {
    const auto type = static_cast<TutorialMaskType>(v);
    if (!GetTutorialMaskSaveData(type)) tutorialMaskSaveDatas.emplace_back(type);
  }
}

void PDM::CheckStoredValues() {
  if (level < 0) {
    af::log::Warning("The save holds level {}, below the first level: level 0 is used", level);
    level = 0;
  }
}

void PDM::ClearLevel() {
  rerollNum = 0;
  levelStartEventSent = false;
  createdNewItemsCount = 0;
  coins = 0;
  tryCount = 0;
  reviveUsed = false;
  exp = 0.0f;
  characterHP = 1.0f;
  bossHP = 1.0f;
  exp_air = 0.0f;
  expLevel = 0.0f;
  expNewCardCount = 0;
  levelStarted = false;
  recordDepth = 0.0f;
  planksHP = {};
  levelItemsHP = {};
  newAvailableItems = {};
  ultimateDatas = {};
  newItems = {};
  gridDatas = {};
  gridCellsDatas = {};
  levelStatsData = LevelStatsData{};
  CreateRandomIntegersForNewLevel();
}

ItemSaveData* PDM::GetItemSaveData(ItemID itemID) {
  for (auto& r : itemSaveDatas)
    if (r.itemID == itemID) return &r;
  return nullptr;
}

CardInfoSaveData* PDM::GetCardInfoSaveData(CardID cardID) {
  for (auto& r : cardInfoSaveDatas)
    if (r.cardID == cardID) return &r;
  return nullptr;
}

TutorialMaskSaveData* PDM::GetTutorialMaskSaveData(TutorialMaskType type) {
  for (auto& r : tutorialMaskSaveDatas)
    if (r.tutorialMaskType == type) return &r;
  return nullptr;
}

NewFeatureSaveData* PDM::GetNewFeatureSaveData(const NewFeatureInfo& info) {
  return GetNewFeatureSaveData(info.title);
}

NewFeatureSaveData* PDM::GetNewFeatureSaveData(const std::string& name) {
  for (auto& r : newFeatureSaveDatas)
    if (r.newFeatureName == name) return &r;
  return nullptr;
}

}  // namespace DataManagement
