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

std::map<std::string, TexturePtr>& Cache() {
  static std::map<std::string, TexturePtr> c;
  return c;
}

TexturePtr Rasterize(RsvgHandle* h, float scale, const std::string& what) {
  gdouble w = 0, hgt = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &hgt)) {
    // No width and height: fall back to the viewBox.
    gboolean hasW, hasH, hasVb;
    RsvgLength lw, lh;
    RsvgRectangle vb;
    rsvg_handle_get_intrinsic_dimensions(h, &hasW, &lw, &hasH, &lh, &hasVb, &vb);
    if (!hasVb) {
      log::Error("SVG {} has no size and no viewBox", what);
      return nullptr;
    }
    w = vb.width;
    hgt = vb.height;
  }
  const int pw = std::max(1, static_cast<int>(std::ceil(w * scale)));
  const int ph = std::max(1, static_cast<int>(std::ceil(hgt * scale)));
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
    return nullptr;
  }
  cairo_surface_flush(surf);
  auto tex = std::make_shared<Texture>(pw, ph);
  tex->name = what;
  tex->mipmaps = true;  // art is mostly drawn well below the size it is rasterised at
  const uint8_t* data = cairo_image_surface_get_data(surf);
  const int stride = cairo_image_surface_get_stride(surf);
  std::vector<uint8_t>& px = tex->pixels();
  for (int y = 0; y < ph; ++y) {
    auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < pw; ++x) {
      // Premultiplied ARGB to straight RGBA.
      const uint32_t v = row[x];
      const uint32_t a = v >> 24;
      uint8_t* d = &px[(static_cast<size_t>(y) * pw + x) * 4];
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
  return tex;
}

}  // namespace

TexturePtr Art::LoadSvg(const std::string& path, float scale) {
  const std::string key = path + "@" + std::to_string(scale);
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  GError* err = nullptr;
  RsvgHandle* h = rsvg_handle_new_from_file(path.c_str(), &err);
  if (!h) {
    log::Error("Could not load SVG {}: {}", path, err ? err->message : "?");
    if (err) g_error_free(err);
    return nullptr;
  }
  TexturePtr tex = Rasterize(h, scale, path);
  g_object_unref(h);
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
  SpritePtr s = Sprite::Create(tex, nullptr, pivot, pixelsPerUnit * rasterScale);
  s->name = relativePath;
  return s;
}

void Art::ClearCache() {
  Cache().clear();
}

}  // namespace af
