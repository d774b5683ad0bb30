#pragma once
// The output the game draws into. Screen coordinates are output pixels with the origin at the
// bottom-left and y up. The game keeps a 9:16 portrait area, centred with bars on the sides
// or above and below (letterboxing); the 1080 x 1920 interface canvas is scaled onto it.
#include "engine/core/Math.h"

namespace af {

struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool operator==(const PixelRect&) const = default;
};

class Screen {
 public:
  static constexpr float kCanvasWidth = 1080.0f;
  static constexpr float kCanvasHeight = 1920.0f;

  static int width();
  static int height();
  // Set by the backend whenever the output changes size (540 x 960 until then).
  static void SetSize(int width, int height);
  // The game area of the current output.
  static PixelRect gameRect();
  // The largest 9:16 rectangle centred in an output of this size.
  static PixelRect Letterbox(int width, int height);

  // Output pixels per canvas unit.
  static float canvasScale();
  static Vec2 ScreenToCanvas(Vec2 screen);
  static Vec2 CanvasToScreen(Vec2 canvas);
};

}  // namespace af
