#pragma once
// The frame loop: pumps the backend, runs one runtime frame, presents.
#include <cstdint>
#include <functional>

#include "engine/app/Backend.h"
#include "engine/app/FrameStats.h"
#include "engine/core/Runtime.h"

namespace af {

struct RunResult {
  int64_t frames = 0;
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  bool quit = false;      // ended by a quit request rather than the frame limit
  FrameStats frameTimes;  // real time of each frame's phases
};

class App {
 public:
  App(Runtime& rt, Backend& backend) : rt_(rt), backend_(backend) {}
  // Runs until quit, or for `maxFrames` frames when it is positive; either way the run ends
  // with OnApplicationQuit. `afterFrame` runs after each frame (tests, the autoplayer,
  // screenshots).
  RunResult Run(int64_t maxFrames = 0, const std::function<void(int64_t)>& afterFrame = {});

 private:
  Runtime& rt_;
  Backend& backend_;
};

}  // namespace af
