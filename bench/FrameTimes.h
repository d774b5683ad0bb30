#pragma once
// Times one runtime frame per benchmark iteration, with the scene's top-up between frames left
// out of the timing, and reports the frames' p50, p99 and largest time in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Runtime.h"

namespace bench {

// `settle` untimed frames first; `refill` runs before every frame.
template <class Refill>
void TimeFrames(benchmark::State& state, af::Runtime& rt, int settle, Refill refill) {
  for (int i = 0; i < settle; ++i) {
    refill();
    rt.Frame(1.0f / 60.0f);
  }
  std::vector<double> ms;
  for (auto _ : state) {
    state.PauseTiming();
    refill();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    rt.Frame(1.0f / 60.0f);
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  if (ms.empty()) return;
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["max_ms"] = ms.back();
}

}  // namespace bench
