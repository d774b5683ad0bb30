/*
 * Forwards the static Time calls to the clock installed in Time::current, which must be set before
 * any of them is used.
 */
#include "engine/time/Clock.h"

#include <cassert>

namespace af {

Clock* Time::current = nullptr;

namespace {
Clock& C() {
  assert(Time::current && "No clock installed. Create an af::Runtime first.");
  return *Time::current;
}
}  // namespace

float Time::deltaTime() {
  // Lets the same code run in frame and fixed updates: with the defaults it reads 0.02 in a fixed
  // step.
  return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime;
}
float Time::unscaledDeltaTime() {
  return C().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
  return C().fixedDeltaTime;
}
double Time::time() {
  return C().time;
}
double Time::unscaledTime() {
  return C().unscaledTime;
}
float Time::timeScale() {
  return C().timeScale;
}
void Time::SetTimeScale(float scale) {
  C().timeScale = scale < 0.0f ? 0.0f : scale;
}
int64_t Time::frameCount() {
  return C().frameCount;
}

}  // namespace af
