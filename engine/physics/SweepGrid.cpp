#include "engine/physics/detail/SweepGrid.h"

#include <cmath>

namespace af::detail {

namespace {
constexpr float kCell = 0.5f;
constexpr int64_t kMaxCells = 64;  // per fixture or query; beyond it the grid does not help

int64_t CellOf(float v) {
  return static_cast<int64_t>(std::floor(v / kCell));
}
uint64_t Key(int64_t x, int64_t y) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}
bool Binnable(const b2AABB& box) {
  return std::isfinite(box.lowerBound.x) && std::isfinite(box.lowerBound.y) &&
         std::isfinite(box.upperBound.x) && std::isfinite(box.upperBound.y) &&
         (CellOf(box.upperBound.x) - CellOf(box.lowerBound.x) + 1) *
                 (CellOf(box.upperBound.y) - CellOf(box.lowerBound.y) + 1) <=
             kMaxCells;
}
}  // namespace

void SweepGrid::Bins::Clear() {
  entries.clear();
  for (auto& [key, list] : cells) list.clear();  // the lists keep their memory for next time
  big.clear();
}

void SweepGrid::Bins::Add(b2Fixture* f) {
  // The box the solver's broad phase keeps for it (all its children).
  b2AABB box = f->GetAABB(0);
  for (int i = 1; i < f->GetShape()->GetChildCount(); ++i) box.Combine(f->GetAABB(i));
  const auto index = static_cast<uint32_t>(entries.size());
  entries.push_back({f, box, 0});
  if (!Binnable(box)) {
    big.push_back(index);
    return;
  }
  for (int64_t x = CellOf(box.lowerBound.x); x <= CellOf(box.upperBound.x); ++x)
    for (int64_t y = CellOf(box.lowerBound.y); y <= CellOf(box.upperBound.y); ++y)
      cells[Key(x, y)].push_back(index);
}

void SweepGrid::Bins::Collect(const b2AABB& box, uint32_t query, std::vector<b2Fixture*>& out) {
  const auto meet = [&](uint32_t i) {
    Entry& e = entries[i];
    if (e.seen == query) return;
    e.seen = query;
    if (b2TestOverlap(e.box, box)) out.push_back(e.fixture);
  };
  if (!Binnable(box)) {
    for (uint32_t i = 0; i < entries.size(); ++i) meet(i);
    return;
  }
  for (int64_t x = CellOf(box.lowerBound.x); x <= CellOf(box.upperBound.x); ++x)
    for (int64_t y = CellOf(box.lowerBound.y); y <= CellOf(box.upperBound.y); ++y)
      if (auto it = cells.find(Key(x, y)); it != cells.end())
        for (uint32_t i : it->second) meet(i);
  for (uint32_t i : big) meet(i);
}

void SweepGrid::Refresh(b2World& world) {
  const bool still = still_.dirty;
  if (still) still_.Clear();
  moving_.Clear();
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
    if (!b->IsEnabled()) continue;
    const bool isStill = b->GetType() == b2_staticBody;
    if (isStill && !still) continue;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
      (isStill ? still_ : moving_).Add(f);
  }
  still_.dirty = false;
}

void SweepGrid::Query(const b2AABB& box, std::vector<b2Fixture*>& out) {
  out.clear();
  if (++query_ == 0) {
    // Wrapped: forget every mark so none matches a new query by chance.
    for (Entry& e : still_.entries) e.seen = 0;
    for (Entry& e : moving_.entries) e.seen = 0;
    query_ = 1;
  }
  still_.Collect(box, query_, out);
  moving_.Collect(box, query_, out);
}

}  // namespace af::detail
