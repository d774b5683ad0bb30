#pragma once
// Draws the frame after late update: the world renderers seen by the main camera, sorted,
// then the overlays (the interface canvases), into the device. Add it to the runtime last.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Batcher.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderDevice.h"

namespace af {

class Renderer;

class RenderSystem : public System {
 public:
  explicit RenderSystem(std::unique_ptr<RenderDevice> device);
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // The render system made last and still alive, or null.
  static RenderSystem* current();

  RenderDevice& device() { return *device_; }
  void Render() override;

  // Drawn after the world in the order added, each with a batcher it sets its own transform on.
  using Overlay = std::function<void(Batcher&)>;
  int AddOverlay(Overlay draw);
  void RemoveOverlay(int handle);

  struct Entry {
    int sortingOrder;
    float depth;
    uint64_t creation;
    // Read as null once the renderer is destroyed (objects go at the end of the frame).
    Ref<Renderer> renderer;
  };
  // The world renderers in drawing order, as drawn in the last frame; with a device that draws
  // nothing (the null device) nothing sorts them in the frame, and they are sorted as they
  // stand when asked for.
  const std::vector<Entry>& drawList();

  struct Stats {
    int renderers = 0, drawCalls = 0, vertices = 0;
  };
  const Stats& stats() const { return stats_; }

  // Keeps a copy of every finished frame, for --screenshot (costs a read-back per frame).
  void SetKeepLastFrame(bool on) { keepLastFrame_ = on; }
  const Bitmap& lastFrame() const { return lastFrame_; }
  // Writes the game area of the last kept frame as PNG (without the bars of a window that is
  // not 9:16, such as a full screen).
  bool SaveScreenshot(const std::string& path) const;

 private:
  std::unique_ptr<RenderDevice> device_;
  std::map<int, Overlay> overlays_;
  int nextOverlay_ = 1;
  // Brings the list up to date: refreshes its keys, and sorts only when the order changed.
  void UpdateDrawList();

  std::vector<Entry> drawList_;
  uint64_t drawListRenderers_ = UINT64_MAX;  // enabledRenderersVersion the list was made from
  bool drawListStale_ = false;
  GeometryBuilder builder_;
  Stats stats_;
  bool keepLastFrame_ = false;
  Bitmap lastFrame_;
  PixelRect lastGame_;  // the game area of lastFrame_, in screen coordinates
  RenderSystem* previous_ = nullptr;
};

}  // namespace af
