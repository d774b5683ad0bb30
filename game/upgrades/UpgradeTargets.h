#pragma once
// What grenades, dynamite, saws and drills share beyond UpgradeHits: which layers they live on,
// how one of their hits lands on whatever collider it found, where they are thrown from and
// where their pictures come from.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "game/common/PhysicsLayers.h"
#include "game/content/ItemID.h"

namespace af {
class Collider;
class GameObject;
class Routine;
class Sprite;
class Transform;
}  // namespace af

// Layers a blast or a grind reaches: rocks, planks, enemies, chests, piggy banks and stuck
// sticks.
uint32_t UpgradeTargetMask();
// The collision matrix of the layers above; safe to call more than once.
void SetLaunchedUpgradeLayers();

// One hit of an upgrade on the collider it found, by the first thing it is:
//  - a rock takes `damage`;
//  - any other unit (chest, enemy, egg, plank, piggy bank, the boss's damage receiver) takes
//    damage x `unitFactor`, with a damage number at `textAt`;
// (both counted in the run's tally);
//  - a stuck dynamite stick is set off (when `detonatesDynamite`);
//  - anything else is left alone.
// True when something was hit.
bool UpgradeHit(af::Collider& collider, float damage, float unitFactor, ItemID kind,
                af::Vec3 textAt, bool detonatesDynamite = true);

// Where things are thrown from and along: the character's right hand and its aim (straight
// down without a character).
af::Vec3 ThrowPoint();
af::Vec3 AimDirection();
// The lowest y the player sees, or a very low value without a camera.
float ViewBottom();
// The highest, or the character's height plus a screen's half without a camera.
float ViewTop();
// The explosion effect at `at`, its ring spanning `radius` (0: the effect's own size).
void SpawnExplosion(af::Vec3 at, float radius);

// The in-world look of an upgrade at a 0-based level: assets/art/upgrades/<kind>_level<N>.svg,
// `worldSize` units wide.
std::shared_ptr<af::Sprite> UpgradeSkin(const char* kind, int level, float worldSize);

// A new empty object at the root of the active scene (ultimates live on one); null without one.
af::GameObject* NewUpgradeObject(const char* name);
