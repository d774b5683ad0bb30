#pragma once
// Short haptic pulses. With controllers in use, a connected game controller rumbles;
// otherwise (and always headless) a pulse is only logged at debug level.
namespace af {

enum class HapticPulse { Light, Medium };

class Haptics {
 public:
  // Does nothing while pulses are switched off (a player's setting).
  static void Pulse(HapticPulse pulse);
  static void SetEnabled(bool on);
  static bool enabled();
  static void Light() { Pulse(HapticPulse::Light); }
  static void Medium() { Pulse(HapticPulse::Medium); }

  // Turns SDL's controller support on or off (the window app turns it on; it needs SDL's
  // event pump running). False when it can't be started.
  static bool UseControllers(bool on);
  // A controller is open and still attached.
  static bool controllerConnected();
};

}  // namespace af
