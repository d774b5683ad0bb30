#pragma once
// Where frames go: the SDL renderer of a window, an offscreen software target (screenshots
// without a display), or nothing at all (headless runs).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Screen.h"

namespace af {

class Texture;

// Laid out as SDL_Vertex, so batches go to SDL without a copy. Positions are output pixels
// with y down.
struct DeviceVertex {
  float x, y;
  uint8_t r, g, b, a;
  float u, v;
};

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  virtual std::string name() const = 0;
  // False for the null device: the frame is sorted but no geometry is built.
  virtual bool drawsGeometry() const { return true; }
  virtual void outputSize(int& w, int& h) const = 0;

  // Starts a frame (no clearing: the render system fills what it shows).
  virtual void Begin() = 0;
  // Rectangle in screen coordinates (y up), or none.
  virtual void SetClip(const PixelRect* rect) = 0;
  virtual void FillRect(const PixelRect& rect, const Color& c) = 0;
  virtual void Draw(const Texture* texture, const DeviceVertex* v, int vertexCount,
                    const int* indices, int indexCount) = 0;
  virtual void End() {}
  // The frame drawn so far, before it is presented.
  virtual bool ReadPixels(Bitmap& out) = 0;
};

// Does nothing; reports the given output size.
std::unique_ptr<RenderDevice> CreateNullDevice(int width = 540, int height = 960);
// SDL's software renderer into a memory surface: needs no display and no video driver.
std::unique_ptr<RenderDevice> CreateOffscreenDevice(int width = 540, int height = 960);

}  // namespace af
