#include "engine/render/sdl/SdlDevice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace af {

static_assert(sizeof(DeviceVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DeviceVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DeviceVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {

uint8_t Byte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

class SdlDevice : public RenderDevice {
 public:
  // `surface`: owned memory target of an offscreen renderer (also owned), or null.
  SdlDevice(SDL_Renderer* r, SDL_Surface* surface) : r_(r), surface_(surface) {
    listener_ = Texture::AddReleaseListener([this](uint64_t id) { Forget(id); });
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r_, &info) == 0 && info.name) name_ = info.name;
    software_ = name_ == "software";
    if (software_) format_ = SDL_PIXELFORMAT_ARGB8888;
  }
  ~SdlDevice() override {
    Texture::RemoveReleaseListener(listener_);
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
    if (surface_) {
      SDL_DestroyRenderer(r_);
      SDL_FreeSurface(surface_);
    }
  }

  std::string name() const override { return surface_ ? "offscreen " + name_ : name_; }
  void outputSize(int& w, int& h) const override {
    if (SDL_GetRendererOutputSize(r_, &w, &h) != 0) w = h = 1;
  }

  void Begin() override {
    outputSize(w_, h_);
    SDL_RenderSetClipRect(r_, nullptr);
  }

  void SetClip(const PixelRect* rect) override {
    if (!rect) {
      SDL_RenderSetClipRect(r_, nullptr);
      return;
    }
    const SDL_Rect c = ToSdl(*rect);
    SDL_RenderSetClipRect(r_, &c);
  }

  void FillRect(const PixelRect& rect, const Color& c) override {
    const SDL_Rect s = ToSdl(rect);
    SDL_SetRenderDrawBlendMode(r_, c.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    SDL_RenderFillRect(r_, &s);
  }

  void Draw(const Texture* texture, const DeviceVertex* v, int n, const int* idx, int ni) override {
    SDL_Texture* t = texture ? Upload(*texture) : nullptr;
    if (software_) v = SnapToPixels(v, n);
    if (!t) {
      // Untextured geometry blends with the renderer's draw mode. Opaque runs (rocks) skip
      // blending: the software renderer fills them several times faster.
      bool opaque = true;
      for (int i = 0; i < n && opaque; ++i) opaque = v[i].a == 255;
      SDL_SetRenderDrawBlendMode(r_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      Geometry(nullptr, v, n, idx, ni);
      return;
    }
    Uploaded& up = textures_.at(texture->id());
    if (!software_) {
      Geometry(t, v, n, idx, ni);
      return;
    }
    // SDL's software blitter copies an upright rectangle many times faster than its triangle
    // rasteriser fills it: such quads are blitted, the rest stays geometry, in order.
    int start = 0;  // first index not drawn yet
    for (int i = 0; i + 6 <= ni; i += 6) {
      SDL_Rect src, dst;
      if (!AsBlit(v, n, idx + i, up, src, dst)) continue;
      if (start < i) TexturedGeometry(up, v, n, idx + start, i - start);
      start = i + 6;
      if (dst.w <= 0 || dst.h <= 0) continue;  // covers no pixel
      SetMod(up, v[idx[i]]);
      if (SDL_RenderCopy(r_, t, &src, &dst) != 0) Warn("SDL_RenderCopy");
    }
    if (start < ni) TexturedGeometry(up, v, n, idx + start, ni - start);
  }

  bool ReadPixels(Bitmap& out) override {
    int w = 0, h = 0;
    outputSize(w, h);
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) {
      log::Error("Could not read the frame back: {}", SDL_GetError());
      out = {};
      return false;
    }
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;  // the frame is opaque
    return true;
  }

 private:
  struct Uploaded {
    SDL_Texture* texture;
    uint32_t version;
    int w, h;
    uint8_t mod[4] = {255, 255, 255, 255};  // colour and alpha modulation set on it
    bool modKnown = true;
  };

  // The software renderer truncates triangle corners to whole pixels, but turns a quad of one
  // colour into a rectangle whose position and size it truncates apart: the rectangle then
  // stops a pixel short of the next row's triangles (1-pixel seams across a mesh of rows).
  // Corners already on whole pixels make both agree; triangles are drawn as before.
  const DeviceVertex* SnapToPixels(const DeviceVertex* v, int n) {
    snapped_.assign(v, v + n);
    for (DeviceVertex& x : snapped_) {
      x.x = std::floor(x.x);
      x.y = std::floor(x.y);
    }
    return snapped_.data();
  }

  void Warn(const char* what) {
    if (warned_) return;
    log::Error("{} failed: {}", what, SDL_GetError());
    warned_ = true;
  }

  void Geometry(SDL_Texture* t, const DeviceVertex* v, int n, const int* idx, int ni) {
    if (SDL_RenderGeometry(r_, t, reinterpret_cast<const SDL_Vertex*>(v), n, idx, ni) != 0)
      Warn("SDL_RenderGeometry");
  }

  // Blits take their colour from the texture's modulation, geometry from its vertices (and
  // the modulation on top), so the modulation goes back to white first. SDL may itself turn
  // geometry into copies and leave the modulation of the last one set: forget what it is.
  void TexturedGeometry(Uploaded& up, const DeviceVertex* v, int n, const int* idx, int ni) {
    static constexpr DeviceVertex kWhite{0, 0, 255, 255, 255, 255, 0, 0};
    SetMod(up, kWhite);
    if (software_ && SplitQuarterTurns(v, n, idx, ni))
      Geometry(up.texture, split_.data(), static_cast<int>(split_.size()), splitIdx_.data(),
               static_cast<int>(splitIdx_.size()));
    else
      Geometry(up.texture, v, n, idx, ni);
    up.modKnown = false;
  }

  // SDL's software renderer turns a triangle pair that forms a rectangle into a rotated copy
  // and mirrors those turned by a quarter. Such quads go in as four triangles round their
  // centre, which it keeps as geometry. False when there is none (nothing copied).
  bool SplitQuarterTurns(const DeviceVertex* v, int n, const int* idx, int ni) {
    auto same = [](float p, float q) { return std::abs(p - q) < 0.01f; };
    auto turned = [&](const DeviceVertex& a, const DeviceVertex& b) {
      return (same(a.x, b.x) && a.u != b.u) || (same(a.y, b.y) && a.v != b.v);
    };
    auto isQuad = [&](const int* q) {
      for (int k = 0; k < 6; ++k)
        if (q[k] < 0 || q[k] >= n) return false;
      return q[3] == q[0] && q[4] == q[2];
    };
    bool any = false;
    for (int i = 0; i + 6 <= ni && !any; i += 6)
      any = isQuad(idx + i) && turned(v[idx[i]], v[idx[i + 1]]);
    if (!any) return false;
    split_.assign(v, v + n);
    splitIdx_.clear();
    int i = 0;
    for (; i + 6 <= ni; i += 6) {
      const int* q = idx + i;
      if (!isQuad(q) || !turned(v[q[0]], v[q[1]])) {
        splitIdx_.insert(splitIdx_.end(), q, q + 6);
        continue;
      }
      const int corners[4] = {q[0], q[1], q[2], q[5]};
      DeviceVertex o = v[q[0]];
      o.x = o.y = o.u = o.v = 0.0f;
      for (int c : corners) {
        o.x += v[c].x * 0.25f;
        o.y += v[c].y * 0.25f;
        o.u += v[c].u * 0.25f;
        o.v += v[c].v * 0.25f;
      }
      const int centre = static_cast<int>(split_.size());
      split_.push_back(o);
      for (int k = 0; k < 4; ++k)
        splitIdx_.insert(splitIdx_.end(), {corners[k], corners[(k + 1) % 4], centre});
    }
    splitIdx_.insert(splitIdx_.end(), idx + i, idx + ni);
    return true;
  }

  static void SetMod(Uploaded& up, const DeviceVertex& c) {
    uint8_t* m = up.mod;
    if (!up.modKnown || m[0] != c.r || m[1] != c.g || m[2] != c.b) {
      SDL_SetTextureColorMod(up.texture, c.r, c.g, c.b);
      m[0] = c.r;
      m[1] = c.g;
      m[2] = c.b;
    }
    if (!up.modKnown || m[3] != c.a) {
      SDL_SetTextureAlphaMod(up.texture, c.a);
      m[3] = c.a;
    }
    up.modKnown = true;
  }

  // Whether indices q[0..6) are the triangles (a b c) (a c d) of an upright, unmirrored
  // rectangle of one colour over whole texels; if so, the blit that fills the same pixels.
  static bool AsBlit(const DeviceVertex* v, int n, const int* q, const Uploaded& up, SDL_Rect& src,
                     SDL_Rect& dst) {
    if (q[3] != q[0] || q[4] != q[2]) return false;
    for (int k : {0, 1, 2, 5})
      if (q[k] < 0 || q[k] >= n) return false;
    const DeviceVertex &a = v[q[0]], &b = v[q[1]], &c = v[q[2]], &d = v[q[5]];
    auto sameColor = [&a](const DeviceVertex& o) {
      return o.r == a.r && o.g == a.g && o.b == a.b && o.a == a.a;
    };
    if (!sameColor(b) || !sameColor(c) || !sameColor(d)) return false;
    // a-b along x and b-c along y, or the other way round; the uvs along the same axes.
    const bool xFirst = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x && a.v == b.v &&
                        b.u == c.u && c.v == d.v && d.u == a.u;
    const bool yFirst = a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y && a.u == b.u &&
                        b.v == c.v && c.u == d.u && d.v == a.v;
    if (!xFirst && !yFirst) return false;
    const DeviceVertex& xe = xFirst ? b : d;  // a's neighbour along x
    const DeviceVertex& ye = xFirst ? d : b;  // a's neighbour along y
    auto texel = [](float t, int size, int& out) {
      const float p = t * static_cast<float>(size);
      out = static_cast<int>(std::lround(p));
      return std::abs(p - static_cast<float>(out)) < 1e-3f;
    };
    int u0, u1, v0, v1;
    if (!texel(a.u, up.w, u0) || !texel(xe.u, up.w, u1) || !texel(a.v, up.h, v0) ||
        !texel(ye.v, up.h, v1))
      return false;
    // Mirrored quads stay geometry: SDL's flipping copy goes through temporary surfaces.
    if (u0 == u1 || v0 == v1 || (xe.x > a.x) != (u1 > u0) || (ye.y > a.y) != (v1 > v0))
      return false;
    src = {std::min(u0, u1), std::min(v0, v1), std::abs(u1 - u0), std::abs(v1 - v0)};
    // The rasteriser truncates vertices to whole pixels and fills up to the far edge.
    const int x0 = static_cast<int>(std::min(a.x, xe.x));
    const int y0 = static_cast<int>(std::min(a.y, ye.y));
    int w = static_cast<int>(std::max(a.x, xe.x)) - x0;
    int h = static_cast<int>(std::max(a.y, ye.y)) - y0;
    // Drawn at its own size (text): keep it one to one rather than stretch by a pixel.
    if (std::abs(w - src.w) <= 1 && std::abs(std::abs(xe.x - a.x) - src.w) < 0.01f) w = src.w;
    if (std::abs(h - src.h) <= 1 && std::abs(std::abs(ye.y - a.y) - src.h) < 0.01f) h = src.h;
    dst = {x0, y0, w, h};
    return true;
  }

  SDL_Rect ToSdl(const PixelRect& r) const {
    return {static_cast<int>(r.x), static_cast<int>(h_ - (r.y + r.height)),
            static_cast<int>(r.width), static_cast<int>(r.height)};
  }

  SDL_Texture* Upload(const Texture& tex) {
    auto it = textures_.find(tex.id());
    if (it != textures_.end() && it->second.version == tex.version()) return it->second.texture;
    if (it == textures_.end()) {
      SDL_Texture* t =
          SDL_CreateTexture(r_, format_, SDL_TEXTUREACCESS_STATIC, tex.width(), tex.height());
      if (!t) {
        log::Error("Could not create a {}x{} texture: {}", tex.width(), tex.height(),
                   SDL_GetError());
        return nullptr;
      }
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      // The software rasteriser samples the nearest texel whatever the mode; its blits are
      // kept to the same.
      SDL_SetTextureScaleMode(t, tex.filterMode == FilterMode::Point || software_
                                     ? SDL_ScaleModeNearest
                                     : SDL_ScaleModeLinear);
      it = textures_.emplace(tex.id(), Uploaded{t, 0, tex.width(), tex.height()}).first;
    }
    if (format_ == SDL_PIXELFORMAT_RGBA32) {
      SDL_UpdateTexture(it->second.texture, nullptr, tex.pixels().data(), tex.width() * 4);
    } else {
      converted_.resize(tex.pixels().size());
      SDL_ConvertPixels(tex.width(), tex.height(), SDL_PIXELFORMAT_RGBA32, tex.pixels().data(),
                        tex.width() * 4, format_, converted_.data(), tex.width() * 4);
      SDL_UpdateTexture(it->second.texture, nullptr, converted_.data(), tex.width() * 4);
    }
    it->second.version = tex.version();
    return it->second.texture;
  }

  void Forget(uint64_t id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
  }

  SDL_Renderer* r_;
  SDL_Surface* surface_;
  std::string name_ = "sdl";
  std::unordered_map<uint64_t, Uploaded> textures_;
  int listener_ = 0;
  int w_ = 1, h_ = 1;
  bool warned_ = false;
  bool software_ = false;
  std::vector<DeviceVertex> split_;
  std::vector<int> splitIdx_;
  // Textures in the target's layout where SDL blits that fastest.
  uint32_t format_ = SDL_PIXELFORMAT_RGBA32;
  std::vector<uint8_t> converted_;
  std::vector<DeviceVertex> snapped_;
};

}  // namespace

std::unique_ptr<RenderDevice> CreateSdlDevice(SDL_Renderer* renderer) {
  return std::make_unique<SdlDevice>(renderer, nullptr);
}

std::unique_ptr<RenderDevice> CreateOffscreenDevice(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    log::Error("No offscreen surface: {}", SDL_GetError());
    return CreateNullDevice(width, height);
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    log::Error("No software renderer: {}", SDL_GetError());
    SDL_FreeSurface(s);
    return CreateNullDevice(width, height);
  }
  return std::make_unique<SdlDevice>(r, s);
}

}  // namespace af
