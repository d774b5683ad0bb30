#pragma once
// A benchmark measures the scene it names or reports nothing: a setup that fell short of it
// (a level that never opened, items that never landed, bullets that were never fired) fails
// the run loudly instead of timing something else.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

// Whether `ok`; if not, the benchmark errors with `what`, and the program exits with 1 when
// the runs are over.
inline bool Reached(benchmark::State& state, bool ok, const std::string& what) {
  if (ok) return true;
  static const bool registered = [] {
    std::atexit([] {
      std::fprintf(stderr, "a benchmark did not reach the scene it measures\n");
      std::_Exit(1);
    });
    return true;
  }();
  (void)registered;
  state.SkipWithError(("did not reach the scene it measures: " + what).c_str());
  return false;
}

}  // namespace bench
