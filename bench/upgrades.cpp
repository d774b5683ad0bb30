// One battle frame (update, physics, routines) with every upgrade weapon at work at once: saws
// bouncing through the shaft, drills grinding, grenades in flight, stuck dynamite, a ring of 8
// axes turning through the rock and 24 daggers flying at 40 enemies, plus 300 bullets and 1,200
// rocks (aim: p99 under 1 ms); and the same without the bullets. Each kind is added by its own
// small function.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/FrameTimes.h"
#include "bench/Reached.h"
#include "engine/content/Fields.h"
#include "engine/core/Core.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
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
#include "game/templates/UpgradeTemplates.h"
#include "game/templates/WorldTemplates.h"
#include "game/upgrades/Dagger.h"
#include "game/upgrades/Drill.h"
#include "game/upgrades/Dynamite.h"
#include "game/upgrades/Grenade.h"
#include "game/upgrades/Saw.h"
#include "game/upgrades/UpgradeAxe.h"
#include "game/upgrades/UpgradeTally.h"
#include "game/world/Rock.h"

namespace {

// A rock that takes every hit and never breaks, so the field stays full.
class BenchRock : public Rock {
 public:
  void Death() override {}
};

// A target that never dies, known to the aim like every enemy.
class BenchEnemy : public Unit {
 public:
  void Start() override { Aim_Controller::RegisterEnemy(this); }
  void OnDestroy() override { Aim_Controller::UnregisterEnemy(this); }
};

struct Field {
  std::unique_ptr<af::Runtime> rt = std::make_unique<af::Runtime>(11);
  std::unique_ptr<af::PhysicsWorld> physics = std::make_unique<af::PhysicsWorld>(*rt);
  af::Scene* scene = nullptr;
  BulletManager* manager = nullptr;
  std::vector<af::Ref<Grenade>> grenades;
  int grenadesInFlight = 0;
  int bulletsInFlight = 300;
  std::vector<Unit*> enemies;
  int daggersInFlight = 0, daggersKept = 0;

  Field() {
    // The daggers read the level's bonuses from a player record of their own.
    const auto dir = std::filesystem::temp_directory_path() / "anchorfall-bench-upgrades";
    std::filesystem::create_directories(dir);
    af::Paths::SetPersistentDataPath(dir.string());
    DataManagement::DataManager<DataManagement::PDM>::Clear();
    scene = &rt->CreateScene("Bench", 3);
    scene->CreateGameObject("PM")->AddComponent<PM>()->Data = ContentLibrary::Current().catalog();
    scene->CreateGameObject("UpgradeTally")->AddComponent<UpgradeTally>();
    RegisterGameTemplates();
    SetCombatLayers();
    SetEnemyLayers();
    SetAxeKnifeAndPigLayers();
    // Daggers only go for enemies in view.
    af::GameObject* cam = scene->CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = af::Vec3(0.0f, -3.0f, -10.0f);
    cam->AddComponent<af::Camera>()->orthographicSize = 6.9f;
    AddRocks();
    AddWalls();
    manager = scene->CreateGameObject("Bullets")->AddComponent<BulletManager>();
    rt->Frame(1.0f / 60.0f);
  }

  // 30 columns by 40 rows of rocks that never break.
  void AddRocks() {
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 30; ++x) {
        af::GameObject* go = scene->CreateGameObject("Rock");
        go->layer = kRockLayer;
        go->transform().localPosition = af::Vec3(-2.9f + x * 0.2f, -y * 0.2f, 0.0f);
        go->AddComponent<af::SphereCollider>()->radius = 0.11f;
        auto* rock = go->AddComponent<BenchRock>();
        rock->MaxHP = 1e9f;
        rock->Init();
      }
  }

  void AddWalls() {
    auto wall = [&](af::Vec3 at, af::Vec3 size) {
      af::GameObject* go = scene->CreateGameObject("Wall");
      go->tag = "Wall";
      go->transform().localPosition = at;
      go->AddComponent<af::BoxCollider>()->size = size;
    };
    wall({-3.3f, -4.0f, 0.0f}, {0.6f, 40.0f, 1.0f});
    wall({3.3f, -4.0f, 0.0f}, {0.6f, 40.0f, 1.0f});
    wall({0.0f, -9.0f, 0.0f}, {8.0f, 0.6f, 1.0f});
    wall({0.0f, 3.0f, 0.0f}, {8.0f, 0.6f, 1.0f});  // the view's top
  }

  // Saws launched over the field, half left, half right.
  void AddSaws(int count) {
    for (int i = 0; i < count; ++i) {
      const af::Vec3 at(af::Random::Range(-2.5f, 2.5f), 1.5f, 0.0f);
      af::Instantiate("Saw", nullptr, at)->GetComponent<Saw>()->Init(i % 4, i % 2 == 0, false);
    }
  }

  // Drills dropped onto the field, grinding rocks that outlive them.
  void AddDrills(int count) {
    for (int i = 0; i < count; ++i) {
      const af::Vec3 at(-2.0f + 4.0f * static_cast<float>(i) / std::max(1, count - 1), 1.0f, 0.0f);
      af::Instantiate("Drill", nullptr, at)->GetComponent<Drill>()->Init(i % 4, 0.0f, 0.0f, false);
    }
  }

  // Sticks thrown down onto the field, stuck there, waiting for a hit.
  void AddStuckDynamite(int count) {
    for (int i = 0; i < count; ++i) {
      const af::Vec3 at(af::Random::Range(-2.5f, 2.5f), 1.0f, 0.0f);
      af::Instantiate("Dynamite", nullptr, at)->GetComponent<Dynamite>()->Throw({0, -1, 0}, 1);
    }
  }

