#pragma once
// SVG art, rasterised once (librsvg + cairo) and kept by path.
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace af {

class Art {
 public:
  // An SVG file at `scale` times its own pixel size. Null (and an error in the log) when the
  // file is missing or does not parse.
  static TexturePtr LoadSvg(const std::string& path, float scale = 1.0f);
  // SVG text (tests, generated shapes); not cached.
  static TexturePtr RasterizeSvg(std::string_view svg, float scale = 1.0f);
  // assets/art/<relativePath> as a sprite whose world size is its SVG size / pixelsPerUnit.
  // `rasterScale` adds pixels for sharpness without changing the world size.
  static SpritePtr LoadSprite(const std::string& relativePath, float pixelsPerUnit = 100.0f,
                              float rasterScale = 2.0f, Vec2 pivot = {0.5f, 0.5f});
  // Files load with their sizes and rasterise when their pixels are first wanted (a run
  // without a drawing device then rasterises nothing). The pixels are the same either way.
  static void RasterizeOnFirstUse(bool deferred);
  static void ClearCache();
};

}  // namespace af
