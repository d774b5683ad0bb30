// Level generation and the hit-point and damage curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "engine/content/JsonRead.h"
#include "engine/core/GameObject.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/world/HP_Bar.h"
#include "game/world/LevelController.h"
#include "game/world/LevelSummary.h"
#include "game/world/Plank.h"
#include "game/world/PlankParticle.h"
#include "game/world/Rock.h"
#include "game/world/RockGold.h"
#include "tests/game/world/WorldFixture.h"

namespace {

// Hands out a reference to the shared save record, not a copy. Tests write to it before Generate
// to set up a saved state, and read it afterwards to see what the level stored.
DataManagement::PDM& Record() {
  return DataManagement::DataManager<DataManagement::PDM>::Data();
}

// Planks are numbered from 1, so plank num has first x (1 + 0.5 x (num - 1)) hit points. The third
// plank of a 1000 start gets 1000 + 2 x 500 = 2000, the second of 1506 gets 1506 + 753 = 2259.
TEST(LevelCurves, PlankHitPointsGrowByHalfTheFirstPerSeam) {
  struct Case {
    float first;
    int num;
    float hp;
  };
  const Case cases[] = {{1000, 1, 1000}, {1000, 3, 2000}, {1506, 2, 2259}, {1020, 3, 2040}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(LevelController::PlankHP(c.first, c.num), c.hp)
        << "first " << c.first << " plank " << c.num;
}

// Here the index starts at 0, unlike in PlankHP, and growth is a fixed step whatever the base: a
// snail gains 5 per plank (11 + 2 x 5 = 21), a boar 10 (25 + 3 x 10 = 55).
TEST(LevelCurves, EnemyDamageGrowsWithThePlank) {
  EXPECT_EQ(LevelController::SnailDamage(11, 0), 11);
  EXPECT_EQ(LevelController::SnailDamage(11, 2), 21);
  EXPECT_EQ(LevelController::BoarDamage(25, 0), 25);
  EXPECT_EQ(LevelController::BoarDamage(25, 3), 55);
}

TEST(LevelCurves, HpMultiplierReachesTheEndHitPointsAtTheLastSection) {
  // Four sections have three steps between them, so the multiplier is the cube root of 8 / 1,
  // which is 2.
  EXPECT_FLOAT_EQ(LevelController::HpMultiplier(1.0f, 8.0f, 4), 2.0f);
  EXPECT_FLOAT_EQ(LevelController::HpMultiplier(3.0f, 3.0f, 5), 1.0f);
  // Without a ratio or with a single section there is no growth instead of NaN or infinity.
  EXPECT_FLOAT_EQ(LevelController::HpMultiplier(0.0f, 0.0f, 3), 1.0f);
  // A start of 0 would put a zero under the ratio 5 / 0.
  EXPECT_FLOAT_EQ(LevelController::HpMultiplier(0.0f, 5.0f, 3), 1.0f);
  // One section leaves zero steps, so the root of order sections - 1 does not exist.
  EXPECT_FLOAT_EQ(LevelController::HpMultiplier(2.0f, 5.0f, 1), 1.0f);
}

using LevelTest = af::test::WorldFixture;

// The second argument of Generate asks for a test build, which lays out borders, seams and planks
// without filling in rocks. Tests that look only at the layout use it.
TEST_F(LevelTest, FourSectionsOfTenAndABossSpaceOfSeven) {
  Generate(TestLevel(), true);
  LevelController& lc = *world.level;
  EXPECT_FLOAT_EQ(lc.border_y_max, -4.4f);
  // Three seam distances of 10 plus the 7 below the last seam make 37, so the bottom lies at
  // -41.4.
  EXPECT_NEAR(lc.border_y_max - lc.border_y_min, 37.0f, 1e-4f);
  ASSERT_EQ(lc.plankPositions.size(), 3u);
  // The seams lie at -14.4, -24.4 and -34.4, counted down from the top border.
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(lc.plankPositions[i].y, -4.4f - 10.0f * (i + 1), 1e-4f) << "seam " << i;
  EXPECT_EQ(lc.plankList.size(), 3u);
  EXPECT_TRUE(lc.rocks.empty());  // a test build places no rocks
  EXPECT_NEAR(world.bottomLine->position().y, lc.border_y_min, 1e-4f);
  // Entries are fractions of a plank's full hit points, not hit points, so an undamaged level
  // stores 1 for each seam whatever the planks' strength.
  EXPECT_EQ(Record().planksHP, (std::vector<float>{1, 1, 1}));
}

TEST_F(LevelTest, ColumnsIncludeTheRightEdgeWhenTheSpacingReachesItExactly) {
  // Both spacings divide the width of 6 between x = -3 and x = 3 without remainder: 12 steps of
  // 0.5 give 13 columns, 8 steps of 0.75 give 9. Dropping the column on the edge would leave one
  // fewer.
  const std::pair<float, size_t> cases[] = {{0.5f, 13}, {0.75f, 9}};
  for (auto [space, columns] : cases) {
    Generate(TestLevel(space));
    // The set folds all rows into their distinct x values. This works because the rocks of a
    // column share exactly the same float, and rbegin then yields the rightmost column.
    std::set<float> xs;
    for (auto& r : world.level->rocks) xs.insert(r->transform().position().x);
    EXPECT_EQ(xs.size(), columns) << "space " << space;
    EXPECT_FLOAT_EQ(*xs.rbegin(), 3.0f) << "space " << space;
  }
}

TEST_F(LevelTest, RocksTakeTheHitPointsOfTheirSectionAndTheGridStartsAboveTheBossSpace) {
  Generate(TestLevel());
  LevelController& lc = *world.level;
  // Without any rock the loop below would check nothing and the lowest height would keep its start
  // value.
  ASSERT_FALSE(lc.rocks.empty());
  float lowest = 1e9f;
  for (auto& ref : lc.rocks) {
    Rock* rock = ref.get();
    const float y = rock->transform().position().y;
    lowest = std::min(lowest, y);
    // The section is worked out again from the rock's height, so the hit points and material given
    // at spawn are checked against SectionOf rather than against the spawn loop's own counter.
    const int section = lc.SectionOf(y);
    // Gold rocks differ by type and follow their own hit-point curve. They share one material in
    // every section, while plain rocks take the material of their section.
    const bool gold = dynamic_cast<RockGold*>(rock) != nullptr;
    EXPECT_FLOAT_EQ(rock->MaxHP, gold ? lc.GetRockGoldHP(section) : lc.GetRockHP(section));
    EXPECT_EQ(rock->material, gold ? lc.goldMaterial : lc.sectionMaterials[section]);
  }
  // The bottom border is -41.4, so the lowest row sits at -34.3: above the 7 of boss space, with a
  // gap of 0.1.
  EXPECT_NEAR(lowest, lc.border_y_min + 7.0f + 0.1f, 1e-4f);
  EXPECT_FLOAT_EQ(lc.GetRockHP(3), 80.0f);  // 2^3 x 1 x 10
  // A plain rock in section 1 has 2 x 10 = 20, so gold is worth three times as much there.
  EXPECT_FLOAT_EQ(lc.GetRockGoldHP(1), 60.0f);
}

// A section's bottom is excluded from it and is the first height of the next one. Below the last
// bottom there is no next section and the result is -1, which must not be used as an index into
// the section lists.
TEST_F(LevelTest, ARockOnASectionBottomBelongsToTheSectionBelow) {
  Generate(TestLevel(), true);
  LevelController& lc = *world.level;
  ASSERT_EQ(lc.sectionBottoms.size(), 4u);
  EXPECT_EQ(lc.SectionOf(lc.sectionBottoms[0]), 1);
  EXPECT_EQ(lc.SectionOf(lc.sectionBottoms[0] + 0.01f), 0);
  EXPECT_EQ(lc.SectionOf(lc.sectionBottoms[2]), 3);
  EXPECT_EQ(lc.SectionOf(lc.sectionBottoms[3]), -1);
}

TEST_F(LevelTest, BossAndPlankHitPointsComeFromTheLevelAndGrowWithEveryLoop) {
  // Three levels of which 0..1 repeat once all were played: level 3 is the first repeat, 4 and
  // 5 the second.
  const af::content::Json j = {{"_levelInfos", {"level", "level", "level"}},
                               {"_levelThemes", {"theme"}},
                               {"_levelInfoLoop_Start", 0},
                               {"_itemMaxLevel", 2},
                               {"_itemDataList", "list"},
                               {"_cellSize", 1.0},
                               {"_plankPrefab", "Plank"},
                               {"_FX_RockExplosion", "FX_RockExplosion"},
                               {"_loopHPGrowth", 1.5}};
  // Read fills the catalog and leaves references as keys; ResolveRefs then looks the keys up in
  // the table. Both report into the same problem list, so one check after the second call covers
  // them.
  af::content::JsonReader("catalog.json", problems).Read(j, catalog);
  af::content::ResolveRefs(catalog, table, "catalog.json", problems);
  // The first problem is only looked up when the assertion fails, so indexing the list is fine
  // although it is normally empty.
  ASSERT_TRUE(problems.empty()) << problems.list()[0].ToString();
  LevelInfo info = TestLevel();
  info.boss_hp = 2500.0f;
  info.plank_hp = 800.0f;
  info.snail_damage = 4;
  info.boss_damage = 30;
  info.boar_damage = 9;
  struct Case {
    int level;
    float scale;
  };
  // The scale is 1.5 to the power of the repeats so far: 1 during the first play of the levels,
  // 1.5 at level 3 and 1.5 x 1.5 = 2.25 at level 5, where the boss has 5625.
  for (const Case c : {Case{0, 1.0f}, Case{2, 1.0f}, Case{3, 1.5f}, Case{5, 2.25f}}) {
    // The level number comes from the save record and not from the LevelInfo, so the same info can
    // be generated at four numbers with nothing but the loop scale changing.
    Record().level = c.level;
    Generate(info, true);
    const LevelController& lc = *world.level;
    EXPECT_FLOAT_EQ(lc.GetEnemyBossHP(), 2500.0f * c.scale) << "level " << c.level;
    EXPECT_EQ(lc.GetSnailDamage(1), 9) << "damage does not grow with the loop";
    // The level's own base is used with the usual steps: 9 + 2 x 10 = 29 for the boar, as 4 + 5 =
    // 9 for the snail. Boss damage has no step at all.
    EXPECT_EQ(lc.GetBoarDamage(2), 29);
    EXPECT_EQ(lc.GetBossDamage(), 30);
    EXPECT_FLOAT_EQ(lc.GetPlankHP(1), 800.0f * c.scale) << "level " << c.level;
    // Both growths multiply: the third plank doubles the first one's 800, and the loop scale is
    // applied on top.
    EXPECT_FLOAT_EQ(lc.GetPlankHP(3), 1600.0f * c.scale) << "level " << c.level;
    EXPECT_FLOAT_EQ(lc.GetRockHP(0), 10.0f * c.scale) << "level " << c.level;
    EXPECT_FLOAT_EQ(lc.GetChestHP(-4.4f), 600.0f * c.scale) << "level " << c.level;
  }
}

// These getters take a height, not a section index, and divide the full 37 including the boss
// space. Their bands therefore do not line up with the seams, which are 10 apart.
TEST_F(LevelTest, DepthHitPointsUseEqualBandsOfTheWholeShaft) {
  Generate(TestLevel(), true);
  LevelController& lc = *world.level;
  // 37 high in 4 bands of 9.25; start 1, multiplier 2.
  EXPECT_FLOAT_EQ(lc.GetChestHP(-4.4f), 600.0f);
  // 9.3 below the top is still above the first seam but already in the second band, so the
  // multiplier 2 applies once: 450 x 2.
  EXPECT_FLOAT_EQ(lc.GetSnailHP(-4.4f - 9.3f), 900.0f);
  // 20 / 9.25 is a little over 2, which is the third band: 1500 x 4.
  EXPECT_FLOAT_EQ(lc.GetBoarHP(-4.4f - 20.0f), 6000.0f);
  EXPECT_FLOAT_EQ(lc.GetEnemyEggHP(-100.0f), 350.0f * 80.0f);  // below the bottom: last band
  EXPECT_FLOAT_EQ(lc.GetEnemySnakeHP(50.0f), 800.0f);          // above the top: first band
  // The big chest takes no height and uses the last band's factor, 2 x 2 x 2 = 8.
  EXPECT_FLOAT_EQ(lc.GetBigChestHP(), 1500.0f * 8.0f);
}

TEST_F(LevelTest, SavedPlankFractionsRecreateStandingPlanksOnly) {
  // Set before Generate, which restores the planks from these fractions. A 0 marks a plank that
  // was already broken.
  Record().planksHP = {1.0f, 0.0f, 0.5f};
  Generate(TestLevel(), true);
  LevelController& lc = *world.level;
  EXPECT_EQ(lc.plankPositions.size(), 3u);
  // plankList holds the standing planks without gaps, so its index is not the seam number once a
  // plank is missing. saveNum keeps the seam, which is also the plank's slot in planksHP.
  ASSERT_EQ(lc.plankList.size(), 2u);
  Plank& first = *lc.plankList[0];
  Plank& third = *lc.plankList[1];
  EXPECT_EQ(first.saveNum, 0);
  EXPECT_FLOAT_EQ(first.GetMaxHP(), 1000.0f);
  EXPECT_FLOAT_EQ(first.currentHP(), 1000.0f);
  // The bar is hidden at full hit points and shown as soon as some are missing, also right after
  // loading.
  EXPECT_FALSE(first._HP_Bar->axis->activeSelf());
  EXPECT_EQ(third.saveNum, 2);
  EXPECT_FLOAT_EQ(third.GetMaxHP(), 2000.0f);
  // Half of this plank's own maximum of 2000, not of the first plank's 1000.
  EXPECT_FLOAT_EQ(third.currentHP(), 1000.0f);
  EXPECT_TRUE(third._HP_Bar->axis->activeSelf());
  EXPECT_NEAR(third.transform().position().y, lc.plankPositions[2].y, 1e-4f);

  const LevelSummary s = SummarizeLevel();
  // Unlike plankList the summary has one entry per seam, so a broken plank appears as not present,
  // and its hp is the saved fraction.
  ASSERT_EQ(s.planks.size(), 3u);
  EXPECT_TRUE(s.planks[0].present);
  EXPECT_FALSE(s.planks[1].present);
  EXPECT_FLOAT_EQ(s.planks[2].hp, 0.5f);
}

TEST_F(LevelTest, PlankDamageIsSavedAsAFractionAndItsDeathRecordsZero) {
  Generate(TestLevel(), true);
  Plank& plank = *world.level->plankList[1];
  plank.GetDamage(500.0f, DamageAnimType::permanentDamage);  // of 1500
  // The record is updated at the hit itself, with no step in between: 1 - 500 / 1500 is about
  // 0.667.
  EXPECT_FLOAT_EQ(Record().planksHP[1], 1.0f - 500.0f / 1500.0f);
  EXPECT_TRUE(plank._HP_Bar->axis->activeSelf());
  // The reported amount is the plank's maximum of 1500, neither the 5000 dealt nor the 1000 that
  // were left.
  EXPECT_EQ(plank.GetDamage(5000.0f, DamageAnimType::permanentDamage),
            (DamageResult{1500.0f, true}));
  EXPECT_FLOAT_EQ(Record().planksHP[1], 0.0f);
  Step(70);  // removed a second later
  // The slot stays in the list and its reference turns null, so code that walks plankList must
  // test each entry.
  EXPECT_EQ(world.level->plankList[1].get(), nullptr);
}

// The debris is thrown by the physics simulation, so this fixture switches it on for the level.
class PlankDebrisTest : public af::test::WorldFixture {
 protected:
  bool WithPhysics() const override { return true; }
};

TEST_F(PlankDebrisTest, ABrokenPlankThrowsItsDebrisThatOutlivesItThenGoes) {
  Generate(TestLevel(), true);
  Plank& plank = *world.level->plankList[1];
  ASSERT_NE(plank.Particles, nullptr);
  EXPECT_FALSE(plank.Particles->activeSelf()) << "hidden while the plank stands";
  // Ref notices when its object is destroyed and then tests false, so the pieces can be followed
  // past the end of the plank that held them.
  std::vector<af::Ref<PlankParticle>> pieces;
  std::vector<af::Vec3> starts;
  // The argument true includes inactive objects; the pieces are hidden at this point and would
  // otherwise not be found.
  for (PlankParticle* p : plank.Particles->GetComponentsInChildren<PlankParticle>(true)) {
    pieces.emplace_back(p);
    starts.push_back(p->transform().position());
  }
  // With no pieces the later comparison of moved with the size would hold as 0 == 0.
  ASSERT_FALSE(pieces.empty());
  plank.GetDamage(1e9f, DamageAnimType::permanentDamage);
  Step(70);  // the plank is gone, its pieces still fly
  EXPECT_EQ(world.level->plankList[1].get(), nullptr);
  int moved = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    // Stops the test before a destroyed piece is dereferenced in the next lines.
    ASSERT_TRUE(pieces[i]) << "piece " << i << " went with the plank";
    EXPECT_TRUE(pieces[i]->gameObject().activeInHierarchy());
    moved += glm::length(pieces[i]->transform().position() - starts[i]) > 0.3f ? 1 : 0;
  }
  EXPECT_EQ(moved, static_cast<int>(pieces.size())) << "every piece is thrown";
  Step(60 * 3);  // 3 s of flight, then they shrink away
  for (const auto& p : pieces) EXPECT_FALSE(p);
}

// Compares gold positions as exact floats in rock order, which works because an equal seed repeats
// the same calculations in the same order.
TEST_F(LevelTest, TheSameLevelHasTheSameGoldAndTheSeedMovesIt) {
  auto goldLayout = [&](int seed) {
    Generate(TestLevel(0.5f, seed));
    std::vector<std::pair<float, float>> gold;
    for (auto& r : world.level->rocks)
      if (dynamic_cast<RockGold*>(r.get()))
        gold.emplace_back(r->transform().position().x, r->transform().position().y);
    return gold;
  };
  const auto a = goldLayout(1101);
  EXPECT_GT(a.size(), 0u);
  // The level in the world is still the one goldLayout built last, so its rock count belongs to a.
  EXPECT_LT(a.size(), world.level->rocks.size() / 2);
  EXPECT_EQ(goldLayout(1101), a);
  EXPECT_NE(goldLayout(4242), a);
}

TEST_F(LevelTest, RegeneratingReplacesTheLevelInsteadOfAddingToIt) {
  Generate(TestLevel());
  const size_t rocks = world.level->rocks.size();
  EXPECT_EQ(rocks, 13u * 60u);  // 13 columns, 60 rows from 0.1 above the boss space
  Generate(TestLevel());
  // A frame passes before counting, so the counts describe the settled scene and not the middle of
  // the replacement.
  Step();
  EXPECT_EQ(world.level->rocks.size(), rocks);
  // The list and the scene are counted separately: an old rock left under the parent would not
  // show in the list.
  EXPECT_EQ(world.level->RocksParent->children().size(), rocks);
  EXPECT_EQ(world.level->PlanksParent->children().size(), 3u);
  const LevelSummary s = SummarizeLevel();
  EXPECT_EQ(s.rocks, static_cast<int>(rocks));
  EXPECT_NEAR(s.borderTop - s.borderBottom, 37.0f, 1e-4f);
}

// A full level is built first so there is something to remove. A null level still clears the rocks
// and planks of the previous one before nothing new is placed.
TEST_F(LevelTest, ANullLevelLeavesTheShaftEmpty) {
  Generate(TestLevel());
  world.level->SpawnRocksNew(nullptr, false);
  EXPECT_TRUE(world.level->rocks.empty());
  EXPECT_TRUE(world.level->RocksParent->children().empty());
  EXPECT_TRUE(world.level->PlanksParent->children().empty());
}

TEST_F(LevelTest, ThemeColoursTheWallsAndPicksTheBossByLevel) {
  Generate(TestLevel(), true);
  EXPECT_EQ(world.level->WallLeftMaterial->GetColor("_BaseColor"), theme.WallsColor);
  EXPECT_EQ(world.level->sectionMaterials[1]->GetColor("_Color"), theme.ColorList[1]);
  // The theme's colours repeat down the shaft: section 2 is back at colour 0 after section 1 used
  // colour 1.
  EXPECT_EQ(world.level->sectionMaterials[2]->GetColor("_Color"), theme.ColorList[0]);
  EXPECT_EQ(world.level->goldMaterial->GetColor("_Color"), theme.GoldColor);
  // The boss is chosen when it is asked for, from the record's current level, so no new Generate
  // is needed.
  Record().level = 3;
  EXPECT_EQ(world.level->GetEnemyBossPrefab().name, "BossB");
}

}  // namespace