  // Enemies among the rocks that outlive every hit.
  void AddEnemies(int count) {
    for (int i = 0; i < count; ++i) {
      af::GameObject* go = scene->CreateGameObject("Enemy");
      go->layer = kEnemyLayer;
      go->transform().localPosition =
          af::Vec3(af::Random::Range(-2.5f, 2.5f), af::Random::Range(-7.5f, -0.5f), 0.0f);
      go->AddComponent<af::SphereCollider>()->radius = 0.3f;
      auto* e = go->AddComponent<BenchEnemy>();
      e->Init(3e38f);  // more than every bullet of the run together: they stay to be hit
      enemies.push_back(e);
    }
  }

  // The character in the middle of the field, its ring of 8 axes turning through the rock.
  void AddAxeRing() {
    af::GameObject* character = scene->CreateGameObject("Character");
    character->transform().localPosition = af::Vec3(0.0f, -3.0f, 0.0f);
    character->AddComponent<Character_Controller>();
    af::GameObject* ring = af::Instantiate("UpgradeAxeAxis", &character->transform());
    ring->GetComponent<UpgradeAxeAxis>()->Init({3, 3});
  }

  // Keeps `count` daggers in the air, each at one of the enemies.
  void KeepDaggers(int count) { daggersKept = count; }
  void RefillDaggers() {
    if (enemies.empty()) return;
    daggersInFlight = 0;
    for (af::GameObject* r : rt->activeScene()->rootObjects())
      if (r->GetComponent<Dagger>()) ++daggersInFlight;
    for (; daggersInFlight < daggersKept; ++daggersInFlight) {
      const af::Vec3 at(af::Random::Range(-2.5f, 2.5f), 1.0f, 0.0f);
      Dagger* d = af::Instantiate("Dagger", nullptr, at)->GetComponent<Dagger>();
      d->damage = 300.0f;
      d->Throw(
          enemies[static_cast<size_t>(af::Random::Range(0, static_cast<int>(enemies.size())))]);
    }
  }

  // Keeps `count` grenades in the air, thrown from the top: each blasts 0.9 s after its throw.
  void KeepGrenades(int count) {
    grenadesInFlight = count;
    RefillGrenades();
  }
  void RefillGrenades() {
    grenades.erase(std::remove_if(grenades.begin(), grenades.end(),
                                  [](const af::Ref<Grenade>& g) { return !g; }),
                   grenades.end());
    while (static_cast<int>(grenades.size()) < grenadesInFlight) {
      const af::Vec3 at(af::Random::Range(-2.5f, 2.5f), 2.0f, 0.0f);
      auto* g = af::Instantiate("Grenade", nullptr, at)->GetComponent<Grenade>();
      g->Throw(af::Vec3(af::Random::Range(-2.0f, 2.0f), -2.0f, 0.0f), 1, false);
      grenades.emplace_back(g);
    }
  }

  // Keeps the bullets in the air, each fired from the top in a fan.
  void RefillBullets() {
    while (static_cast<int>(manager->bullets.size()) < bulletsInFlight) {
      const af::Vec3 from(af::Random::Range(-2.5f, 2.5f), 0.8f, 0.0f);
      af::GameObject* go = af::Instantiate("BulletPistolBullet", nullptr, from);
      Bullet* b = go->GetComponent<Bullet>();
      b->Init(af::Vec3(af::Random::Range(-0.5f, 0.5f), -1.0f, 0.0f), 1e30f);
      manager->bullets.push_back(b);
    }
  }

  void Refill() {
    RefillBullets();
    RefillGrenades();
    RefillDaggers();
  }
};

void RunFrames(benchmark::State& state, Field& f) {
  bench::TimeFrames(state, *f.rt, 60, [&] { f.Refill(); });
  state.counters["bullets"] = static_cast<double>(f.manager->bullets.size());
  state.counters["daggers"] = static_cast<double>(f.daggersInFlight);
  const UpgradeTally* t = UpgradeTally::Instance();
  auto hitsOf = [&](ItemID kind) {
    const auto it = t ? t->hits.find(kind) : std::map<ItemID, int>::const_iterator{};
    return t && it != t->hits.end() ? it->second : 0;
  };
  std::string idle;
  for (ItemID kind : {ItemID::saw, ItemID::drill, ItemID::granade, ItemID::axe, ItemID::dagger})
    if (hitsOf(kind) == 0) idle += std::string(" ") + af::content::EnumName(kind);
  if (t) {
    int hits = 0;
    for (const auto& [kind, n] : t->hits) hits += n;
    state.counters["upgrade_hits"] = hits;
  }
  bench::Reached(state, idle.empty() && f.daggersInFlight == f.daggersKept,
                 "upgrades that hit nothing:" + idle);
}

void AddUpgrades(Field& f) {
  f.AddEnemies(40);
  f.AddSaws(4);
  f.AddDrills(4);
  f.AddStuckDynamite(4);
  f.KeepGrenades(6);
  f.AddAxeRing();
  f.KeepDaggers(24);
}

void BM_EveryUpgrade40Enemies300Bullets1200Rocks(benchmark::State& state) {
  Field f;
  AddUpgrades(f);
  RunFrames(state, f);
}
BENCHMARK(BM_EveryUpgrade40Enemies300Bullets1200Rocks)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300);

// The same upgrades without bullets: what they cost on their own.
void BM_EveryUpgrade40EnemiesNoBullets1200Rocks(benchmark::State& state) {
  Field f;
  f.bulletsInFlight = 0;
  AddUpgrades(f);
  RunFrames(state, f);
}
BENCHMARK(BM_EveryUpgrade40EnemiesNoBullets1200Rocks)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300);

}  // namespace
