/*
 * Gathers triangles into one vertex and index list and draws them when the texture changes, the
 * list would pass 65000 vertices, or Flush is called. Positions are mapped in Add, so the
 * transform may change within a batch. The caller must Flush after the last Add, and textures must
 * live until then, as only their pointers are kept.
 */
#include "engine/render/Batcher.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace af {

namespace {
// Adding 0.5 rounds to nearest: 0.5 gives 128.
uint8_t Byte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

int Batcher::MipLevel(float texels, float pixels, int mipCount) {
  // The negated tests also send NaN to level 0.
  if (mipCount <= 1 || !(pixels > 0.0f) || !(texels > pixels)) return 0;
  // Each level halves both sides, so a quarter of the texels; the nearest level wins (sampling
  // the nearest texel, a level drawn at up to 1.4 times its size still reads smooth).
  const int level = static_cast<int>(std::lround(0.5f * std::log2(texels / pixels)));
  // 16 texels a pixel gives 0.5 * log2(16) = level 2; the clamp stops at the last copy.
  return std::clamp(level, 0, mipCount - 1);
}

void Batcher::Add(const Texture* texture, std::span<const Vertex> v, std::span<const int> indices) {
  if (v.empty() || indices.empty()) return;
  if (texture) {
    if (texture->mipmaps) {
      float world = 0.0f, uv = 0.0f;
      const int n = static_cast<int>(v.size());
      for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        auto area = [](Vec2 p, Vec2 q, Vec2 r) {
          return std::abs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x));
        };
        world += area(v[a].position, v[b].position, v[c].position);
        uv += area(v[a].uv, v[b].uv, v[c].uv);
      }
      // Both areas lack the factor of one half, which cancels in the ratio; the determinant turns
      // world area into pixel area.
      const float pixels =
          world * std::abs(transform_.a * transform_.d - transform_.b * transform_.c);
      const float texels = uv * static_cast<float>(texture->width()) * texture->height();
      texture = texture->Mip(MipLevel(texels, pixels, texture->mipCount()));
    }
    fitV_.clear();
    fitI_.clear();
    if (FitUvToTexture(v, indices, texture->wrapMode == WrapMode::Repeat, fitV_, fitI_)) {
      // The spans now view the member buffers, which hold until the next Add clears them.
      v = fitV_;
      indices = fitI_;
      if (indices.empty()) return;
    }
  }
  // SDL indexes with int; keep batches well below any limits of the drivers.
  if (texture != texture_ || verts_.size() + v.size() > 65000) Flush();
  texture_ = texture;
  // Taken after a possible Flush, so the indices point to where this geometry lands in the batch.
  const int base = static_cast<int>(verts_.size());
  for (const Vertex& x : v) {
    const Vec2 p = transform_.Apply(x.position);
    verts_.push_back({p.x, p.y, Byte(x.color.r), Byte(x.color.g), Byte(x.color.b), Byte(x.color.a),
                      x.uv.x, x.uv.y});
  }
  for (int i : indices) indices_.push_back(base + i);
}

void Batcher::Flush() {
  if (!indices_.empty()) {
    device_->Draw(texture_, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                  static_cast<int>(indices_.size()));
    ++drawCalls;
    vertexCount += static_cast<int>(verts_.size());
  }
  verts_.clear();
  indices_.clear();
}

}  // namespace af
