#pragma once
// Where swept movers look for what they pass through: the world's fixture boxes binned in a
// uniform grid. A bullet's path covers one to four cells, where the solver's tree would be
// walked from the root for each of thousands of sweeps a step. Fixtures that stand still are
// binned one by one as they are made, moved or removed (rocks come and go all battle long);
// moving ones again every step.
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace af::detail {

class SweepGrid {
 public:
  // A fixture of a static body was made (or its body moved: remove, then add again).
  void AddStill(b2Fixture* f);
  // A fixture of a static body is about to go; one never added is ignored.
  void RemoveStill(b2Fixture* f);
  // Bins the moving fixtures for this step's sweeps.
  void Refresh(b2World& world);
  // Every fixture whose box overlaps `box`, each once (in the order they were binned, cell by
  // cell: the same for the same world).
  void Query(const b2AABB& box, std::vector<b2Fixture*>& out);

  // Still fixtures binned so far, for tests: one per fixture made or moved.
  uint64_t stillBinned() const { return stillBinned_; }

 private:
  struct Entry {
    b2Fixture* fixture;  // null: a free slot
    b2AABB box;
    uint32_t seen;  // the last query that met it
  };
  struct Bins {
    std::vector<Entry> entries;
    std::unordered_map<uint64_t, std::vector<uint32_t>> cells;  // entry indices
    std::vector<uint32_t> big;   // too large to bin (a long wall): met by every query
    std::vector<uint32_t> free;  // slots of removed entries, used again
    size_t emptyCells = 0;       // lists in `cells` with nothing in them
    void Clear();
    uint32_t Add(b2Fixture* f);
    void Remove(uint32_t index);
    void Collect(const b2AABB& box, uint32_t query, std::vector<b2Fixture*>& out);
  };
  Bins still_, moving_;
  std::unordered_map<const b2Fixture*, uint32_t> stillIndex_;
  uint32_t query_ = 0;
  uint64_t stillBinned_ = 0;
};

}  // namespace af::detail
