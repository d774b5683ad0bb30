#pragma once
#include "engine/core/Math.h"
#include "game/common/PhysicsLayers.h"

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
class SpriteRenderer;
}  // namespace af
class HP_Bar;
// A sprite of assets/art/`art` on a new child `name` of `parent`, centred on `at` and drawn at
// `order`: `size` scene units high, or across its longer side. `sharpness` adds raster pixels
// without changing its size.
enum class PictureFit { height, longerSide };
af::SpriteRenderer* WorldPicture(af::GameObject& parent, const char* name, const char* art,
                                 float size, int order, PictureFit fit, float sharpness,
                                 af::Vec3 at = af::Vec3(0.0f));
// A hit-point bar of two fills (value over a catching-up trail), hidden until first updated.
HP_Bar* BuildHpBar(af::GameObject& parent, af::Vec3 at, af::Vec2 size, af::Color color,
                   int sortingOrder);
