#include "game/autoplay/BackpackPolicy.h"

#include <algorithm>

namespace autoplay {

namespace {

constexpr GridAdress kSides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

bool Equal(const Piece& a, const Piece& b) {
  return a.id == b.id && a.level == b.level && !a.space && !b.space;
}

bool Contains(const std::vector<GridAdress>& cells, GridAdress a) {
  return std::find(cells.begin(), cells.end(), a) != cells.end();
}

// Open, empty cells next to the footprint: room left for what comes next.
int FreeNeighbours(const BackpackView& v, const std::vector<GridAdress>& cells, int lifted) {
  std::vector<GridAdress> seen;
  for (GridAdress c : cells)
    for (GridAdress d : kSides) {
      const GridAdress n{c.x + d.x, c.y + d.y};
      if (!v.Inside(n) || v.Locked(n) || Contains(cells, n) || Contains(seen, n)) continue;
      if (v.ItemAt(n, lifted) < 0) seen.push_back(n);
    }
  return static_cast<int>(seen.size());
}

// Upgrades on the grid that no weapon touches yet and that this footprint would touch.
int IdleUpgradesTouched(const BackpackView& v, const std::vector<GridAdress>& cells, int lifted) {
  std::vector<int> found;
  for (GridAdress c : cells)
    for (GridAdress d : kSides) {
      const GridAdress n{c.x + d.x, c.y + d.y};
      if (!v.Inside(n)) continue;
      const int k = v.ItemAt(n, lifted);
      if (k < 0 || !v.placed[k].Upgrade() ||
          std::find(found.begin(), found.end(), k) != found.end())
        continue;
      if (WeaponsTouched(v, v.placed[k], v.placed[k].anchor, lifted) == 0) found.push_back(k);
    }
  return static_cast<int>(found.size());
}

struct Spot {
  GridAdress anchor;
  int score = 0;
};

// The best of the scored spots; equal scores are drawn by lot.
bool Best(std::vector<Spot>& spots, std::mt19937_64& rng, GridAdress& out) {
  if (spots.empty()) return false;
  int best = spots.front().score;
  for (const Spot& s : spots) best = std::max(best, s.score);
  std::vector<GridAdress> top;
  for (const Spot& s : spots)
    if (s.score == best) top.push_back(s.anchor);
  out = top[std::uniform_int_distribution<size_t>(0, top.size() - 1)(rng)];
  return true;
}

bool BestWeaponSpot(const BackpackView& v, const Piece& p, std::mt19937_64& rng, GridAdress& out) {
  std::vector<Spot> spots;
  for (int y = 0; y < v.height; ++y)
    for (int x = 0; x < v.width; ++x) {
      const GridAdress a{x, y};
      if (!Fits(v, p, a)) continue;
      const auto cells = p.Footprint(a);
      spots.push_back({a, 10 * IdleUpgradesTouched(v, cells, -1) + FreeNeighbours(v, cells, -1)});
    }
  return Best(spots, rng, out);
}

// With no free room, a weapon goes over upgrades (they return to the row): over as few and as
// low ones as possible, never over another weapon.
bool BestEvictionSpot(const BackpackView& v, const Piece& p, std::mt19937_64& rng,
                      GridAdress& out) {
  std::vector<Spot> spots;
  for (int y = 0; y < v.height; ++y)
    for (int x = 0; x < v.width; ++x) {
      const GridAdress a{x, y};
      const auto cells = p.Footprint(a);
      bool ok = !cells.empty();
      std::vector<int> evicted;
      for (GridAdress c : cells) {
        if (!ok) break;
        if (!v.Inside(c) || v.Locked(c)) {
          ok = false;
          break;
        }
        const int k = v.ItemAt(c);
        if (k >= 0 && !v.placed[k].Upgrade()) ok = false;
        if (k >= 0 && std::find(evicted.begin(), evicted.end(), k) == evicted.end())
          evicted.push_back(k);
      }
      if (!ok || evicted.empty()) continue;
      int cost = 0;
      for (int k : evicted) cost += 10 + 10 * v.placed[k].level;
      spots.push_back({a, -cost});
    }
  return Best(spots, rng, out);
}

// A spot touching at least one weapon; more weapons first (each gets a copy), then room kept.
bool BestUpgradeSpot(const BackpackView& v, const Piece& p, int lifted, std::mt19937_64& rng,
                     GridAdress& out) {
  std::vector<Spot> spots;
  for (int y = 0; y < v.height; ++y)
    for (int x = 0; x < v.width; ++x) {
      const GridAdress a{x, y};
      if (!Fits(v, p, a, lifted)) continue;
      const int weapons = WeaponsTouched(v, p, a, lifted);
      if (weapons == 0) continue;
      // Fewer free neighbours: the upgrade tucks into a corner and leaves the weapon's other
      // sides for the next one.
      spots.push_back({a, 100 * weapons - FreeNeighbours(v, p.Footprint(a), lifted)});
    }
  return Best(spots, rng, out);
}

// Locked cells only, as many open cells beside them as possible (room that joins the grid).
bool BestSpaceSpot(const BackpackView& v, const Piece& p, std::mt19937_64& rng, GridAdress& out) {
  std::vector<Spot> spots;
  for (int y = 0; y < v.height; ++y)
    for (int x = 0; x < v.width; ++x) {
      const GridAdress a{x, y};
      const auto cells = p.Footprint(a);
      bool ok = !cells.empty();
      for (GridAdress c : cells) ok = ok && v.Inside(c) && v.Locked(c);
      if (!ok) continue;
      int joins = 0;
      for (GridAdress c : cells)
        for (GridAdress d : kSides) {
          const GridAdress n{c.x + d.x, c.y + d.y};
          if (v.Inside(n) && !v.Locked(n)) ++joins;
        }
      if (joins > 0) spots.push_back({a, joins});
    }
  return Best(spots, rng, out);
}

bool AnyRoom(const BackpackView& v) {
  for (int y = 0; y < v.height; ++y)
    for (int x = 0; x < v.width; ++x)
      if (v.Locked({x, y}) || v.ItemAt({x, y}) < 0) return true;
  return false;
}

}  // namespace

std::vector<GridAdress> Piece::Footprint(GridAdress at) const {
  std::vector<GridAdress> out;
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i)
      if (Has(i, j)) out.push_back({at.x - (width - 1 - i), at.y - j});
  return out;
}

