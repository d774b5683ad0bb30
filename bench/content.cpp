// Loading, resolving and checking all shipped content (the game does it once at start).
#include <benchmark/benchmark.h>

#include "engine/core/Paths.h"
#include "game/content/ContentLibrary.h"

static void BM_LoadAndCheckAllContent(benchmark::State& state) {
  const std::string root = af::Paths::AssetsPath() + "/content";
  for (auto _ : state) {
    auto lib = ContentLibrary::Load(root);
    benchmark::DoNotOptimize(lib->problems().size());
  }
}
BENCHMARK(BM_LoadAndCheckAllContent)->Unit(benchmark::kMillisecond);
