#pragma once
// What the frame loop needs from the outside world: events, a clock and a place to show the
// frame. The headless backend runs simulated frames as fast as the machine can; the window
// backend (SDL) paces real ones.
#include <string>

namespace af {

class Runtime;

class Backend {
 public:
  virtual ~Backend() = default;
  // Reads pending events (input, focus, quit) into the runtime. False once the app must quit.
  virtual bool PumpEvents(Runtime& rt) = 0;
  // Duration of the frame about to run, in real seconds.
  virtual float NextFrameTime() = 0;
  // Shows the rendered frame and waits for the frame pacing, if any.
  virtual void Present(Runtime& /*rt*/) {}
  virtual bool headless() const = 0;
};

// Simulated frames of a fixed duration; no window, no pacing.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(float fps = 60.0f) : frameTime_(fps > 0 ? 1.0f / fps : 1.0f / 60) {}
  bool PumpEvents(Runtime& rt) override;
  float NextFrameTime() override { return frameTime_; }
  bool headless() const override { return true; }

 private:
  float frameTime_;
};

// Another backend's events, presentation and pacing, but every frame the same simulated
// duration: a window run whose game time must not depend on how fast the machine is.
class FixedStepBackend : public Backend {
 public:
  FixedStepBackend(Backend& inner, float fps) : inner_(inner), frameTime_(1.0f / fps) {}
  bool PumpEvents(Runtime& rt) override { return inner_.PumpEvents(rt); }
  float NextFrameTime() override {
    inner_.NextFrameTime();  // keeps the inner pacing's frame start
    return frameTime_;
  }
  void Present(Runtime& rt) override { inner_.Present(rt); }
  bool headless() const override { return inner_.headless(); }

 private:
  Backend& inner_;
  float frameTime_;
};

}  // namespace af
