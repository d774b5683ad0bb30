#pragma once
// A corner of the game area that shows what the frames cost: frame rate, and the average and
// largest real time of the whole frame and of its update, physics and render phases, over the
// last half second. Toggled by F3. It joins the runtime's frame when made: make it after the
// input system, so it sees each frame's keys, and drop it before the render system.
#include <string>

#include "engine/core/Runtime.h"

namespace af {

class InputSystem;
class RenderSystem;
class Batcher;

class FrameTimeOverlay : public System {
 public:
  // `input` null reads InputSystem::current().
  FrameTimeOverlay(Runtime& rt, RenderSystem& render, InputSystem* input = nullptr);
  ~FrameTimeOverlay() override;
  FrameTimeOverlay(const FrameTimeOverlay&) = delete;
  FrameTimeOverlay& operator=(const FrameTimeOverlay&) = delete;

  bool visible() const { return visible_; }
  void SetVisible(bool on) { visible_ = on; }
  // The lines shown, refreshed every half second (a label drawn anew each frame would cost
  // more than the frame it measures).
  const std::string& text() const { return text_; }

  void BeginFrame() override;

 private:
  void Draw(Batcher& batch);

  Runtime& rt_;
  RenderSystem& render_;
  InputSystem* input_;
  int overlay_ = 0;
  bool visible_ = false;
  std::string text_;
  // Since the text was last made.
  int frames_ = 0;
  double seconds_ = 0.0;
  FrameTimes sum_, max_;
};

}  // namespace af
