// The whole game, headless as `anchorfall --headless` runs it, in level 11 (1,560 rocks):
// frames at rest before the battle, and a run of a minute of game time from start-up.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/Reached.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/scenes/Game.h"
#include "game/world/LevelController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The systems in the order the program makes them, with the null render and audio devices.
struct Game {
  explicit Game(int level) {
    dir = std::filesystem::temp_directory_path() / ("af_bench_game_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    af::Paths::SetPersistentDataPath(dir.string());
    DataManagement::DataManager<DataManagement::PDM>::Clear();
    // A level in progress: the first loading screen opens the level, not the main menu.
    auto& d = DataManagement::DataManager<DataManagement::PDM>::Data();
    d.level = level;
    d.levelStarted = true;
    rt = std::make_unique<af::Runtime>(1);
    audio = std::make_unique<af::AudioSystem>(*rt);
    input = std::make_unique<af::InputSystem>();
    render = std::make_unique<af::RenderSystem>(af::CreateNullDevice());
    ui = std::make_unique<af::UISystem>(render.get(), input.get());
    rt->AddSystem(input.get());
    rt->AddSystem(ui.get());
    rt->AddSystem(render.get());
    physics = std::make_unique<af::PhysicsWorld>(*rt);
    scenes = std::make_unique<af::SceneManager>(*rt);
    StartGame(*scenes);
  }
  ~Game() {
    scenes.reset();
    physics.reset();
    rt->RemoveSystem(render.get());
    rt->RemoveSystem(ui.get());
    rt->RemoveSystem(input.get());
    ui.reset();
    render.reset();
    input.reset();
    audio.reset();
    rt.reset();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  std::unique_ptr<af::Runtime> rt;
  std::unique_ptr<af::AudioSystem> audio;
  std::unique_ptr<af::InputSystem> input;
  std::unique_ptr<af::RenderSystem> render;
  std::unique_ptr<af::UISystem> ui;
  std::unique_ptr<af::PhysicsWorld> physics;
  std::unique_ptr<af::SceneManager> scenes;
};

constexpr int kLevelScene = 3;

// Empty when the game stands in level `level`'s scene with its rocks; else what it shows.
std::string NotInLevel(const Game& game, int level) {
  if (game.scenes->activeSceneNumber() != kLevelScene)
    return "scene " + std::to_string(game.scenes->activeSceneNumber()) + " is open, not the level";
  const auto& d = DataManagement::DataManager<DataManagement::PDM>::Data();
  if (d.level != level)
    return "level " + std::to_string(d.level) + " is open, not " + std::to_string(level);
  const LevelController* lc = LevelController::Instance();
  if (!GameManager::Instance() || !lc || lc->rocks.empty()) return "the level has no rocks";
  return {};
}

double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0.0;
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())));
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(i), v.end());
  return v[i];
}

// One frame of level 11 while the player packs the backpack (aim: p99 under 0.1 ms).
void BM_Level11FrameAtRest(benchmark::State& state) {
  Game game(11);
  for (int i = 0; i < 600 && !NotInLevel(game, 11).empty(); ++i) game.rt->Frame(kFrame);
  for (int i = 0; i < 120; ++i) game.rt->Frame(kFrame);  // the level settles
  if (const std::string why = NotInLevel(game, 11); !bench::Reached(state, why.empty(), why))
    return;
  std::vector<double> ms;
  ms.reserve(static_cast<size_t>(state.max_iterations));
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    game.rt->Frame(kFrame);
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["p50_ms"] = Quantile(ms, 0.5);
  state.counters["p99_ms"] = Quantile(ms, 0.99);
  state.counters["max_ms"] = *std::max_element(ms.begin(), ms.end());
  state.counters["components"] = static_cast<double>(game.rt->componentCount());
  state.counters["bodies"] = game.physics->bodyCount();
  state.counters["renderers"] = game.render->stats().renderers;
}
BENCHMARK(BM_Level11FrameAtRest)->Iterations(60000)->Unit(benchmark::kMicrosecond);

// A minute of game time from start-up, as `--headless --frames 3600` (aim: 300x real time).
// The first game of a process makes the sounds and the art, later ones find them made: run
// this one alone (--benchmark_filter=Run) and its first repetition is a fresh start.
void BM_Level11Run(benchmark::State& state) {
  for (auto _ : state) {
    Game game(11);
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 3600; ++i) game.rt->Frame(kFrame);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.counters["x_real_time"] = 60.0 / wall;
    if (const std::string why = NotInLevel(game, 11); !bench::Reached(state, why.empty(), why))
      return;
  }
}
BENCHMARK(BM_Level11Run)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
