#pragma once
// What every enemy does when it lands an attack on the character or is hit itself: the damage
// number, the character's loss and the tally of the report.
#include "engine/core/Math.h"
#include "engine/time/Routine.h"
#include "game/enemies/EnemyManager.h"
#include "game/world/DamageTypes.h"

namespace af {
class Transform;
}

namespace EnemyHits {
// A floating number of `amount` at `at`.
void ShowDamageNumber(af::Vec3 at, float amount, DamageType type);
// The character takes `damage` from an enemy of `kind`; the number shows over the character.
// Returns false when there was no character to hit or the battle is not running.
bool HitCharacter(EnemyKind kind, float damage);
// Where attacks aim: the character's position, or the origin without one.
af::Vec3 CharacterPosition();
bool LevelEnded();
// The battle runs: started and not over. Before START (and in the backpack a revive or a
// continue brings back) enemies wait and nothing hurts the character. True without a level
// flow.
bool BattleRunning();
bool Victory();
// A newly released enemy grows from nothing to full size over 0.1 s of game time.
af::Routine GrowIn(af::Transform& t);
}  // namespace EnemyHits
