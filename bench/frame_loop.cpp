// One runtime frame with 10,000 updating components and 10,000 live routines.
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"

namespace {

// Times Runtime::Frame on one scene filled with the component and routine counts given as the two
// benchmark arguments. Spinner advances an angle in Update, while Pulse and Ticker loop for ever,
// adding to a float and suspending between additions. The routines are started on a Spinner of an
// extra host object, so even the case of zero components updates one.
struct Spinner : af::Component {
  float angle = 0.0f;
  void Update() override { angle += af::Time::deltaTime() * 90.0f; }
};

af::Routine Pulse(float* value) {
  for (;;) {
    *value += 1.0f;
    co_await af::WaitSeconds(0.25f);
  }
}

af::Routine Ticker(float* value) {
  for (;;) {
    *value += 1.0f;
    co_await af::NextFrame();
  }
}

void BM_Frame(benchmark::State& state) {
  const int components = static_cast<int>(state.range(0));
  const int routines = static_cast<int>(state.range(1));
  af::Runtime rt(1);
  af::Scene& scene = rt.CreateScene("Bench", 0);
  std::vector<Spinner*> spinners;
  for (int i = 0; i < components; ++i) {
    af::GameObject* go = scene.CreateGameObject("s");
    spinners.push_back(go->AddComponent<Spinner>());
  }
  // Sized once and never resized, because the routines keep pointers to its elements. With zero
  // routines it still holds one.
  std::vector<float> sink(routines > 0 ? routines : 1);
  af::GameObject* host = scene.CreateGameObject("host");
  auto* owner = host->AddComponent<Spinner>();
  // Half wait a frame at a time, half wait for a quarter second: both kinds are checked.
  for (int i = 0; i < routines; ++i)
    owner->StartRoutine(i % 2 ? Ticker(&sink[i]) : Pulse(&sink[i]));
  // One untimed frame keeps first-frame work out of the measurement.
  rt.Frame(1.0f / 60);
  for (auto _ : state) {
    rt.Frame(1.0f / 60);
  }
  benchmark::DoNotOptimize(sink.data());
  state.counters["routines"] = static_cast<double>(rt.routines().size());
}

BENCHMARK(BM_Frame)
    ->Args({10000, 10000})
    ->Args({10000, 0})
    ->Args({0, 10000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
