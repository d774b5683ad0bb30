#include "engine/render/sdl/SdlDevice.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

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
    // Untextured geometry blends with the renderer's draw mode. Opaque runs (rocks) skip
    // blending: the software renderer fills them several times faster.
    bool opaque = !t;
    for (int i = 0; i < n && opaque; ++i) opaque = v[i].a == 255;
    SDL_SetRenderDrawBlendMode(r_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (SDL_RenderGeometry(r_, t, reinterpret_cast<const SDL_Vertex*>(v), n, idx, ni) != 0 &&
        !warned_) {
      log::Error("SDL_RenderGeometry failed: {}", SDL_GetError());
      warned_ = true;
    }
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
  };

  SDL_Rect ToSdl(const PixelRect& r) const {
    return {static_cast<int>(r.x), static_cast<int>(h_ - (r.y + r.height)),
            static_cast<int>(r.width), static_cast<int>(r.height)};
  }

  SDL_Texture* Upload(const Texture& tex) {
    auto it = textures_.find(tex.id());
    if (it != textures_.end() && it->second.version == tex.version()) return it->second.texture;
    if (it == textures_.end()) {
      SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         tex.width(), tex.height());
      if (!t) {
        log::Error("Could not create a {}x{} texture: {}", tex.width(), tex.height(),
                   SDL_GetError());
        return nullptr;
      }
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(
          t, tex.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
      it = textures_.emplace(tex.id(), Uploaded{t, 0}).first;
    }
    SDL_UpdateTexture(it->second.texture, nullptr, tex.pixels().data(), tex.width() * 4);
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
};

}  // namespace

std::unique_ptr<RenderDevice> CreateSdlDevice(SDL_Renderer* renderer) {
  return std::make_unique<SdlDevice>(renderer, nullptr);
}

std::unique_ptr<RenderDevice> CreateOffscreenDevice(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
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
