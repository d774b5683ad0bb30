/*
 * Builds the small world that the tests in this folder run in. SetUp fills a theme, registers it
 * with the level and item records in a table, reads a catalog that names them, and gives that
 * catalog to PM before the world is built. The shaft stays empty until a test calls Generate.
 */
#include "tests/game/world/WorldFixture.h"

#include "engine/content/JsonRead.h"
#include "engine/core/GameObject.h"
#include "game/content/PM.h"
#include "game/world/LevelController.h"

namespace af::test {

void WorldFixture::SetUp() {
  GameFixture::SetUp();
  theme.WallsColor = Color{0.2f, 0.1f, 0.05f, 1.0f};
  theme.GoldColor = Color{1.0f, 0.8f, 0.2f, 1.0f};
  theme.ColorList = {Color{0.5f, 0.4f, 0.3f, 1.0f}, Color{0.4f, 0.3f, 0.2f, 1.0f}};
  theme.backgroundColors = {Color{0.1f, 0.1f, 0.2f, 1.0f}, Color{0.0f, 0.0f, 0.1f, 1.0f}};
  theme.fx_rock_color_multiplier = 0.5f;
  theme.enemyBossPrefabs = {TemplateRef{"BossA"}, TemplateRef{"BossB"}};
  table.Add<LevelThemeInfo>("theme", &theme);
  table.Add<LevelInfo>("level", &level);
  table.Add<ItemDataList>("list", &items);
  const content::Json j = {{"_levelInfos", {"level"}},  {"_levelThemes", {"theme"}},
                           {"_levelInfoLoop_Start", 0}, {"_itemMaxLevel", 2},
                           {"_itemDataList", "list"},   {"_cellSize", 1.0},
                           {"_plankPrefab", "Plank"},   {"_FX_RockExplosion", "FX_RockExplosion"}};
  content::JsonReader("catalog.json", problems).Read(j, catalog);
  // Reading only takes in the names; this second pass ties them to the table's objects, so the
  // records have to be registered before it.
  content::ResolveRefs(catalog, table, "catalog.json", problems);
  ASSERT_TRUE(problems.empty()) << problems.list()[0].ToString();

  if (WithPhysics()) physics = std::make_unique<PhysicsWorld>(*rt);
  Make("PM")->AddComponent<PM>()->Data = &catalog;
  view = Make("View");
  world = BuildLevelWorld(*scene, view->transform());
  ASSERT_NE(world.level, nullptr);
}

void WorldFixture::TearDown() {
  physics.reset();  // before the runtime it joined
  GameFixture::TearDown();
}

LevelInfo WorldFixture::TestLevel(float space, int goldSeed) {
  LevelInfo info;
  info.levelCount = 4;
  info.levelDepth = 10.0f;
  info.start_hp = 1.0f;
  info.end_hp = 8.0f;
  info.boss_hp = 4000.0f;
  info.boss_damage = 25;
  info.plank_hp = 1000.0f;
  info.snail_damage = 11;
  info.boar_damage = 25;
  info.space = space;
  info.scale = 1.0f;
  info.goldCost = 3;
  info.goldSeed = goldSeed;
  return info;
}

void WorldFixture::Generate(const LevelInfo& info, bool test) {
  // Copied into the member because callers pass temporaries, as in Generate(TestLevel()), while
  // the level is spawned from a pointer.
  level = info;
  world.level->SpawnRocksNew(&level, test);
}

}  // namespace af::test
