// Level generation and one headless frame of a whole level.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/Reached.h"
#include "engine/content/JsonRead.h"
#include "engine/content/Resolve.h"
#include "engine/core/Core.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/content/PM.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/scenes/LevelWorld.h"
#include "game/world/LevelController.h"
#include "game/world/Rock.h"
#include "game/world/RockChunkManager.h"

namespace {

// A level scene's world with a 4-section level of spacing 0.5, built headless.
struct Level {
  LevelThemeInfo theme;
  LevelInfo info;
  ItemDataList items;
  PM_Info catalog;
  // Declared after the theme, info, items and catalog, so it is destroyed before them: the PM
  // component inside this runtime holds a pointer to the catalog.
  std::unique_ptr<af::Runtime> rt = std::make_unique<af::Runtime>(7);
  LevelWorld world;
  af::GameObject* view = nullptr;

  Level() {
    theme.ColorList = {af::Color{0.5f, 0.4f, 0.3f, 1.0f}};
    info.levelCount = 4;
    info.levelDepth = 10.0f;
    info.start_hp = 1.0f;
    info.end_hp = 8.0f;
    info.space = 0.5f;
    info.goldSeed = 1101;
    // The table pairs a name with a member's address. The JSON below uses the same names, so
    // "level" in _levelInfos stands for info and "list" in _itemDataList for items. Renaming an
    // entry means changing both places.
    af::content::RefTable table;
    af::content::Problems problems;
    table.Add<LevelThemeInfo>("theme", &theme);
    table.Add<LevelInfo>("level", &info);
    table.Add<ItemDataList>("list", &items);
    const af::content::Json j = {
        {"_levelInfos", {"level"}},  {"_levelThemes", {"theme"}},
        {"_levelInfoLoop_Start", 0}, {"_itemMaxLevel", 2},
        {"_itemDataList", "list"},   {"_cellSize", 1.0},
        {"_plankPrefab", "Plank"},   {"_FX_RockExplosion", "FX_RockExplosion"}};
    af::content::JsonReader("catalog.json", problems).Read(j, catalog);
    // Runs after Read, since the names to look up come from the JSON that Read has put into the
    // catalog.
    af::content::ResolveRefs(catalog, table, "catalog.json", problems);
    DataManagement::DataManager<DataManagement::PDM>::Clear();
    af::Scene& scene = rt->CreateScene("Level", 3);
    // The PM component gets its catalog before BuildLevelWorld runs, so the catalog is already in
    // place while the world is built.
    scene.CreateGameObject("PM")->AddComponent<PM>()->Data = &catalog;
    view = scene.CreateGameObject("View");
    world = BuildLevelWorld(scene, view->transform());
  }
};

void BM_GenerateLevel(benchmark::State& state) {
  Level level;
  // An untimed generation gives Reached something to check before the loop, and the timed calls
  // then start from a level that has been generated before.
  level.world.level->SpawnRocksNew(&level.info, false);
  if (!bench::Reached(state, !level.world.level->rocks.empty(), "the level made no rocks")) return;
  for (auto _ : state) {
    level.world.level->SpawnRocksNew(&level.info, false);
    benchmark::DoNotOptimize(level.world.level->rocks.size());
  }
  state.counters["rocks"] = static_cast<double>(level.world.level->rocks.size());
}
BENCHMARK(BM_GenerateLevel)->Unit(benchmark::kMillisecond);

// Every rock present and started, with physics and the null render device in the frame.
void BM_FrameWholeLevel(benchmark::State& state) {
  Level level;
  // Physics and render are declared after the level, so they are destroyed first, while the
  // runtime they work with still exists.
  af::PhysicsWorld physics(*level.rt);
  af::RenderSystem render(af::CreateNullDevice());
  level.rt->AddSystem(&render);
  level.world.level->SpawnRocksNew(&level.info, false);
  level.world.chunks->Init();
  // Every chunk shown, so every rock has its mesh and collider in the frame.
  level.world.chunks->TopBorder->localPosition.y = 1000.0f;
  level.world.chunks->BottomBorder->localPosition.y = -1000.0f;
  // Three untimed frames come before the check, so the rocks can start and get their colliders.
  for (int i = 0; i < 3; ++i) level.rt->Frame(1.0f / 60.0f);
  const int rocks = static_cast<int>(level.world.level->rocks.size());
  // The world may hold other bodies too, hence at least as many bodies as rocks, not an equal
  // number. The rocks > 0 test is separate because an empty level would pass the comparison.
  if (!bench::Reached(state, rocks > 0 && physics.bodyCount() >= rocks,
                      "not every rock of the level has its collider")) {
    // The runtime outlives the local render system, so the early return has to take it out just as
    // the normal end does.
    level.rt->RemoveSystem(&render);
    return;
  }
  for (auto _ : state) level.rt->Frame(1.0f / 60.0f);
  level.rt->RemoveSystem(&render);
  state.counters["rocks"] = static_cast<double>(level.world.level->rocks.size());
  state.counters["renderers"] = render.stats().renderers;
}
BENCHMARK(BM_FrameWholeLevel)->Unit(benchmark::kMillisecond);

}  // namespace
