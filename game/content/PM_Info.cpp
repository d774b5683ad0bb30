/*
 * Turns level, theme and item numbers into catalog records. The static functions do the index
 * arithmetic on plain counts, and the level and theme getters pass the result to At, which checks
 * the bounds.
 */
#include "game/content/PM_Info.h"

#include "engine/core/Log.h"

// With 10 levels and loopStart 4 the period is 5: level 9 plays 9, level 10 plays 4 + 6 % 5 = 5,
// and level 14 is back at 4.
int PM_Info::LevelIndex(int level, int levelCount, int loopStart) {
  if (level < 0) return -1;
  if (level < levelCount) return level;
  // The repeating block is loopStart..levelCount-2; a catalog without one has no index here
  // (the content check reports it).
  const int period = levelCount - loopStart - 1;
  if (loopStart < 0 || period <= 0) return -1;
  return loopStart + (level - loopStart) % period;
}

// The LevelIndex test also rules out a zero divisor. With 10 levels and loopStart 4, levels 10 to
// 13 give 1 and level 14 gives 2.
int PM_Info::LoopPass(int level, int levelCount, int loopStart) {
  if (level < levelCount || LevelIndex(level, levelCount, loopStart) < 0) return 0;
  return (level - loopStart) / (levelCount - loopStart - 1);
}

int PM_Info::ThemeIndexOfLevel(int level, int themeCount) {
  if (level < 0) return -1;
  const int t = level / 4;
  if (t < themeCount) return t;
  // A single theme would make the modulus below zero. With 5 themes, level 20 has t = 5 and gets
  // theme 1.
  if (themeCount < 2) return -1;
  return t % (themeCount - 1);
}

int PM_Info::ThemeIndex(int index, int themeCount) {
  if (index < 0) return -1;
  // An empty list returns the index unchanged, avoiding modulo by zero; At then rejects it.
  if (index < themeCount || themeCount == 0) return index;
  return index % themeCount;
}

namespace {
template <class T>
const T* At(const std::vector<af::content::ContentRef<T>>& list, int index, const char* what,
            int number) {
  if (index < 0 || index >= static_cast<int>(list.size())) {
    // A negative request returns null without logging.
    if (number >= 0)
      af::log::Error("PM_Info: no {} for {} (check the catalog's loop rules)", what, number);
    return nullptr;
  }
  return list[index].get();
}
}  // namespace

const LevelInfo* PM_Info::GetLevelInfo(int level) const {
  const int n = static_cast<int>(_levelInfos.size());
  return At(_levelInfos, LevelIndex(level, n, _levelInfoLoop_Start), "level record", level);
}

const LevelThemeInfo* PM_Info::GetLevelThemeOfLevel(int level) const {
  const int t = static_cast<int>(_levelThemes.size());
  return At(_levelThemes, ThemeIndexOfLevel(level, t), "theme of level", level);
}

const LevelThemeInfo* PM_Info::GetLevelTheme(int index) const {
  const int t = static_cast<int>(_levelThemes.size());
  return At(_levelThemes, ThemeIndex(index, t), "theme at index", index);
}

const ItemData* PM_Info::GetItemData(ItemID itemID) const {
  const ItemDataList* list = _itemDataList.get();
  if (!list) return nullptr;
  for (const auto& ref : list->itemDatas)
    if (ref && ref->itemID == itemID) return ref.get();
  return nullptr;
}
