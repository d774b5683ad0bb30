#include "engine/app/App.h"

#include <chrono>

namespace af {

bool HeadlessBackend::PumpEvents(Runtime& rt) {
  return !rt.quitRequested();
}

RunResult App::Run(int64_t maxFrames, const std::function<void(int64_t)>& afterFrame) {
  RunResult r;
  const auto start = std::chrono::steady_clock::now();
  const double t0 = rt_.clock().time;
  while (maxFrames <= 0 || r.frames < maxFrames) {
    if (!backend_.PumpEvents(rt_)) {
      r.quit = true;
      break;
    }
    rt_.Frame(backend_.NextFrameTime());
    r.frameTimes.Add(rt_.lastFrameTimes());
    backend_.Present(rt_);
    ++r.frames;
    if (afterFrame) afterFrame(r.frames);
    if (rt_.quitRequested()) {
      r.quit = true;
      break;
    }
  }
  // Reaching the frame limit ends the run as quitting does, so components save on the way out.
  rt_.BroadcastQuit();
  r.gameSeconds = rt_.clock().time - t0;
  r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return r;
}

}  // namespace af
