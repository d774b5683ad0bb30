/*
 * Holds RGBA pixels in memory, samples them and derives smaller copies. A texture starts zeroed or
 * carries a fill that runs when SetPixel, GetPixel or pixels() first needs data. Edits reach
 * cached mip levels only once Apply() raises the version, which Mip() compares with the one its
 * chain was built from. Each mip is a Texture with its own id, so release listeners hear of its
 * end too.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>

namespace af {

namespace {
std::atomic<uint64_t> gNextId{1};
// Never destroyed: textures held in statics may go after everything else at exit.
std::map<int, std::function<void(uint64_t)>>& Listeners() {
  static auto* l = new std::map<int, std::function<void(uint64_t)>>();
  return *l;
}
int gNextListener = 1;

uint8_t ToByte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

Texture::Texture(int width, int height, FilterMode filter)
    : filterMode(filter),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      id_(gNextId++),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, Fill fill, FilterMode filter) {
  auto t = std::make_shared<Texture>(0, 0, filter);
  t->width_ = std::max(width, 1);
  t->height_ = std::max(height, 1);
  std::vector<uint8_t>().swap(t->pixels_);
  t->fill_ = std::move(fill);
  return t;
}

void Texture::RealizeNow() const {
  const Fill fill = std::move(fill_);
  // A moved-from std::function may still test as non-empty, so clear it by hand. Doing this before
  // the fill runs also keeps a pixels() call inside it from starting it again.
  fill_ = nullptr;
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  if (fill) fill(pixels_);
  // A fill that made the wrong size leaves the texture its promised size.
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4, 0);
}

Texture::~Texture() {
  // The map is being walked here, so a listener must not remove itself from inside the call.
  for (auto& [h, fn] : Listeners()) fn(id_);
}

int Texture::AddReleaseListener(std::function<void(uint64_t)> listener) {
  const int h = gNextListener++;
  Listeners()[h] = std::move(listener);
  return h;
}
void Texture::RemoveReleaseListener(int handle) {
  Listeners().erase(handle);
}

void Texture::SetPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Realize();
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

Color Texture::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  Realize();
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Color Texture::Sample(float u, float v) const {
  // The shift puts texel centres on whole numbers: with width 4, u = 0.5 gives fx = 1.5, an even
  // blend of texels 1 and 2. At u = 0, x0 is -1 and GetPixel clamps it to 0.
  const float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
  if (filterMode == FilterMode::Point)
    return GetPixel(static_cast<int>(std::floor(fx + 0.5f)),
                    static_cast<int>(std::floor(fy + 0.5f)));
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - x0, ty = fy - y0;
  const Color top = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  const Color bottom = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return Color::Lerp(top, bottom, ty);
}

namespace {
// Half the size (rounded up), each texel the average of up to four, weighted by alpha so
// transparent texels lend no colour to the edges.
std::unique_ptr<Texture> Halve(const Texture& src) {
  const int w = std::max(1, (src.width() + 1) / 2), h = std::max(1, (src.height() + 1) / 2);
  auto out = std::make_unique<Texture>(w, h, src.filterMode);
  out->wrapMode = src.wrapMode;
  out->name = src.name;
  const std::vector<uint8_t>& in = src.pixels();
  std::vector<uint8_t>& px = out->pixels();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t sum[4] = {0, 0, 0, 0}, n = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          // With an odd size the last column or row is read twice, so n still reaches 4.
          const int sx = std::min(2 * x + dx, src.width() - 1);
          const int sy = std::min(2 * y + dy, src.height() - 1);
          const uint8_t* p = &in[(static_cast<size_t>(sy) * src.width() + sx) * 4];
          for (int k = 0; k < 3; ++k) sum[k] += p[k] * p[3];
          sum[3] += p[3];
          ++n;
        }
      uint8_t* d = &px[(static_cast<size_t>(y) * w + x) * 4];
      // One opaque red texel among three clear ones: red stays (65025 + 127) / 255 = 255, while
      // alpha drops to (255 + 2) / 4 = 64.
      for (int k = 0; k < 3; ++k)
        d[k] = static_cast<uint8_t>(sum[3] ? (sum[k] + sum[3] / 2) / sum[3] : 0);
      d[3] = static_cast<uint8_t>((sum[3] + n / 2) / n);
    }
  return out;
}
}  // namespace

int Texture::mipCount() const {
  if (!mipmaps) return 1;
  int n = 1;
  // Must round up as Halve does to match the chain: 5 x 3, 3 x 2, 2 x 1, 1 x 1 counts 4.
  for (int w = width_, h = height_; w > 1 || h > 1; w = (w + 1) / 2, h = (h + 1) / 2) ++n;
  return n;
}

const Texture* Texture::Mip(int level) const {
  if (!mipmaps || level <= 0) return this;
  if (mipsVersion_ != version_) {
    // This destroys the old levels, so a pointer from an earlier Mip() call must not be kept
    // across Apply().
    mips_.clear();
    mipsVersion_ = version_;
  }
  level = std::min(level, mipCount() - 1);
  while (static_cast<int>(mips_.size()) < level)
    mips_.push_back(Halve(mips_.empty() ? *this : *mips_.back()));
  return level == 0 ? this : mips_[level - 1].get();
}

}  // namespace af
