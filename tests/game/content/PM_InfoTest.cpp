// The catalog's lookups: the level loop-back, the theme cycle and items by identity.
#include <gtest/gtest.h>

#include <deque>

#include "engine/content/JsonRead.h"
#include "engine/content/Resolve.h"
#include "engine/core/Log.h"
#include "game/content/PM_Info.h"

namespace {

using af::content::Json;

// "l3", "t0": appended, not "l" + s, which gcc 12 warns on falsely in release builds.
std::string Key(char prefix, int i) {
  std::string key(1, prefix);
  key += std::to_string(i);
  return key;
}

// A catalog of `levels` levels and `themes` themes, resolved against records of its own.
class CatalogFixture : public ::testing::Test {
 protected:
  // Fills the catalog the way the loader's pieces do it: blank records go into the table under
  // their keys, then the JSON is read and its keys are resolved to those records. The item list
  // comes first because the catalog refers to it. Records are appended, so a test that builds
  // twice has to clear the levels and themes in between.
  void Build(int levels, int themes, int loopStart) {
    Json j = {{"_levelInfos", Json::array()},      {"_levelThemes", Json::array()},
              {"_levelInfoLoop_Start", loopStart}, {"_itemMaxLevel", 2},
              {"_itemDataList", "list"},           {"_cellSize", 1.0}};
    for (int i = 0; i < levels; ++i) {
      levelRecords.emplace_back();
      table.Add<LevelInfo>(Key('l', i), &levelRecords.back());
      j["_levelInfos"].push_back(Key('l', i));
    }
    for (int i = 0; i < themes; ++i) {
      themeRecords.emplace_back();
      table.Add<LevelThemeInfo>(Key('t', i), &themeRecords.back());
      j["_levelThemes"].push_back(Key('t', i));
    }
    items.emplace_back();
    items.back().itemID = ItemID::saw;
    items.emplace_back();
    items.back().itemID = ItemID::glock;
    table.Add<ItemData>("saw", &items[0]);
    table.Add<ItemData>("glock", &items[1]);
    af::content::JsonReader("list", problems).Read(Json{{"itemDatas", {"saw", "glock"}}}, list);
    af::content::ResolveRefs(list, table, "list", problems);
    table.Add<ItemDataList>("list", &list);
    af::content::JsonReader("catalog.json", problems).Read(j, pm);
    af::content::ResolveRefs(pm, table, "catalog.json", problems);
    // The message is evaluated only on failure, so list()[0] is not touched while the list is
    // empty.
    ASSERT_TRUE(problems.empty()) << problems.list()[0].ToString();
  }
  // The records are blank, so they are told apart by address. Null, or a pointer to anything else,
  // gives -1.
  int LevelIndexOf(int level) {
    const LevelInfo* l = pm.GetLevelInfo(level);
    for (size_t i = 0; i < levelRecords.size(); ++i)
      if (l == &levelRecords[i]) return static_cast<int>(i);
    return -1;
  }
  int ThemeIndexOf(const LevelThemeInfo* t) {
    for (size_t i = 0; i < themeRecords.size(); ++i)
      if (t == &themeRecords[i]) return static_cast<int>(i);
    return -1;
  }

