/*
 * Completes, repairs and resets the player's stored data. The Check methods called by CheckData
 * add records that content lists or enums call for and the data lacks, using the getters at the
 * end to find what is already there. CheckStoredValues brings numbers into range and reports the
 * changes in one log line; the constructor does not run it. ClearLevel puts the level in progress
 * back to its starting state and leaves lasting progress, such as gems and item records, alone.
 */
#include "game/persistence/PDM.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "game/content/CardInfo.h"
#include "game/content/ItemData.h"
#include "game/content/NewFeatureInfo.h"

namespace DataManagement {

namespace {
// Consulted just when a record is created, so changing this set does not alter items that already
// have one.
bool OpenedAtStart(ItemID id) {
  return id == ItemID::glock || id == ItemID::saw || id == ItemID::shotgun;
}
}  // namespace

PDM::PDM() {
  CheckData();
  CreateRandomIntegersForNewLevel();
}

void PDM::CheckData() {
  // Overwrites whatever number the data held, so an earlier build number has to be read before
  // this call.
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
    // The lookup runs against the growing list, so an item listed twice still gets one record, and
    // calling this again adds nothing. Existing records are never changed or removed.
    if (!item || item->isSpace || GetItemSaveData(item->itemID)) continue;
    itemSaveDatas.emplace_back(item->itemID, OpenedAtStart(item->itemID));
  }
}

void PDM::CheckCardInfoSaveData() {
  const CardInfoList* list = GetCardInfoList();
  if (!list) return;
  for (const auto& ref : list->allCards) {
    const CardInfo* card = ref.get();
    // Cards that need no perk get no record, so GetCardInfoSaveData can return null for a valid
    // card.
    if (!card || !card->requirePerk() || GetCardInfoSaveData(card->cardID())) continue;
    cardInfoSaveDatas.emplace_back(card->cardID(), false);
  }
}

void PDM::CheckTutorialMaskData() {
  // Relies on the enum's values running from 0 to kTutorialMaskTypeCount - 1 without gaps.
  for (int v = 0; v < kTutorialMaskTypeCount; ++v) {
    const auto type = static_cast<TutorialMaskType>(v);
    if (!GetTutorialMaskSaveData(type)) tutorialMaskSaveDatas.emplace_back(type);
  }
}

namespace {

// Collects what a loaded record held out of range, for one log line.
class Mender {
 public:
  // Both ends are allowed. With the range 0 to 999, -5 becomes 0, 1200 becomes 999, and 999 passes
  // without a note.
  void Int(const std::string& name, int& v, int lo, int hi) {
    if (v >= lo && v <= hi) return;
    const int to = v < lo ? lo : hi;
    Note(name, std::to_string(v), std::to_string(to));
    v = to;
  }
  // NaN becomes `nan`; infinities go to the nearer end.
  void Float(const std::string& name, float& v, float lo, float hi, float nan) {
    // Written as a test for being inside, because NaN fails both comparisons and so goes on to be
    // repaired; a test for being outside would let it through. For characterHP, NaN becomes 1,
    // -0.5 becomes 0 and infinity becomes 1.
    if (v >= lo && v <= hi) return;
    const float to = std::isnan(v) ? nan : (v < lo ? lo : hi);
    Note(name, fmt::format("{}", v), fmt::format("{}", to));
    v = to;
  }
  // Counts past the limit too, so that Log() can tell how many were left out.
  void Note(const std::string& name, const std::string& from, const std::string& to) {
    if (notes_.size() < kShown) notes_.push_back(fmt::format("{} {} (read as {})", name, from, to));
    ++count_;
  }
  void Log() const {
    if (count_ == 0) return;
    std::string text = fmt::format("{}", fmt::join(notes_, ", "));
    // With 11 notes, 8 are written out and the text ends in " and 3 more".
    if (count_ > notes_.size()) text += fmt::format(" and {} more", count_ - notes_.size());
    af::log::Warning("The save holds {}: values the game cannot use were brought into range", text);
  }

