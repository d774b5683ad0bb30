// Saving and loading the player record through its file (the game saves at every end of a
// level and whenever it loses focus).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Paths.h"
#include "game/persistence/PDM.h"

namespace {

using DataManagement::PDM;
using Store = DataManagement::DataManager<PDM>;

// A record in the middle of a level: a full backpack and offers, some progress.
void Fill(PDM& p) {
  p.level = 9;
  p.gems = 1200;
  p.levelStarted = true;
  p.planksHP = {1.0f, 0.5f, 0.0f, 1.0f};
  p.levelItemsHP.assign(14, 0.75f);
  for (int i = 0; i < 12; ++i) p.gridDatas.push_back({ItemID::saw, i % 5, i / 5, 1});
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x) p.gridCellsDatas.push_back({x, y, x == 0 || y == 0});
  p.newItems = {{ItemID::glock, 1}, {ItemID::axe, 0}, {ItemID::space_1_2, 0}};
  p.newFeatureSaveDatas = {{"Arsenal", true}, {"machinegun", true}};
}

struct Folder {
  Folder() {
    dir = std::filesystem::temp_directory_path() / ("af_bench_save_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    af::Paths::SetPersistentDataPath(dir.string());
    Store::Clear();
    Fill(Store::Data());
  }
  ~Folder() { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

void BM_SavePlayerRecord(benchmark::State& state) {
  Folder f;
  for (auto _ : state) Store::Save();
}
BENCHMARK(BM_SavePlayerRecord)->Unit(benchmark::kMicrosecond);

void BM_SaveAndLoadPlayerRecord(benchmark::State& state) {
  Folder f;
  for (auto _ : state) {
    Store::Save();
    Store::Load();
    benchmark::DoNotOptimize(Store::Data().level);
  }
}
BENCHMARK(BM_SaveAndLoadPlayerRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
