#pragma once
// A frame read back from a device, and PNG files (written and read through cairo).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace af {

struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows from the top, straight alpha

  Color At(int x, int y) const;  // (0, 0) is the top-left pixel
  bool empty() const { return rgba.empty(); }
  // The pixels of a rectangle (top-left origin), kept to the bitmap.
  Bitmap Crop(int x, int y, int w, int h) const;
  bool WritePng(const std::string& path) const;
  static bool ReadPng(const std::string& path, Bitmap& out);
};

}  // namespace af
