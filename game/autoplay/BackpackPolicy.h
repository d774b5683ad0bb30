#pragma once
// What the scripted player makes of the backpack it sees: a plain picture of the grid, the
// placed items and the offers, and the one next move a sensible player would make with it.
// Kept apart from the scene so the choices can be tested on hand-made pictures.
#include <cstdint>
#include <random>
#include <vector>

#include "game/backpack/GridCell.h"
#include "game/content/ItemID.h"

namespace autoplay {

struct Piece {
  ItemID id = ItemID::none;
  int level = 0;
  bool weapon = false;
  bool space = false;
  bool maxLevel = false;
  int width = 1, height = 1;
  std::vector<bool> shape;  // column i, row j from the top: shape[j * width + i]
  GridAdress anchor;        // placed items: the top-right cell of the bounding box

  bool Has(int i, int j) const { return shape.empty() || shape[j * width + i]; }
  bool Upgrade() const { return !weapon && !space; }
  // The grid addresses covered with the anchor at `at`, row by row from the top.
  std::vector<GridAdress> Footprint(GridAdress at) const;
};

struct BackpackView {
  int width = 0, height = 0;
  std::vector<bool> locked;  // by y * width + x
  std::vector<Piece> placed;
  std::vector<Piece> offers;
  int coins = 0;
  int rerollCost = 0;
  bool canReroll = false;  // the button is on the screen
  bool canStart = false;

  bool Inside(GridAdress a) const { return a.x >= 0 && a.y >= 0 && a.x < width && a.y < height; }
  bool Locked(GridAdress a) const { return locked[a.y * width + a.x]; }
  // The placed item covering `a`, or -1 (`ignore` counts as lifted off the grid).
  int ItemAt(GridAdress a, int ignore = -1) const;
};

enum class MoveKind {
  none,       // nothing useful: wait
  merge,      // drop `source` on the equal placed item `target`
  place,      // drop `source` with its anchor on `anchor`
  openSpace,  // drop the space item `source` on locked cells at `anchor`
  reroll,
  start,
};

struct Move {
  MoveKind kind = MoveKind::none;
  bool fromGrid = false;  // `source` indexes `placed` rather than `offers`
  int source = -1;
  int target = -1;  // merges: index into `placed`
  GridAdress anchor;
};

inline Move Only(MoveKind kind) {
  Move m;
  m.kind = kind;
  return m;
}

struct PolicyLimits {
  int maxRerolls = 6;  // per backpack phase
  int coinsKept = 0;   // rerolls leave at least this many coins
};

// The next move, in order of worth: merges, weapons (over upgrades when the grid is full),
// upgrades touching weapons, upgrades moved to a weapon, space items opening room, a reroll
// of a poor offer, START. `rerollsDone` counts
// this phase's rerolls. Ties between equally good cells go to `rng`.
Move ChooseBackpackMove(const BackpackView& view, int rerollsDone, std::mt19937_64& rng,
                        const PolicyLimits& limits = {});

// Any offer into any spot where it fits (space items onto locked cells), for when the row
// must be emptied: the reroll lesson waits for that and refuses START until then. `none` when
// no offer fits anywhere.
Move PlaceAnywhere(const BackpackView& view, std::mt19937_64& rng);

// Where `piece` (from the grid when `lifted` >= 0, then its own cells count as free) fits with
// its anchor at `at`: every cell inside, open and empty.
bool Fits(const BackpackView& view, const Piece& piece, GridAdress at, int lifted = -1);
// How many distinct weapons the footprint at `at` touches (edge neighbours).
int WeaponsTouched(const BackpackView& view, const Piece& piece, GridAdress at, int lifted = -1);

}  // namespace autoplay
