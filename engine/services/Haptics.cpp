#include "engine/services/Haptics.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace af {

namespace {

struct State {
  bool enabled = false;  // controllers in use
  bool pulses = true;
  SDL_GameController* controller = nullptr;
};
State& S() {
  static State s;
  return s;
}

const char* Name(HapticPulse p) {
  return p == HapticPulse::Light ? "light" : "medium";
}

// The open controller, or the first one plugged in since; null when none.
SDL_GameController* Controller() {
  State& s = S();
  if (!s.enabled) return nullptr;
  if (s.controller && !SDL_GameControllerGetAttached(s.controller)) {
    SDL_GameControllerClose(s.controller);
    s.controller = nullptr;
  }
  if (!s.controller) {
    const int n = SDL_NumJoysticks();
    for (int i = 0; i < n && !s.controller; ++i)
      if (SDL_IsGameController(i)) s.controller = SDL_GameControllerOpen(i);
  }
  return s.controller;
}

}  // namespace

void Haptics::SetEnabled(bool on) {
  S().pulses = on;
}

bool Haptics::enabled() {
  return S().pulses;
}

void Haptics::Pulse(HapticPulse pulse) {
  if (!S().pulses) return;
  if (SDL_GameController* c = Controller()) {
    // Both motors: the low one gives weight, the high one the tick. Short enough to feel
    // like a tap rather than a buzz.
    const bool light = pulse == HapticPulse::Light;
    const Uint16 low = light ? 0x2000 : 0x6000;
    const Uint16 high = light ? 0x5000 : 0x9000;
    const Uint32 ms = light ? 25 : 45;
    if (SDL_GameControllerRumble(c, low, high, ms) == 0) return;
  }
  log::Debug("Haptic pulse: {}", Name(pulse));
}

bool Haptics::UseControllers(bool on) {
  State& s = S();
  if (on == s.enabled) return true;
  if (on) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
      log::Warning("No game controllers for haptics: {}", SDL_GetError());
      return false;
    }
    s.enabled = true;
    return true;
  }
  if (s.controller) SDL_GameControllerClose(s.controller);
  s.controller = nullptr;
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  s.enabled = false;
  return true;
}

bool Haptics::controllerConnected() {
  return Controller() != nullptr;
}

}  // namespace af
