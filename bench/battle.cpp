// One battle frame (update, physics, routines) with 300 bullets in flight through a field of
// 1,200 rocks, alone and with 40 enemies among the rocks (aim: p99 under 1 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/FrameTimes.h"
#include "bench/Reached.h"
#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/Bullet.h"
#include "game/combat/BulletManager.h"
#include "game/combat/Character_Controller.h"
#include "game/enemies/EnemyBoar.h"
#include "game/enemies/EnemySnail.h"
#include "game/templates/CombatTemplates.h"
#include "game/templates/EnemyTemplates.h"
#include "game/templates/WorldTemplates.h"
#include "game/world/Unit.h"

namespace {

constexpr float kEnemyHP = 3e38f;

struct Field {
  std::unique_ptr<af::Runtime> rt = std::make_unique<af::Runtime>(11);
  std::unique_ptr<af::PhysicsWorld> physics = std::make_unique<af::PhysicsWorld>(*rt);
  BulletManager* manager = nullptr;

  Field() {
    af::Scene& scene = rt->CreateScene("Bench", 3);
    RegisterCombatTemplates();
    SetCombatLayers();
    // 30 columns by 40 rows of rocks that never break: every bullet meets rock after rock.
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 30; ++x) {
        af::GameObject* go = scene.CreateGameObject("Rock");
        go->layer = kRockLayer;
        go->transform().localPosition = af::Vec3(-2.9f + x * 0.2f, -y * 0.2f, 0.0f);
        go->AddComponent<af::SphereCollider>()->radius = 0.11f;
        go->AddComponent<Unit>()->Init(1e9f);
      }
    for (float side : {-3.3f, 3.3f}) {
      af::GameObject* wall = scene.CreateGameObject("Wall");
      wall->tag = "Wall";
      wall->transform().localPosition = af::Vec3(side, -4.0f, 0.0f);
      wall->AddComponent<af::BoxCollider>()->size = af::Vec3(0.6f, 40.0f, 1.0f);
    }
    af::GameObject* floor = scene.CreateGameObject("Wall");
    floor->tag = "Wall";
    floor->transform().localPosition = af::Vec3(0.0f, -9.0f, 0.0f);
    floor->AddComponent<af::BoxCollider>()->size = af::Vec3(8.0f, 0.6f, 1.0f);
    manager = scene.CreateGameObject("Bullets")->AddComponent<BulletManager>();
    rt->Frame(1.0f / 60.0f);
  }

  // Snails and boars, half each, standing among the rocks. Unlike the rocks they stop the
  // bullets that hit them: a bullet's pool (1e30) would kill anything it could pierce, and a
  // killed enemy leaves the field, so they hold more than every bullet of the run together.
  void AddEnemies(int count) {
    RegisterEnemyTemplates();
    SetEnemyLayers();
    // Their target, above the field.
    af::GameObject* character = rt->activeScene()->CreateGameObject("Character");
    character->transform().localPosition = af::Vec3(0.0f, 2.0f, 0.0f);
    character->AddComponent<Character_Controller>();
    for (int i = 0; i < count; ++i) {
      const af::Vec3 at(af::Random::Range(-2.5f, 2.5f), af::Random::Range(-7.5f, -0.5f), 0.0f);
      af::GameObject* go = af::Instantiate(i % 2 ? "EnemyBoar" : "EnemySnail", nullptr, at);
      if (auto* snail = go->GetComponent<EnemySnail>())
        snail->Init(false, at.x, nullptr, kEnemyHP, 0.0f, 0);
      if (auto* boar = go->GetComponent<EnemyBoar>()) boar->Init(false, at.x, nullptr, kEnemyHP, 0);
    }
    rt->Frame(1.0f / 60.0f);
  }

  // Keeps 300 bullets in the air, each fired from the top in a fan.
  void Refill() {
    while (manager->bullets.size() < 300) {
      const af::Vec3 from(af::Random::Range(-2.5f, 2.5f), 0.8f, 0.0f);
      af::GameObject* go = af::Instantiate("BulletPistolBullet", nullptr, from);
      Bullet* b = go->GetComponent<Bullet>();
      b->Init(af::Vec3(af::Random::Range(-0.5f, 0.5f), -1.0f, 0.0f), 1e30f);
      manager->bullets.push_back(b);
    }
  }
};

void RunFrames(benchmark::State& state, Field& f, int enemies) {
  bench::TimeFrames(state, *f.rt, 30, [&] { f.Refill(); });
  state.counters["bullets"] = static_cast<double>(f.manager->bullets.size());
  // Still the field it names when the timing ends: the rocks, and every enemy alive.
  int rocks = 0, standing = 0;
  for (af::GameObject* r : f.rt->activeScene()->rootObjects()) {
    if (r->name == "Rock") ++rocks;
    const Unit* e = r->GetComponent<EnemySnail>();
    if (!e) e = r->GetComponent<EnemyBoar>();
    if (e && !e->isDead()) ++standing;
  }
  bench::Reached(state, rocks == 1200 && standing == enemies,
                 std::to_string(rocks) + " rocks and " + std::to_string(standing) +
                     " enemies alive at the end");
}

void BM_BattleFrame300Bullets1200Rocks(benchmark::State& state) {
  Field f;
  RunFrames(state, f, 0);
}
BENCHMARK(BM_BattleFrame300Bullets1200Rocks)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_BattleFrame40Enemies300Bullets1200Rocks(benchmark::State& state) {
  Field f;
  f.AddEnemies(40);
  RunFrames(state, f, 40);
}
BENCHMARK(BM_BattleFrame40Enemies300Bullets1200Rocks)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300);

}  // namespace
