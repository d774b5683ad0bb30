#include "engine/physics/detail/SweepGrid.h"

#include <cmath>
#include <vector>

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
template <class F>
void ForCells(const b2AABB& box, F&& f) {
  for (int64_t x = CellOf(box.lowerBound.x); x <= CellOf(box.upperBound.x); ++x)
    for (int64_t y = CellOf(box.lowerBound.y); y <= CellOf(box.upperBound.y); ++y) f(Key(x, y));
}
}  // namespace

void SweepGrid::Bins::Clear() {
  entries.clear();
  for (auto& [key, list] : cells) list.clear();  // the lists keep their memory for next time
  big.clear();
  free.clear();
  emptyCells = cells.size();
}

uint32_t SweepGrid::Bins::Add(b2Fixture* f) {
  // The box the solver's broad phase keeps for it (all its children).
  b2AABB box = f->GetAABB(0);
  for (int i = 1; i < f->GetShape()->GetChildCount(); ++i) box.Combine(f->GetAABB(i));
  uint32_t index;
  if (free.empty()) {
    index = static_cast<uint32_t>(entries.size());
    entries.push_back({f, box, 0});
  } else {
    index = free.back();
    free.pop_back();
    entries[index] = {f, box, 0};
  }
  if (!Binnable(box)) {
    big.push_back(index);
    return index;
  }
  ForCells(box, [&](uint64_t key) {
    auto [it, made] = cells.try_emplace(key);
    if (!made && it->second.empty()) --emptyCells;
    it->second.push_back(index);
  });
  return index;
}

void SweepGrid::Bins::Remove(uint32_t index) {
  Entry& e = entries[index];
  // Erased in place, so what stays keeps its order.
  if (!Binnable(e.box)) {
    std::erase(big, index);
  } else {
    ForCells(e.box, [&](uint64_t key) {
      auto it = cells.find(key);
      if (it == cells.end()) return;
      std::erase(it->second, index);
      emptyCells += it->second.empty() ? 1 : 0;
    });
  }
  e.fixture = nullptr;
  free.push_back(index);
  // A collider that moves keeps its cells' lists for its next place; the cells the shaft has
  // left behind are dropped once they are most of the map.
  if (emptyCells > 256 && emptyCells * 2 > cells.size()) {
    std::erase_if(cells, [](const auto& kv) { return kv.second.empty(); });
    emptyCells = 0;
  }
}

void SweepGrid::Bins::Collect(const b2AABB& box, uint32_t query, std::vector<b2Fixture*>& out) {
  const auto meet = [&](uint32_t i) {
    Entry& e = entries[i];
    if (e.seen == query || !e.fixture) return;
    e.seen = query;
    if (b2TestOverlap(e.box, box)) out.push_back(e.fixture);
  };
  if (!Binnable(box)) {
    for (uint32_t i = 0; i < entries.size(); ++i) meet(i);
    return;
  }
  ForCells(box, [&](uint64_t key) {
    if (auto it = cells.find(key); it != cells.end())
      for (uint32_t i : it->second) meet(i);
  });
  for (uint32_t i : big) meet(i);
}

void SweepGrid::AddStill(b2Fixture* f) {
  if (stillIndex_.contains(f)) RemoveStill(f);
  stillIndex_[f] = still_.Add(f);
  ++stillBinned_;
}

void SweepGrid::RemoveStill(b2Fixture* f) {
  auto it = stillIndex_.find(f);
  if (it == stillIndex_.end()) return;
  still_.Remove(it->second);
  stillIndex_.erase(it);
}

void SweepGrid::Refresh(b2World& world) {
  moving_.Clear();
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
    if (!b->IsEnabled() || b->GetType() == b2_staticBody) continue;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) moving_.Add(f);
  }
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
