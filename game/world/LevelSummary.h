#pragma once
// What the level looks like now, for headless reports and tests: counts of unbroken rocks,
// every seam with its plank's hit points, and the shaft's borders.
#include <vector>

struct PlankSummary {
  float y = 0.0f;
  bool present = false;  // false: destroyed (now or in an earlier visit)
  float hp = 0.0f;       // fraction of the maximum, 0 when not present
};

struct LevelSummary {
  int rocks = 0;                     // unbroken rocks, gold rocks included
  int goldRocks = 0;                 // unbroken gold rocks
  std::vector<PlankSummary> planks;  // one per seam, top to bottom
  float borderTop = 0.0f;            // LevelController::border_y_max
  float borderBottom = 0.0f;         // LevelController::border_y_min
};

// The scene's LevelController, summarised; all zero without one.
LevelSummary SummarizeLevel();
