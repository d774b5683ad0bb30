/*
 * Takes a read-only snapshot of the current level: its borders, the living rocks and the state of
 * each seam; without a level it returns the defaults.
 */
#include "game/world/LevelSummary.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/world/LevelController.h"
#include "game/world/Plank.h"
#include "game/world/RockGold.h"

LevelSummary SummarizeLevel() {
  LevelSummary out;
  const LevelController* level = LevelController::Instance();
  if (!level) return out;
  out.borderTop = level->border_y_max;
  out.borderBottom = level->border_y_min;
  for (const auto& r : level->rocks) {
    const Rock* rock = r.get();
    if (!rock || rock->isDead()) continue;
    ++out.rocks;
    if (dynamic_cast<const RockGold*>(rock)) ++out.goldRocks;
  }
  // Walks the seams, not the planks, so a broken plank still gets an entry.
  for (const af::Vec3& seam : level->plankPositions) {
    PlankSummary p;
    p.y = seam.y;
    for (const auto& ref : level->plankList) {
      const Plank* plank = ref.get();
      if (!plank || plank->isDead()) continue;
      // Planks are matched to seams by height, with a small tolerance for float rounding.
      if (std::fabs(plank->transform().position().y - seam.y) > 1e-3f) continue;
      p.present = true;
      p.hp = plank->GetMaxHP() > 0.0f ? plank->currentHP() / plank->GetMaxHP() : 0.0f;
    }
    out.planks.push_back(p);
  }
  return out;
}
