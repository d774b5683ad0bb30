// One battle frame with the axe and dagger upgrades at work: a ring of 8 axes turning through a
// field of 1,200 rocks and 40 enemies, 24 daggers in flight at those enemies, and 300 bullets
// (aim: p99 under 1 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/combat/Aim_Controller.h"
#include "game/combat/Bullet.h"
#include "game/combat/BulletManager.h"
#include "game/combat/Character_Controller.h"
#include "game/content/ContentLibrary.h"
#include "game/content/PM.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/templates/CombatTemplates.h"
#include "game/templates/EnemyTemplates.h"
#include "game/templates/GameTemplates.h"
#include "game/templates/UpgradeTemplates_B.h"
#include "game/templates/WorldTemplates.h"
#include "game/upgrades/Dagger.h"
#include "game/upgrades/UpgradeAxe.h"
#include "game/world/Unit.h"

namespace {

// A target that never dies, known to the aim like every enemy.
class BenchEnemy : public Unit {
 public:
  // Aim_Controller is given a raw pointer here and keeps it until OnDestroy takes it out again, so
  // the two calls have to stay paired.
  void Start() override { Aim_Controller::RegisterEnemy(this); }
  void OnDestroy() override { Aim_Controller::UnregisterEnemy(this); }
};

// Member order matters: physics is built from *rt, so rt is declared first, and as members are
// destroyed in reverse, physics goes before the runtime it was built on.
struct Field {
  std::unique_ptr<af::Runtime> rt = std::make_unique<af::Runtime>(17);
  std::unique_ptr<af::PhysicsWorld> physics = std::make_unique<af::PhysicsWorld>(*rt);
  BulletManager* manager = nullptr;
  // Filled in the constructor; Refill draws an index from it without checking for an empty list,
  // so at least one enemy has to be added.
  std::vector<Unit*> enemies;
  // Counted afresh by each Refill rather than kept up to date as daggers land.
  int daggersInFlight = 0;

  Field() {
    // The persistent path points at a temp folder of this benchmark's own before the player record
    // is touched, so the run does not depend on a player's real folder.
    const auto dir = std::filesystem::temp_directory_path() / "anchorfall-bench-upgrades-b";
    std::filesystem::create_directories(dir);
    af::Paths::SetPersistentDataPath(dir.string());
    DataManagement::DataManager<DataManagement::PDM>::Clear();
    af::Scene& scene = rt->CreateScene("Bench", 3);
    scene.CreateGameObject("PM")->AddComponent<PM>()->Data = ContentLibrary::Current().catalog();
    // Templates are registered before anything is instantiated, because the axe ring, the bullets
    // and the daggers are all asked for by name.
    RegisterGameTemplates();
    SetCombatLayers();
    SetEnemyLayers();
    SetUpgradeLayers_B();
    af::GameObject* cam = scene.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = af::Vec3(0.0f, -3.0f, -10.0f);
    cam->AddComponent<af::Camera>()->orthographicSize = 6.9f;
    // 30 columns by 40 rows of rocks that never break.
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 30; ++x) {
        af::GameObject* go = scene.CreateGameObject("Rock");
        go->layer = kRockLayer;
        // Columns run from x -2.9 to 2.9 and rows from y 0 down to -7.8. The 0.2 spacing is less
        // than the 0.22 diameter, so neighbouring rocks overlap by 0.02 and leave no gap along a
        // row or column.
        go->transform().localPosition = af::Vec3(-2.9f + x * 0.2f, -y * 0.2f, 0.0f);
        go->AddComponent<af::SphereCollider>()->radius = 0.11f;
        go->AddComponent<Unit>()->Init(1e9f);
      }
    for (int i = 0; i < 40; ++i) {
      af::GameObject* go = scene.CreateGameObject("Enemy");
      go->layer = kEnemyLayer;
      go->transform().localPosition =
          af::Vec3(af::Random::Range(-2.5f, 2.5f), af::Random::Range(-7.5f, -0.5f), 0.0f);
      go->AddComponent<af::SphereCollider>()->radius = 0.3f;
      auto* e = go->AddComponent<BenchEnemy>();
      e->Init(1e12f);
      enemies.push_back(e);
    }
    manager = scene.CreateGameObject("Bullets")->AddComponent<BulletManager>();
    // The character in the middle of the field, its ring of 8 axes turning through the rock.
    af::GameObject* character = scene.CreateGameObject("Character");
    character->transform().localPosition = af::Vec3(0.0f, -3.0f, 0.0f);
    character->AddComponent<Character_Controller>();
    // The ring is parented to the character's transform, so the character has to exist and be in
    // place first.
    af::GameObject* ring = af::Instantiate("UpgradeAxeAxis", &character->transform());
    ring->GetComponent<UpgradeAxeAxis>()->Init({3, 3});
    // One frame before the first Refill lets the new components start, so the enemies are
    // registered with the aim before a dagger is thrown at one.
    rt->Frame(1.0f / 60.0f);
  }