int BackpackView::ItemAt(GridAdress a, int ignore) const {
  for (size_t k = 0; k < placed.size(); ++k) {
    if (static_cast<int>(k) == ignore) continue;
    for (GridAdress c : placed[k].Footprint(placed[k].anchor))
      if (c == a) return static_cast<int>(k);
  }
  return -1;
}

bool Fits(const BackpackView& v, const Piece& p, GridAdress at, int lifted) {
  const auto cells = p.Footprint(at);
  if (cells.empty()) return false;
  for (GridAdress c : cells)
    if (!v.Inside(c) || v.Locked(c) || v.ItemAt(c, lifted) >= 0) return false;
  return true;
}

int WeaponsTouched(const BackpackView& v, const Piece& p, GridAdress at, int lifted) {
  const auto cells = p.Footprint(at);
  std::vector<int> found;
  for (GridAdress c : cells)
    for (GridAdress d : kSides) {
      const GridAdress n{c.x + d.x, c.y + d.y};
      if (!v.Inside(n) || Contains(cells, n)) continue;
      const int k = v.ItemAt(n, lifted);
      if (k >= 0 && v.placed[k].weapon && std::find(found.begin(), found.end(), k) == found.end())
        found.push_back(k);
    }
  return static_cast<int>(found.size());
}

Move ChooseBackpackMove(const BackpackView& v, int rerollsDone, std::mt19937_64& rng,
                        const PolicyLimits& limits) {
  Move m;
  // Merges first: they cost no room and raise a level.
  for (size_t o = 0; o < v.offers.size(); ++o)
    for (size_t k = 0; k < v.placed.size(); ++k)
      if (Equal(v.offers[o], v.placed[k]) && !v.placed[k].maxLevel)
        return {MoveKind::merge, false, static_cast<int>(o), static_cast<int>(k), {0, 0}};
  for (size_t a = 0; a < v.placed.size(); ++a)
    for (size_t b = a + 1; b < v.placed.size(); ++b)
      if (Equal(v.placed[a], v.placed[b]) && !v.placed[b].maxLevel)
        return {MoveKind::merge, true, static_cast<int>(a), static_cast<int>(b), {0, 0}};
  // Weapons before upgrades: an upgrade only works beside a weapon.
  for (size_t o = 0; o < v.offers.size(); ++o)
    if (v.offers[o].weapon && BestWeaponSpot(v, v.offers[o], rng, m.anchor))
      return {MoveKind::place, false, static_cast<int>(o), -1, m.anchor};
  for (size_t o = 0; o < v.offers.size(); ++o)
    if (v.offers[o].weapon && BestEvictionSpot(v, v.offers[o], rng, m.anchor))
      return {MoveKind::place, false, static_cast<int>(o), -1, m.anchor};
  for (size_t o = 0; o < v.offers.size(); ++o)
    if (v.offers[o].Upgrade() && BestUpgradeSpot(v, v.offers[o], -1, rng, m.anchor))
      return {MoveKind::place, false, static_cast<int>(o), -1, m.anchor};
  // An upgrade left idle on the grid moves next to a weapon when there is a spot.
  for (size_t k = 0; k < v.placed.size(); ++k) {
    const Piece& p = v.placed[k];
    if (!p.Upgrade() || WeaponsTouched(v, p, p.anchor) > 0) continue;
    if (BestUpgradeSpot(v, p, static_cast<int>(k), rng, m.anchor))
      return {MoveKind::place, true, static_cast<int>(k), -1, m.anchor};
  }
  for (size_t o = 0; o < v.offers.size(); ++o)
    if (v.offers[o].space && BestSpaceSpot(v, v.offers[o], rng, m.anchor))
      return {MoveKind::openSpace, false, static_cast<int>(o), -1, m.anchor};
  // Nothing in the row is of use: new offers while the coins last and there is room for them.
  if (v.canReroll && rerollsDone < limits.maxRerolls && v.rerollCost > 0 &&
      v.coins - v.rerollCost >= limits.coinsKept && AnyRoom(v))
    return Only(MoveKind::reroll);
  if (v.canStart) return Only(MoveKind::start);
  return Only(MoveKind::none);
}

Move PlaceAnywhere(const BackpackView& v, std::mt19937_64& rng) {
  GridAdress at;
  for (size_t o = 0; o < v.offers.size(); ++o) {
    const Piece& p = v.offers[o];
    if (p.space) {
      if (BestSpaceSpot(v, p, rng, at))
        return {MoveKind::openSpace, false, static_cast<int>(o), -1, at};
    } else if (BestWeaponSpot(v, p, rng, at)) {
      return {MoveKind::place, false, static_cast<int>(o), -1, at};
    }
  }
  return Only(MoveKind::none);
}

}  // namespace autoplay
