/*
 * Turns SVG files or text into textures and sprites. Loading by path first looks in a process-wide
 * cache keyed by path and scale; on a miss it opens the file, works out the pixel size, and either
 * renders at once or gives the texture a callback that renders later. Text always renders at once
 * and is not cached. Sprites wrap a texture from the same cached path. Load failures are logged
 * and come back as null, but a deferred render that fails can only log.
 */
#include "engine/render/Art.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace af {

namespace {

// Built on the first call, so its use does not depend on static initialisation order.
std::map<std::string, TexturePtr>& Cache() {
  static std::map<std::string, TexturePtr> c;
  return c;
}

bool gDeferred = false;

// The document's size in pixels at scale 1; false when it has none.
bool SvgSize(RsvgHandle* h, const std::string& what, double& w, double& hgt) {
  if (rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &hgt)) return true;
  // No width and height: fall back to the viewBox.
  gboolean hasW, hasH, hasVb;
  RsvgLength lw, lh;
  RsvgRectangle vb;
  rsvg_handle_get_intrinsic_dimensions(h, &hasW, &lw, &hasH, &lh, &hasVb, &vb);
  if (!hasVb) {
    log::Error("SVG {} has no size and no viewBox", what);
    return false;
  }
  w = vb.width;
  hgt = vb.height;
  return true;
}

// Rounds up so a fractional edge keeps its pixel, and never goes below 1: 10.2 wide at scale 2
// gives 21.
void PixelSize(double w, double hgt, float scale, int& pw, int& ph) {
  pw = std::max(1, static_cast<int>(std::ceil(w * scale)));
  ph = std::max(1, static_cast<int>(std::ceil(hgt * scale)));
}

// Renders the document into `px` (pw x ph straight RGBA).
bool Render(RsvgHandle* h, int pw, int ph, const std::string& what, std::vector<uint8_t>& px) {
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  cairo_t* cr = cairo_create(surf);
  const RsvgRectangle viewport{0, 0, static_cast<double>(pw), static_cast<double>(ph)};
  GError* err = nullptr;
  const bool ok = rsvg_handle_render_document(h, cr, &viewport, &err);
  cairo_destroy(cr);
  if (!ok) {
    log::Error("SVG {} did not render: {}", what, err ? err->message : "?");
    if (err) g_error_free(err);
    cairo_surface_destroy(surf);
    return false;
  }
  // Pending drawing must reach the memory before it is read directly.
  cairo_surface_flush(surf);
  const uint8_t* data = cairo_image_surface_get_data(surf);
  // In bytes, and possibly more than pw * 4, so rows are stepped by it.
  const int stride = cairo_image_surface_get_stride(surf);
  px.resize(static_cast<size_t>(pw) * ph * 4);
  for (int y = 0; y < ph; ++y) {
    auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < pw; ++x) {
      // Premultiplied ARGB to straight RGBA.
      const uint32_t v = row[x];
      const uint32_t a = v >> 24;
      uint8_t* d = &px[(static_cast<size_t>(y) * pw + x) * 4];
      // Divides the colour by alpha, rounding to nearest: c 64 at a 128 gives (16320 + 64) / 128 =
      // 128. Zero alpha yields 0 instead of a division by zero, and the cap stops a wrap past 255.
      auto un = [a](uint32_t c) {
        return static_cast<uint8_t>(a ? std::min(255u, (c * 255 + a / 2) / a) : 0);
      };
      d[0] = un((v >> 16) & 255);
      d[1] = un((v >> 8) & 255);
      d[2] = un(v & 255);
      d[3] = static_cast<uint8_t>(a);
    }
  }
  cairo_surface_destroy(surf);
  return true;
}

TexturePtr NewTexture(int pw, int ph, const std::string& what) {
  auto tex = std::make_shared<Texture>(pw, ph);
  tex->name = what;
  tex->mipmaps = true;  // art is mostly drawn well below the size it is rasterised at
  return tex;
}

TexturePtr Rasterize(RsvgHandle* h, float scale, const std::string& what) {
  double w = 0, hgt = 0;
  if (!SvgSize(h, what, w, hgt)) return nullptr;
  int pw = 0, ph = 0;
  PixelSize(w, hgt, scale, pw, ph);
  TexturePtr tex = NewTexture(pw, ph, what);
  if (!Render(h, pw, ph, what, tex->pixels())) return nullptr;
  return tex;
}

RsvgHandle* OpenSvg(const std::string& path) {
  GError* err = nullptr;
  RsvgHandle* h = rsvg_handle_new_from_file(path.c_str(), &err);
  if (!h) {
    log::Error("Could not load SVG {}: {}", path, err ? err->message : "?");
    if (err) g_error_free(err);
  }
  return h;
}

// The file's size now and its pixels when first used (the file read again then).
TexturePtr RasterizeLater(RsvgHandle* h, float scale, const std::string& path) {
  double w = 0, hgt = 0;
  if (!SvgSize(h, path, w, hgt)) return nullptr;
  int pw = 0, ph = 0;
  PixelSize(w, hgt, scale, pw, ph);
  // Captures copies and not the handle, which the caller releases on return. The size stays as
  // fixed here, so the pixels fit the texture even if the file has changed since; if it cannot be
  // opened, px is left as it came.
  auto tex = Texture::Deferred(pw, ph, [path, pw, ph](std::vector<uint8_t>& px) {
    if (RsvgHandle* again = OpenSvg(path)) {
      Render(again, pw, ph, path, px);
      g_object_unref(again);
    }
  });
  tex->name = path;
  tex->mipmaps = true;
  return tex;
}

}  // namespace

TexturePtr Art::LoadSvg(const std::string& path, float scale) {
  const std::string key = path + "@" + std::to_string(scale);
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  RsvgHandle* h = OpenSvg(path);
  if (!h) return nullptr;
  TexturePtr tex = gDeferred ? RasterizeLater(h, scale, path) : Rasterize(h, scale, path);
  g_object_unref(h);
  // Failures are not cached, so the next call tries the file again.
  if (tex) cache[key] = tex;
  return tex;
}

TexturePtr Art::RasterizeSvg(std::string_view svg, float scale) {
  GError* err = nullptr;
  RsvgHandle* h =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
  if (!h) {
    log::Error("Could not parse SVG: {}", err ? err->message : "?");
    if (err) g_error_free(err);
    return nullptr;
  }
  TexturePtr tex = Rasterize(h, scale, "svg");
  g_object_unref(h);
  return tex;
}

SpritePtr Art::LoadSprite(const std::string& relativePath, float pixelsPerUnit, float rasterScale,
                          Vec2 pivot) {
  TexturePtr tex = LoadSvg(Paths::AssetsPath() + "/art/" + relativePath, rasterScale);
  if (!tex) return nullptr;
  // Density grows with the raster scale to keep the world size: at 100 pixels per unit, a 200
  // pixel SVG at scale 2 becomes 400 pixels at 200 per unit, still 2 units.
  SpritePtr s = Sprite::Create(tex, nullptr, pivot, pixelsPerUnit * rasterScale);
  s->name = relativePath;
  return s;
}

// Affects later cache misses only; textures already cached stay as they were made.
void Art::RasterizeOnFirstUse(bool deferred) {
  gDeferred = deferred;
}

void Art::ClearCache() {
  Cache().clear();
}

}  // namespace af