 private:
  static constexpr size_t kShown = 8;  // a broken list can hold thousands
  std::vector<std::string> notes_;
  size_t count_ = 0;
};

// Every member of the level's bonuses: fractions and counts far beyond any card total.
struct StatsMender {
  // A reference, so the bonuses' notes join the same log line as the rest.
  Mender& m;
  template <class T>
  void operator()(const char* name, T& v) {
    const std::string n = std::string("levelStatsData.") + name;
    if constexpr (std::is_same_v<T, int>)
      m.Int(n, v, 0, PDM::kMaxStatCount);
    else if constexpr (std::is_same_v<T, float>)
      m.Float(n, v, -PDM::kMaxStat, PDM::kMaxStat, 0.0f);
  }
};

std::string At(const char* list, size_t i, const char* member = nullptr) {
  return member ? fmt::format("{}[{}].{}", list, i, member) : fmt::format("{}[{}]", list, i);
}

}  // namespace

// Repairs the members in place and does not fail on bad values. Steps that depend on each other
// are ordered: expLevel is settled before the card count that it limits, and list entries are
// noted before they are erased.
void PDM::CheckStoredValues() {
  Mender m;
  // Two separate values are valid, not a range: clamping to 1 and 3 would let 2 through.
  if (nextScene != 1 && nextScene != 3) {
    m.Note("nextScene", std::to_string(nextScene), "1");
    nextScene = 1;
  }
  m.Int("rerollNum", rerollNum, 0, kMaxRerolls);
  m.Int("resources_rock", resources_rock, 0, kMaxCurrency);
  m.Int("createdNewItemsCount", createdNewItemsCount, 0, kMaxCount);
  m.Int("coins", coins, 0, kMaxCurrency);
  m.Int("gems", gems, 0, kMaxCurrency);
  m.Int("redGems", redGems, 0, kMaxCurrency);
  m.Int("tryCount", tryCount, 0, kMaxCount);
  m.Int("level", level, 0, kMaxLevel);
  m.Int("nextWeaponProgress", nextWeaponProgress, 0, kMaxCount);
  m.Float("characterHP", characterHP, 0.0f, 1.0f, 1.0f);
  m.Float("bossHP", bossHP, 0.0f, 1.0f, 1.0f);
  m.Int("winRate", winRate, 0, kMaxCount);
  // Has to come before the conversion to int below, which is undefined for NaN or for a float too
  // large for an int.
  m.Float("expLevel", expLevel, 0.0f, static_cast<float>(kMaxExpLevel), 0.0f);
  // Whole level-ups only: the experience needed grows with each.
  if (const float whole = std::floor(expLevel); whole != expLevel) {
    // Rounds down, so a stored 3.7 becomes 3 and expNewCardCount can then be at most 3.
    m.Note("expLevel", fmt::format("{}", expLevel), fmt::format("{}", whole));
    expLevel = whole;
  }
  m.Float("exp", exp, 0.0f, kMaxExp, 0.0f);
  m.Float("exp_air", exp_air, 0.0f, kMaxExp, 0.0f);
  // A card waits for every level-up reached, never for more.
  m.Int("expNewCardCount", expNewCardCount, 0, static_cast<int>(expLevel));
  m.Float("recordDepth", recordDepth, -1.0e6f, 1.0e6f, 0.0f);
  for (size_t i = 0; i < planksHP.size(); ++i)
    m.Float(At("planksHP", i), planksHP[i], 0.0f, 1.0f, 1.0f);
  for (size_t i = 0; i < randomIntegersForLevel.size(); ++i)
    m.Int(At("randomIntegersForLevel", i), randomIntegersForLevel[i], 0, 999);
  for (size_t i = 0; i < itemSaveDatas.size(); ++i) {
    m.Int(At("itemSaveDatas", i, "itemCount"), itemSaveDatas[i].itemCount, 0, kMaxCurrency);
    m.Int(At("itemSaveDatas", i, "level"), itemSaveDatas[i].level, 0, kMaxArsenalLevel);
  }
  for (size_t i = 0; i < rewardInfoSaveDatas.size(); ++i)
    m.Int(At("rewardInfoSaveDatas", i, "count"), rewardInfoSaveDatas[i].count, 0, kMaxCurrency);
  for (size_t i = 0; i < levelItemsHP.size(); ++i)
    m.Float(At("levelItemsHP", i), levelItemsHP[i], 0.0f, 1.0f, 1.0f);
  // The overview keeps one entry per level reached.
  if (levelChestsPicked.size() > static_cast<size_t>(kMaxLevel) + 1) {
    // Noted before the resize, while size() still gives the stored length.
    m.Note("levelChestsPicked", fmt::format("{} entries", levelChestsPicked.size()),
           fmt::format("{}", kMaxLevel + 1));
    // Cuts from the end, so the entries for levels 0 to kMaxLevel keep their places.
    levelChestsPicked.resize(static_cast<size_t>(kMaxLevel) + 1);
  }
  for (size_t i = 0; i < ultimateDatas.size(); ++i) {
    UltimateData& u = ultimateDatas[i];
    m.Int(At("ultimateDatas", i, "count"), u.count, 0, kMaxUltimates);
    m.Int(At("ultimateDatas", i, "readyButtonsCount"), u.readyButtonsCount, 0, kMaxUltimates);
    m.Float(At("ultimateDatas", i, "cooldown"), u.cooldown, 0.0f, 1000.0f, 0.0f);
  }
  for (size_t i = 0; i < newItems.size(); ++i)
    m.Int(At("newItems", i, "itemLevel"), newItems[i].itemLevel, 0, kMaxItemLevel);
  // An item or cell outside every grid is dropped by the grid anyway; out here its address
  // would overflow the footprint's arithmetic.
  const auto outside = [](int x, int y) {
    // Valid addresses run from 0 to kMaxGridSide - 1 on both axes.
    return x < 0 || y < 0 || x >= kMaxGridSide || y >= kMaxGridSide;
  };
  for (size_t i = 0; i < gridDatas.size(); ++i)
    m.Int(At("gridDatas", i, "level"), gridDatas[i].level, 0, kMaxItemLevel);
  for (size_t i = 0; i < gridDatas.size(); ++i)
    if (outside(gridDatas[i].adress_x, gridDatas[i].adress_y))
      m.Note(At("gridDatas", i),
             fmt::format("at {},{}", gridDatas[i].adress_x, gridDatas[i].adress_y),
             "outside the grid: dropped");
  // Erased in a second pass, after the notes: erasing shifts the later entries, and the indexes in
  // the log should be those of the stored list.
  std::erase_if(gridDatas, [&](const GridData& g) { return outside(g.adress_x, g.adress_y); });
  for (size_t i = 0; i < gridCellsDatas.size(); ++i)
    if (outside(gridCellsDatas[i].adress_x, gridCellsDatas[i].adress_y))
      m.Note(At("gridCellsDatas", i),
             fmt::format("at {},{}", gridCellsDatas[i].adress_x, gridCellsDatas[i].adress_y),
             "outside the grid: dropped");
  std::erase_if(gridCellsDatas,
                [&](const GridCellsData& c) { return outside(c.adress_x, c.adress_y); });
  StatsMender stats{m};
  levelStatsData.Fields(stats);
  // Comes last so that one line covers the whole check; nothing is logged when no value was
  // changed.
  m.Log();
}

// Members not reset here carry over to the next level, among them level, gems, redGems and the
// item, card and tutorial records. A new member that belongs to a single level needs its own line
// here.
void PDM::ClearLevel() {
  rerollNum = 0;
  levelStartEventSent = false;
  createdNewItemsCount = 0;
  coins = 0;
  tryCount = 0;
  reviveUsed = false;
  exp = 0.0f;
  // Health is kept as a fraction from 0 to 1, so 1 means full.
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

// Returns the first match, or null when the item has no record, as for spaces. The pointer leads
// into the list itself: writes change the stored record, and it should not be kept while records
// are added.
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
  // The title is the key, so a feature whose title changes no longer finds its earlier record.
  return GetNewFeatureSaveData(info.title);
}

NewFeatureSaveData* PDM::GetNewFeatureSaveData(const std::string& name) {
  for (auto& r : newFeatureSaveDatas)
    if (r.newFeatureName == name) return &r;
  return nullptr;
}

}  // namespace DataManagement
