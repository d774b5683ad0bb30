#pragma once
// Vertices as renderers produce them (world or canvas units) before the batcher maps them to
// output pixels, and the builder a renderer appends its triangles to.
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace af {

class Texture;

struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;  // (0, 0) top-left of the texture
};

class GeometryBuilder {
 public:
  std::vector<Vertex> vertices;
  std::vector<int> indices;  // from this renderer's first vertex
  // The renderer's own texture (a sprite's, a text's); the shader decides what is drawn.
  const Texture* mainTexture = nullptr;
  // Output pixels per unit of the positions, so text is rasterised at the size it shows.
  float pixelsPerUnit = 100.0f;
  double time = 0.0;

  void Clear() {
    vertices.clear();
    indices.clear();
    mainTexture = nullptr;
  }
  bool empty() const { return indices.empty(); }
  int AddVertex(Vec2 p, const Color& c, Vec2 uv = {0, 0}) {
    vertices.push_back({p, c, uv});
    return static_cast<int>(vertices.size()) - 1;
  }
  void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  // Corners in order bottom-left, bottom-right, top-right, top-left; uv rect u0..u1, v0 (top)..v1.
  void AddQuad(const Vec2 corners[4], const Color& c, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});
};

// SDL draws texture coordinates in 0..1 only. With `repeat`, triangles are cut where their uv
// cross whole numbers and each piece's uv moved into 0..1, so the texture tiles; without it,
// uv are clamped to 0..1. Appends to `outV` and `outI` (indices into `outV` from its start).
// Returns false, appending nothing, when every uv already lies in 0..1.
bool FitUvToTexture(std::span<const Vertex> v, std::span<const int> indices, bool repeat,
                    std::vector<Vertex>& outV, std::vector<int>& outI);

}  // namespace af
