#pragma once
// Where swept movers look for what they pass through: the world's fixture boxes binned in a
// uniform grid. A bullet's path covers one to four cells, where the solver's tree would be
// walked from the root for each of thousands of sweeps a step. Fixtures that stand still are
// binned again only when one of them changed; moving ones every step.
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace af::detail {

class SweepGrid {
 public:
  // Something static was made, removed or moved: bin the still fixtures again.
  void MarkStillChanged() { still_.dirty = true; }
  // Bins the world's fixtures for this step's sweeps.
  void Refresh(b2World& world);
  // Every fixture whose box overlaps `box`, each once (in the order they were binned, cell by
  // cell: the same for the same world).
  void Query(const b2AABB& box, std::vector<b2Fixture*>& out);

 private:
  struct Entry {
    b2Fixture* fixture;
    b2AABB box;
    uint32_t seen;  // the last query that met it
  };
  struct Bins {
    std::vector<Entry> entries;
    std::unordered_map<uint64_t, std::vector<uint32_t>> cells;  // entry indices
    std::vector<uint32_t> big;  // too large to bin (a long wall): met by every query
    bool dirty = true;
    void Clear();
    void Add(b2Fixture* f);
    void Collect(const b2AABB& box, uint32_t query, std::vector<b2Fixture*>& out);
  };
  Bins still_, moving_;
  uint32_t query_ = 0;
};

}  // namespace af::detail
