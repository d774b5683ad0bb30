#pragma once
#include "engine/core/Math.h"

// Object templates of the level world, registered by name with af::RegisterTemplate:
//   "Rock", "RockGold"       a rock (or gold rock) with its collider and mesh axis
//   "RockMeshController"     the pooled rock mesh
//   "RockChunk"              one 5-unit band of the shaft
//   "Plank"                  the plank at a section seam with its chained reward chest (the
//                            catalog's plankPrefab)
//   "FX_RockExplosion"       the burst of a broken rock (the catalog's FX_RockExplosion)
//   "Meters", "MetersRecord" a depth-marker sign, and the one of the record depth
//   "LevelItem"              an authoring marker of a level-record entry
// Safe to call more than once; also registers the world's shaders.
void RegisterWorldTemplates();

namespace af {
class GameObject;
}
class HP_Bar;
// A hit-point bar of two fills (value over a catching-up trail), hidden until first updated.
HP_Bar* BuildHpBar(af::GameObject& parent, af::Vec3 at, af::Vec2 size, af::Color color,
                   int sortingOrder);

// Physics layer of unbroken rocks and planks: the anchor and bullets look for it.
inline constexpr int kRockLayer = 6;
