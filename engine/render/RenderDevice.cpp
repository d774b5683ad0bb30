/*
 * Supplies a device that accepts a whole frame and discards it, so callers can run headless with a
 * fixed output size, and drawsGeometry tells them to skip building vertices.
 */
#include "engine/render/RenderDevice.h"

namespace af {

namespace {

class NullDevice : public RenderDevice {
 public:
  NullDevice(int w, int h) : w_(w), h_(h) {}
  std::string name() const override { return "null"; }
  bool drawsGeometry() const override { return false; }
  void outputSize(int& w, int& h) const override {
    w = w_;
    h = h_;
  }
  void Begin() override {}
  void SetClip(const PixelRect*) override {}
  void FillRect(const PixelRect&, const Color&) override {}
  void Draw(const Texture*, const DeviceVertex*, int, const int*, int) override {}
  // False means no pixels were written, so the bitmap passed in stays as it was.
  bool ReadPixels(Bitmap&) override { return false; }

 private:
  int w_, h_;
};

}  // namespace

std::unique_ptr<RenderDevice> CreateNullDevice(int width, int height) {
  return std::make_unique<NullDevice>(width, height);
}

}  // namespace af
