#pragma once
// What every enemy does when it lands an attack on the character or is hit itself: the damage
// number, the character's loss and the tally of the report.
#include "engine/core/Math.h"
#include "engine/time/Routine.h"
#include "game/content/DamageTypes.h"
#include "game/enemies/EnemyManager.h"
#include "game/world/Unit.h"

namespace af {
class Transform;
}
class HP_Bar;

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

// What the crab and the snake's parts share, as they walk their paths up the walls:
// Turns `axis` a step of this physics frame towards `angle` (degrees about z), the short way.
void TurnTowards(af::Transform* axis, float angle);
// A hit on one of them: none once it is dead; a bullet's (permanent) hit sounds.
DamageResult TakeWalkerHit(Unit& walker, float amount, DamageAnimType type);
// Its death takes it out of the fight: no longer aimed at, its bar gone.
void LeaveFight(Unit& walker, HP_Bar* bar);
}  // namespace EnemyHits
