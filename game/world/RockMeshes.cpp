/*
 * Builds irregular stone meshes from seeded pseudo-random numbers and picks one for a rock by
 * hashing its position. Dress asks VariantAt for an index and Variant for the mesh behind it; both
 * use one of two lists that Build fills on first use and that stay unchanged afterwards. Renderers
 * share these meshes, so editing one in place would change every rock that shows it.
 */
#include "game/world/RockMeshes.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace RockMeshes {

namespace {

constexpr int kShapes = 6;
constexpr float kShades[] = {0.86f, 0.95f, 1.04f};
constexpr int kShadeCount = 3;
// Has to stay below 0.4, where ShadeRock's body factor starts, or the gold sheen would brighten
// the rim.
constexpr float kOutline = 0.22f;  // rim brightness, before the section colour

struct Style {
  float radius;
  int corners;
  float jitter;  // how far corners may fall inside the radius (0..1)
  float outlineWidth;
};

// Deterministic small generator: the shapes are the same on every run.
struct Lcg {
  uint32_t s;
  float Next() {
    s = s * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly, so the result is at least 0 and below 1.
    return static_cast<float>(s >> 8) / 16777216.0f;
  }
};

// Centre, the lit body's rim, then the outline ring's inner and outer corners.
af::MeshPtr Stone(const Style& st, uint32_t seed, float shade) {
  Lcg rng{seed * 2654435761u + 12345u};
  const int n = st.corners;
  std::vector<af::Vec2> outer;
  const float turn = rng.Next();
  for (int i = 0; i < n; ++i) {
    // The random part moves a corner by at most 0.175 of a step, so neighbours stay at least 0.65
    // of a step apart and the corners keep their order round the stone.
    const float a = 6.2831853f * (static_cast<float>(i) + turn + 0.35f * (rng.Next() - 0.5f)) / n;
    const float r = st.radius * (1.0f - st.jitter * rng.Next());
    outer.emplace_back(std::cos(a) * r, std::sin(a) * r);
  }
  auto mesh = std::make_shared<af::Mesh>();
  const af::Vec2 light = glm::normalize(af::Vec2(-0.55f, 0.85f));
  auto add = [&](af::Vec2 p, float k) {
    mesh->vertices.push_back(p);
    mesh->colors.push_back(af::Color{k, k, k, 1.0f});
    mesh->uv.push_back({(p.x + st.radius) / (2 * st.radius), (st.radius - p.y) / (2 * st.radius)});
  };
  // The centre sits towards the light, so the stone reads rounded.
  add(light * (st.radius * 0.25f), shade * 1.08f);
  for (const af::Vec2& p : outer) {
    const float len = glm::length(p);
    const af::Vec2 dir = p / len;
    add(dir * (len - st.outlineWidth), shade * (0.84f + 0.22f * glm::dot(dir, light)));
  }
  // The lit rim's positions again, in the outline colour: with shared vertices the body's shade
  // would blend into the outline instead of stopping at an edge.
  for (const af::Vec2& p : outer) {
    const float len = glm::length(p);
    add(p / len * (len - st.outlineWidth), kOutline);
  }
  for (const af::Vec2& p : outer) add(p, kOutline);
  auto& t = mesh->triangles;
  for (int i = 0; i < n; ++i) {
    // Wraps the last corner to the first. With n = 8 the centre is vertex 0, the lit rim 1 to 8,
    // the outline's inner ring 9 to 16 and its outer ring 17 to 24.
    const int j = (i + 1) % n;
    t.insert(t.end(), {0, 1 + i, 1 + j});
    t.insert(t.end(), {1 + n + i, 1 + 2 * n + i, 1 + 2 * n + j});
    t.insert(t.end(), {1 + n + i, 1 + 2 * n + j, 1 + n + j});
  }
  return mesh;
}

std::vector<af::MeshPtr> Build(const Style& st, uint32_t seedBase) {
  std::vector<af::MeshPtr> out;
  for (int s = 0; s < kShapes; ++s)
    for (int k = 0; k < kShadeCount; ++k)
      out.push_back(Stone(st, seedBase + static_cast<uint32_t>(s), kShades[k]));
  return out;
}

const std::vector<af::MeshPtr>& Rocks() {
  static const std::vector<af::MeshPtr> v = Build({kRockRadius, 8, 0.22f, 0.045f}, 1);
  return v;
}
const std::vector<af::MeshPtr>& Nuggets() {
  static const std::vector<af::MeshPtr> v = Build({kGoldRadius, 10, 0.3f, 0.04f}, 101);
  return v;
}

}  // namespace

int VariantCount(RockMeshType type) {
  return static_cast<int>((type == RockMeshType::rockGold ? Nuggets() : Rocks()).size());
}

const af::MeshPtr& Variant(RockMeshType type, int index) {
  const auto& list = type == RockMeshType::rockGold ? Nuggets() : Rocks();
  const int n = static_cast<int>(list.size());
  // The second remainder brings negative indices into range: with 18 variants, -1 gives 17.
  return list[((index % n) + n) % n];
}

int VariantAt(af::Vec2 position, RockMeshType type) {
  // Grid points are a fraction of a unit apart: hash them at a hundredth of a unit.
  const auto x = static_cast<uint32_t>(static_cast<int32_t>(std::lround(position.x * 100.0f)));
  const auto y = static_cast<uint32_t>(static_cast<int32_t>(std::lround(position.y * 100.0f)));
  uint32_t h = x * 73856093u ^ y * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<int>(h % static_cast<uint32_t>(VariantCount(type)));
}

void Dress(af::MeshRenderer& renderer, RockMeshType type, af::Vec2 position) {
  renderer.mesh = Variant(type, VariantAt(position, type));
  renderer.sortingOrder = type == RockMeshType::rockGold ? kGoldSortingOrder : kRockSortingOrder;
}

}  // namespace RockMeshes
