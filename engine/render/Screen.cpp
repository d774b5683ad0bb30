/*
 * Holds the output size and derives the game area from it on every call, so the canvas conversions
 * follow a resize at once.
 */
#include "engine/render/Screen.h"

#include <cmath>

namespace af {

namespace {
int gWidth = 540;
int gHeight = 960;
}  // namespace

int Screen::width() {
  return gWidth;
}
int Screen::height() {
  return gHeight;
}
void Screen::SetSize(int w, int h) {
  // Sizes below 1 become 1, which keeps the divisions in Letterbox away from zero.
  gWidth = w > 0 ? w : 1;
  gHeight = h > 0 ? h : 1;
}

PixelRect Screen::Letterbox(int w, int h) {
  const float aspect = kCanvasWidth / kCanvasHeight;
  float gw = static_cast<float>(w), gh = static_cast<float>(h);
  // For 1920 x 1080 the ratio 1.78 exceeds 0.5625, so the width becomes round(607.5) = 608 and x
  // is (1920 - 608) / 2 = 656.
  if (gw / gh > aspect) {
    gw = std::round(gh * aspect);  // wider than 9:16: bars left and right
  } else {
    gh = std::round(gw / aspect);  // taller: bars above and below
  }
  return {std::floor((w - gw) * 0.5f), std::floor((h - gh) * 0.5f), gw, gh};
}

PixelRect Screen::gameRect() {
  return Letterbox(gWidth, gHeight);
}

float Screen::canvasScale() {
  return gameRect().width / kCanvasWidth;
}

Vec2 Screen::ScreenToCanvas(Vec2 s) {
  const PixelRect g = gameRect();
  const float k = kCanvasWidth / g.width;
  return {(s.x - g.x) * k, (s.y - g.y) * k};
}

Vec2 Screen::CanvasToScreen(Vec2 c) {
  const PixelRect g = gameRect();
  const float k = g.width / kCanvasWidth;
  return {g.x + c.x * k, g.y + c.y * k};
}

}  // namespace af
