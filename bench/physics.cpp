// One physics step of a battle: 1,200 static rock boxes, 300 fast small bullets on swept
// movers and 40 kinematic enemies moved by code.
// Argument 0: the bullets fly in the cleared shaft above the rock face and hit it (they start
// again from the top when they reach it, as fresh shots would). Argument 1: the worst case,
// every bullet flies through solid rock all the time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SweptMover.h"

namespace {

struct Battle {
  af::Runtime rt{7};
  af::Scene& scene = rt.CreateScene("Battle", 3);
  std::unique_ptr<af::PhysicsWorld> world = std::make_unique<af::PhysicsWorld>(rt);
  std::vector<af::GameObject*> bullets, enemies;

  bool inRock;
  float top;  // of the rock face

  explicit Battle(bool bulletsInRock) : inRock(bulletsInRock), top(bulletsInRock ? 0.0f : -10.0f) {
    rt.BeginConstruction();
    af::GameObject* rocks = scene.CreateGameObject("Rocks");
    // A shaft 6 wide: 12 columns of 0.5 by 100 rows.
    for (int row = 0; row < 100; ++row)
      for (int col = 0; col < 12; ++col) {
        af::GameObject* r = scene.CreateGameObject("Rock", rocks);
        r->tag = "Rock";
        r->layer = 8;
        r->transform().localPosition = af::Vec3(-2.75f + 0.5f * col, top - 0.5f * row, 0);
        r->AddComponent<af::BoxCollider>()->size = af::Vec3(0.48f, 0.48f, 1);
      }
    af::Rng& rng = rt.random();
    for (int i = 0; i < 300; ++i) {
      af::GameObject* b = scene.CreateGameObject("Bullet");
      b->layer = 9;
      b->transform().localPosition = Spawn(rng);
      auto* s = b->AddComponent<af::SphereCollider>();
      s->radius = 0.06f;
      s->isTrigger = true;
      const float a = inRock ? rng.Range(0.0f, 6.2831f) : rng.Range(3.3f, 6.1f);  // downwards
      b->AddComponent<af::SweptMover>()->velocity = af::Vec3(std::cos(a), std::sin(a), 0) * 30.0f;
      bullets.push_back(b);
    }
    for (int i = 0; i < 40; ++i) {
      af::GameObject* e = scene.CreateGameObject("Enemy");
      e->layer = 10;
      e->transform().localPosition =
          af::Vec3(rng.Range(-2.5f, 2.5f), top - rng.Range(0.0f, 45.0f), 0);
      e->AddComponent<af::BoxCollider>()->size = af::Vec3(0.4f, 0.3f, 1);
      auto* rb = e->AddComponent<af::Rigidbody>();
      rb->SetKinematic(true);
      enemies.push_back(e);
    }
    rt.EndConstruction();
    rt.Frame(0.02f);
  }

  af::Vec3 Spawn(af::Rng& rng) const {
    return inRock ? af::Vec3(rng.Range(-2.8f, 2.8f), rng.Range(-45.0f, 0.0f), 0)
                  : af::Vec3(rng.Range(-2.8f, 2.8f), rng.Range(-9.5f, 0.0f), 0);
  }

  // Bullets start again when they leave their region, enemies pace: every step has work.
  void Move(int n) {
    for (af::GameObject* b : bullets) {
      af::Vec3& p = b->transform().localPosition;
      const float bottom = inRock ? -50.0f : top - 0.3f;
      if (p.x < -3 || p.x > 3 || p.y > 0 || p.y < bottom) p = Spawn(rt.random());
    }
    for (size_t i = 0; i < enemies.size(); ++i)
      enemies[i]->transform().localPosition.x = 2.5f * std::sin(0.05f * (n + 7 * i));
  }
};

// The physics system alone: the step and the contact delivery.
void BM_PhysicsStep(benchmark::State& state) {
  Battle battle(state.range(0) != 0);
  int n = 0;
  for (auto _ : state) {
    battle.Move(n++);
    battle.world->FixedStep(0.02f);
    battle.world->AfterFixedStep();
  }
  state.counters["bodies"] = battle.world->bodyCount();
  state.counters["contacts"] = battle.world->contactCount();
}
BENCHMARK(BM_PhysicsStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A whole headless frame of the same scene (one fixed step), for the runtime's share.
void BM_PhysicsFrame(benchmark::State& state) {
  Battle battle(state.range(0) != 0);
  int n = 0;
  for (auto _ : state) {
    battle.Move(n++);
    battle.rt.Frame(0.02f);
  }
}
BENCHMARK(BM_PhysicsFrame)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