  // Keeps 300 bullets and 24 daggers in the air.
  void Refill() {
    while (manager->bullets.size() < 300) {
      const af::Vec3 from(af::Random::Range(-2.5f, 2.5f), 0.8f, 0.0f);
      af::GameObject* go = af::Instantiate("BulletPistolBullet", nullptr, from);
      Bullet* b = go->GetComponent<Bullet>();
      b->Init(af::Vec3(af::Random::Range(-0.5f, 0.5f), -1.0f, 0.0f), 1e30f);
      // The loop counts by this list, so each new bullet must be added to it here; without that
      // the size would not grow and the loop would not end.
      manager->bullets.push_back(b);
    }
    // There is no list of daggers, so the live ones are found among the scene's root objects. That
    // works because they are instantiated without a parent; one placed under another object would
    // be missed and replaced.
    daggersInFlight = 0;
    for (af::GameObject* r : rt->activeScene()->rootObjects())
      if (r->GetComponent<Dagger>()) ++daggersInFlight;
    // Tops up the shortfall: with 20 found, four more are thrown and the counter ends at 24.
    for (; daggersInFlight < 24; ++daggersInFlight) {
      af::GameObject* go = af::Instantiate("Dagger", nullptr, af::Vec3(af::Random::Range(-2.5f, 2.5f), 1.0f, 0.0f));
      Dagger* d = go->GetComponent<Dagger>();
      d->damage = 300.0f;
      d->Throw(enemies[static_cast<size_t>(af::Random::Range(0, static_cast<int>(enemies.size())))]);
    }
  }
};

void BM_UpgradeFrame8Axes24Daggers300Bullets1200Rocks(benchmark::State& state) {
  Field f;
  // Sixty frames of 1/60 s make one simulated second, run before the timed loop so that they enter
  // neither the benchmark's time nor the samples below.
  for (int i = 0; i < 60; ++i) {  // the ring unfolds, the streams settle
    f.Refill();
    f.rt->Frame(1.0f / 60.0f);
  }
  std::vector<double> ms;
  for (auto _ : state) {
    // Spawning is kept out of the measurement twice: the benchmark's timer is paused, and the
    // separate clock starts only after the refill. That second clock is needed because percentiles
    // take a time for each single frame.
    state.PauseTiming();
    f.Refill();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    f.rt->Frame(1.0f / 60.0f);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  if (!ms.empty()) {
    state.counters["p50_ms"] = ms[ms.size() / 2];
    // With 300 sorted samples the index is 300 * 99 / 100 = 297, the third largest time; p50 takes
    // index 150.
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["max_ms"] = ms.back();
  }
  // The bullet count is read after the last frame, so it can be below 300, while the dagger count
  // is the one left by the last Refill, before that frame ran.
  state.counters["bullets"] = static_cast<double>(f.manager->bullets.size());
  state.counters["daggers"] = static_cast<double>(f.daggersInFlight);
}
// The fixed iteration count gives every run the same number of samples behind its percentiles.
BENCHMARK(BM_UpgradeFrame8Axes24Daggers300Bullets1200Rocks)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300);

}  // namespace
