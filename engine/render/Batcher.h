#pragma once
// Collects shaded vertices, maps them to output pixels and hands the device one draw per run
// of the same texture.
#include <span>
#include <vector>

#include "engine/render/Affine2.h"
#include "engine/render/Geometry.h"
#include "engine/render/RenderDevice.h"

namespace af {

class Batcher {
 public:
  explicit Batcher(RenderDevice& device) : device_(&device) {}
  // From the units of the next vertices to output pixels (y down).
  void SetTransform(const Affine2& t) { transform_ = t; }
  const Affine2& transform() const { return transform_; }
  // Textured vertices get uv the device can draw (tiled or clamped, see FitUvToTexture), and
  // a texture with mipmaps is swapped for the level nearest its size on the output.
  void Add(const Texture* texture, std::span<const Vertex> v, std::span<const int> indices);
  void Flush();

  // Mip level for triangles covering `texels` texels (uv area times texture size) on `pixels`
  // output pixels: the copy whose texels come nearest to one a pixel.
  static int MipLevel(float texels, float pixels, int mipCount);

  int drawCalls = 0;
  int vertexCount = 0;

 private:
  RenderDevice* device_;
  Affine2 transform_;
  const Texture* texture_ = nullptr;
  std::vector<DeviceVertex> verts_;
  std::vector<int> indices_;
  std::vector<Vertex> fitV_;  // geometry whose uv were brought into 0..1
  std::vector<int> fitI_;
};

}  // namespace af
