#pragma once
// The shapes rocks are drawn with: a few irregular stones, each in a few shades, with a dark rim
// and light from the top left; gold rocks are smaller nuggets that stay inside their grid cell
// at their larger scale, drawn over the rocks around them. A rock picks its shape from where
// it lies, so the field varies without any state and a level always looks the same.
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "game/content/DamageTypes.h"

namespace af {
class MeshRenderer;
}

namespace RockMeshes {

// Outer radius of a rock's stone, in scene units at scale 1 (its collider's radius).
inline constexpr float kRockRadius = 0.3f;
// A nugget at the gold scale (1.2) stays within half the grid spacing of 0.5.
inline constexpr float kGoldRadius = 0.205f;
inline constexpr int kRockSortingOrder = 10;
inline constexpr int kGoldSortingOrder = 11;

int VariantCount(RockMeshType type);
// Variant `index` (wrapped) of the kind; kinds other than rockGold get rock shapes.
const af::MeshPtr& Variant(RockMeshType type, int index);
// The variant for a rock at `position` (its place in the grid).
int VariantAt(af::Vec2 position, RockMeshType type);
// Gives a pooled mesh the shape and drawing order of a rock of `type` at `position`.
void Dress(af::MeshRenderer& renderer, RockMeshType type, af::Vec2 position);

}  // namespace RockMeshes
