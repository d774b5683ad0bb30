/*
 * Keeps 8-bit RGBA pixels with straight alpha and moves them to and from PNG through cairo, whose
 * ARGB32 surfaces hold premultiplied colour in one 32-bit word. Writing multiplies each colour by
 * its alpha and reading divides it out again. Pixels are found at (y * width + x) * 4, so width,
 * height and the length of rgba must agree.
 */
#include "engine/render/Bitmap.h"

#include <cairo.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace af {

Color Bitmap::At(int x, int y) const {
  // Points outside the bitmap read as transparent black.
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Bitmap Bitmap::Crop(int x, int y, int w, int h) const {
  // Clamps both corners, not the size, so an overhanging rectangle shrinks: at width 100, x = -10
  // and w = 30 give x0 = 0, x1 = 20. A negative w ends as zero width.
  const int x0 = std::clamp(x, 0, width), y0 = std::clamp(y, 0, height);
  const int x1 = std::clamp(x + w, x0, width), y1 = std::clamp(y + h, y0, height);
  Bitmap out;
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.rgba.reserve(static_cast<size_t>(out.width) * out.height * 4);
  for (int row = y0; row < y1; ++row) {
    const auto* from = &rgba[(static_cast<size_t>(row) * width + x0) * 4];
    out.rgba.insert(out.rgba.end(), from, from + static_cast<size_t>(out.width) * 4);
  }
  return out;
}

bool Bitmap::WritePng(const std::string& path) const {
  if (empty()) return false;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_flush(s);
  uint8_t* data = cairo_image_surface_get_data(s);
  // Rows are stepped by cairo's stride, which may exceed width * 4.
  const int stride = cairo_image_surface_get_stride(s);
  // cairo keeps native-endian ARGB with premultiplied colour.
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      const uint32_t a = p[3];
      // Rounds down, so translucent colours lose a little: 200 at alpha 128 is stored as 100, and
      // ReadPng returns 199.
      const uint32_t r = p[0] * a / 255, g = p[1] * a / 255, b = p[2] * a / 255;
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(s);
  const cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
  if (st != CAIRO_STATUS_SUCCESS) {
    log::Error("Could not write {}: {}", path, cairo_status_to_string(st));
    return false;
  }
  return true;
}

bool Bitmap::ReadPng(const std::string& path, Bitmap& out) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  // A failed load gives an error surface, not null; out stays untouched.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return false;
  }
  cairo_surface_t* argb = s;
  // Opaque PNGs, for one, load in another format; repainting leaves the loop below a single layout
  // to decode.
  if (cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32) {
    argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(s),
                                      cairo_image_surface_get_height(s));
    cairo_t* cr = cairo_create(argb);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
  }
  cairo_surface_flush(argb);
  out.width = cairo_image_surface_get_width(argb);
  out.height = cairo_image_surface_get_height(argb);
  out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
  const uint8_t* data = cairo_image_surface_get_data(argb);
  const int stride = cairo_image_surface_get_stride(argb);
  for (int y = 0; y < out.height; ++y) {
    auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < out.width; ++x) {
      const uint32_t px = row[x];
      const uint32_t a = px >> 24;
      uint8_t* p = &out.rgba[(static_cast<size_t>(y) * out.width + x) * 4];
      // Alpha 0 keeps no colour, so it yields 0 instead of a division by zero.
      auto un = [a](uint32_t c) {
        return static_cast<uint8_t>(a ? std::min(255u, c * 255 / a) : 0);
      };
      p[0] = un((px >> 16) & 255);
      p[1] = un((px >> 8) & 255);
      p[2] = un(px & 255);
      p[3] = static_cast<uint8_t>(a);
    }
  }
  cairo_surface_destroy(argb);
  return true;
}

}  // namespace af
