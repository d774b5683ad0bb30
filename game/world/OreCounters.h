#pragma once
// Where broken ore is counted beyond the coin counter: the experience bar and the coin pigs sit
// above the world, so the ore's builder hands it these. Each asks the scene at call time; an
// unset one does nothing.
#include <functional>

namespace af {
class Transform;
}

struct OreCounters {
  std::function<af::Transform*()> expPoint;  // where experience ore flies; null without a bar
  std::function<void(float)> addExpAir;      // experience broken loose, still flying
  std::function<void(float)> addExp;         // experience arrived at the bar
  std::function<void(int)> coinsToPigs;      // the coin pigs take their share of broken gold
};
