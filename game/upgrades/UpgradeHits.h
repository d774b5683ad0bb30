#pragma once
// What every upgrade weapon does when it lands a hit: the damage through the unit, the floating
// number, and the tally of the run's report; plus the few lookups they all need.
#include <functional>

#include <string>
#include "engine/core/Math.h"
#include "engine/time/Routine.h"

#include "game/content/ItemID.h"
#include "game/feedback/FX_InfoTextType.h"

class Unit;
namespace af {
class GameObject;
class Transform;
}  // namespace af
namespace DataManagement {
struct LevelStatsData;
}

namespace UpgradeHits {
// `unit` takes `amount` (permanent-damage flash); a number of type usual shows it at `at` when
// `number` is set. Returns false when the unit was already dead and took nothing.
bool Hit(ItemID kind, Unit& unit, float amount, af::Vec3 at, bool number);
// A floating info text (coins, rewards) at `at`.
void InfoText(af::Vec3 at, const std::string& text, FX_InfoTextType type);
// The level's accumulated bonuses.
const DataManagement::LevelStatsData& Stats();
// Where the character is (the origin without one).
af::Vec3 CharacterPosition();
bool LevelEnded();
bool LevelWon();
// The tint of an upgrade weapon of a 0-based level: plain, then warmer up to gold.
af::Color LevelTint(int level);
// Shrinks `go` from its scale to nothing over `seconds` of game time, telling `onStep` how far
// it is (0..1) each frame, then destroys it. Start it on a component of `go`.
af::Routine ShrinkAway(af::GameObject& go, float seconds, std::function<void(float)> onStep = {});
// A light shake of the level camera (explosions, bursts).
void Shake();
}  // namespace UpgradeHits
