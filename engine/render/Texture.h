#pragma once
// An RGBA image in memory (8 bits a channel, straight alpha, rows from the top). Devices
// upload it on first use and again after Apply(); uv (0, 0) is its top-left corner.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace af {

enum class FilterMode { Point, Bilinear };
// Repeat: uv beyond 0..1 tile the texture (the batcher cuts geometry at the seams, since SDL
// draws uv in 0..1 only). Clamp: uv are kept to 0..1.
enum class WrapMode { Clamp, Repeat };

class Texture {
 public:
  Texture(int width, int height, FilterMode filter = FilterMode::Bilinear);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // Unique for the process; devices key their uploads by it.
  uint64_t id() const { return id_; }
  // Grows with every Apply(), so devices know to upload again.
  uint32_t version() const { return version_; }

  // Made with a fill, a texture has its size at once and its pixels only when first asked
  // for: art that a run never draws (no drawing device, a screen never shown) costs no memory
  // and no rasterising.
  using Fill = std::function<void(std::vector<uint8_t>& rgba)>;
  static std::shared_ptr<Texture> Deferred(int width, int height, Fill fill,
                                           FilterMode filter = FilterMode::Bilinear);
  bool hasPixels() const { return !fill_; }

  std::vector<uint8_t>& pixels() {
    Realize();
    return pixels_;
  }
  const std::vector<uint8_t>& pixels() const {
    Realize();
    return pixels_;
  }
  void SetPixel(int x, int y, const Color& c);
  Color GetPixel(int x, int y) const;
  // Sampled with the filter mode, clamped at the edges; texel i has its centre at (i+0.5)/w.
  Color Sample(float u, float v) const;
  // Marks the pixels changed.
  void Apply() { ++version_; }

  // With `mipmaps`, the copy halved `level` times (box filtered), made on first use and again
  // after Apply(); level 0 or a texture without mipmaps is this one. Devices sample the
  // nearest texel or at best four, so art drawn far below its size needs a smaller copy to
  // keep its anti-aliased edges instead of breaking into jagged pixels.
  const Texture* Mip(int level) const;
  int mipCount() const;  // levels down to 1 x 1, this one included

  FilterMode filterMode;
  WrapMode wrapMode = WrapMode::Clamp;
  bool mipmaps = false;
  std::string name;

  // Told the id of every texture that goes away (devices free their copy).
  static int AddReleaseListener(std::function<void(uint64_t)> listener);
  static void RemoveReleaseListener(int handle);

 private:
  int width_, height_;
  uint64_t id_;
  uint32_t version_ = 1;
  // Pixels are filled in on first use through const accessors too: they are what the
  // texture always was, only later.
  void Realize() const {
    if (fill_) RealizeNow();
  }
  void RealizeNow() const;
  mutable std::vector<uint8_t> pixels_;
  mutable Fill fill_;
  mutable std::vector<std::unique_ptr<Texture>> mips_;  // level 1 first
  mutable uint32_t mipsVersion_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace af
