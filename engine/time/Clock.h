#pragma once
// The frame clock: scaled and unscaled time, the global time scale and the fixed step.
#include <cstdint>

namespace af {

struct Clock {
  // Seconds of game time (scaled) and of real time since the runtime started.
  double time = 0.0;
  double unscaledTime = 0.0;
  // Game time at the start of the current fixed step.
  double fixedTime = 0.0;
  // This frame's duration in seconds, after the cap; scaled and unscaled.
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  // Applied to frame time; 0 stands still (pause). Never negative.
  float timeScale = 1.0f;
  // Duration of one physics step in game seconds.
  float fixedDeltaTime = 0.02f;
  // A frame longer than this (a hitch, a debugger stop) counts as this long.
  float maximumDeltaTime = 0.1f;
  // At most this many fixed steps per frame at time scale 1, and this many times the time
  // scale when faster, so a capped frame is always covered (5 x 0.02 s = 0.1 s of real time)
  // and physics keeps in step with game time; a stalled machine is still held to it.
  int maxFixedStepsPerFrame = 5;
  // Number of the current frame (1 in the first); between frames, the last one run.
  int64_t frameCount = 0;
  // True while fixed updates run: Time::deltaTime() then reads the fixed step.
  bool inFixedStep = false;

  // Carry-over between frames for the fixed step, in game seconds.
  double fixedAccumulator = 0.0;
};

// Static read access to the clock of the current runtime.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static double time();
  static double unscaledTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static int64_t frameCount();

  // The runtime installs its clock here; tests may install their own.
  static Clock* current;
};

}  // namespace af