  // Deques, because the table keeps pointers to the elements: emplace_back leaves existing
  // elements in place, where a vector could move them.
  std::deque<LevelInfo> levelRecords;
  std::deque<LevelThemeInfo> themeRecords;
  std::deque<ItemData> items;
  ItemDataList list;
  af::content::RefTable table;
  af::content::Problems problems;
  PM_Info pm;
};

// Records 5 to 8 repeat, and the last one, 9, is played once. From level 10 on the expected index
// is 5 + (level - 5) % 4: level 10 gives 5 + 1 = 6 and level 13 gives 5 + 0 = 5.
TEST_F(CatalogFixture, LevelsLoopBackOverAllButTheLastRecord) {
  Build(10, 5, 5);
  const std::pair<int, int> cases[] = {{0, 0},  {9, 9},  {10, 6}, {11, 7}, {12, 8},
                                       {13, 5}, {14, 6}, {17, 5}, {110, 6}};
  for (auto [level, index] : cases) EXPECT_EQ(LevelIndexOf(level), index) << "level " << level;
  EXPECT_EQ(pm.GetLevelInfo(-1), nullptr);
}

// With t = level / 4, the first pass shows themes 0 to 4. After that t % 4 leaves out the last:
// level 20 has t = 5 and gives 1, level 32 has t = 8 and gives 0.
TEST_F(CatalogFixture, ThemesChangeEveryFourLevelsThenCycleWithoutTheLast) {
  Build(10, 5, 5);
  const std::pair<int, int> cases[] = {{0, 0},  {3, 0},  {4, 1},  {16, 4}, {19, 4},
                                       {20, 1}, {23, 1}, {32, 0}, {35, 0}, {36, 1}};
  for (auto [level, theme] : cases)
    EXPECT_EQ(ThemeIndexOf(pm.GetLevelThemeOfLevel(level)), theme) << "level " << level;
}

// Unlike the lookup by level, this one counts all five themes: 12 % 5 = 2.
TEST_F(CatalogFixture, ThemeAtAnIndexWrapsOverAllThemes) {
  Build(10, 5, 5);
  EXPECT_EQ(ThemeIndexOf(pm.GetLevelTheme(4)), 4);
  EXPECT_EQ(ThemeIndexOf(pm.GetLevelTheme(5)), 0);
  EXPECT_EQ(ThemeIndexOf(pm.GetLevelTheme(12)), 2);
  EXPECT_EQ(pm.GetLevelTheme(-1), nullptr);
}

TEST_F(CatalogFixture, CatalogsThatBreakTheLoopRulesGiveNullNotACrash) {
  struct Case {
    int levels, themes, loopStart, level;
  };
  // Loop start on the last level (no block to repeat), a single theme (t mod 0), and a
  // negative loop start.
  for (Case c : {Case{10, 5, 9, 10}, Case{10, 1, 5, 4}, Case{10, 5, -1, 12}}) {
    // Build appends, so the old records go first, and the catalog that pointed at them is
    // replaced.
    levelRecords.clear();
    themeRecords.clear();
    pm = PM_Info{};
    Build(c.levels, c.themes, c.loopStart);
    af::log::Capture log;
    // Which lookup fails depends on the case: with a single theme, level 4 still has its level
    // record and the theme is the one that is null.
    const bool levelNull = pm.GetLevelInfo(c.level) == nullptr;
    const bool themeNull = pm.GetLevelThemeOfLevel(c.level) == nullptr;
    EXPECT_TRUE(levelNull || themeNull) << c.levels << " levels, loop " << c.loopStart;
    EXPECT_TRUE(log.Contains("loop rules"));
    EXPECT_NE(pm.GetLevelInfo(c.levels - 1), nullptr) << "levels of the first pass still work";
  }
}

// A result of -1 means the rules cannot give an index, as when the loop starts at the last level
// and the block is empty.
TEST_F(CatalogFixture, StaticRulesMatchTheirExamples) {
  EXPECT_EQ(PM_Info::LevelIndex(13, 10, 5), 5);
  EXPECT_EQ(PM_Info::LevelIndex(10, 10, 9), -1);
  EXPECT_EQ(PM_Info::ThemeIndexOfLevel(20, 5), 1);
  EXPECT_EQ(PM_Info::ThemeIndexOfLevel(20, 1), -1);
  EXPECT_EQ(PM_Info::ThemeIndex(7, 0), 7) << "no themes: the index itself (the lookup is null)";
}

// The block has 12 - 1 - 4 = 7 records, and from level 12 on the pass is (level - 4) / 7: level 17
// gives 13 / 7 = 1 and level 18 gives 14 / 7 = 2. Level 11 is still in the first pass, so it
// counts as 0 although 7 / 7 is 1. A negative level or an empty block gives 0 too.
TEST(LoopPass, CountsTheRepeatsOfTheLevelBlock) {
  struct Case {
    int level, levels, loopStart, pass;
  };
  // Twelve levels whose block 4..10 repeats: 12 starts the first repeat, 18 the second.
  const Case cases[] = {{0, 12, 4, 0},  {11, 12, 4, 0}, {12, 12, 4, 1}, {17, 12, 4, 1},
                        {18, 12, 4, 2}, {-3, 12, 4, 0}, {10, 10, 9, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(PM_Info::LoopPass(c.level, c.levels, c.loopStart), c.pass)
        << "level " << c.level << " of " << c.levels << ", loop from " << c.loopStart;
}

// The list holds the saw before the glock, so the lookup has to go by itemID. The uzi is not in
// the list and gives null.
TEST_F(CatalogFixture, ItemsByIdentity) {
  Build(2, 2, 0);
  EXPECT_EQ(pm.GetItemData(ItemID::glock), &items[1]);
  EXPECT_EQ(pm.GetItemData(ItemID::saw), &items[0]);
  EXPECT_EQ(pm.GetItemData(ItemID::uzi), nullptr);
}

}  // namespace
