#include "engine/render/Batcher.h"

#include <algorithm>

namespace af {

namespace {
uint8_t Byte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

void Batcher::Add(const Texture* texture, std::span<const Vertex> v, std::span<const int> indices) {
  if (v.empty() || indices.empty()) return;
  // SDL indexes with int; keep batches well below any limits of the drivers.
  if (texture != texture_ || verts_.size() + v.size() > 65000) Flush();
  texture_ = texture;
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
