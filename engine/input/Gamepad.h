#pragma once
// Game controllers as one gamepad: buttons and axes by the names SDL gives them ("a", "b",
// "x", "y", "back", "start", "leftshoulder", "dpup" ...; axes "leftx", "lefty", "rightx",
// "righty", "lefttrigger", "righttrigger"). Several controllers read as one: a button is held
// while any of them holds it, an axis reads the one pushed furthest. Unplugging a controller
// releases what it held, so nothing stays pressed.
//
// Axis values are -1..1 as the controller reports them (sticks: x right, y down; triggers
// 0..1). Reads apply a dead zone: near the rest position an axis reads 0, beyond it the value
// is rescaled so that it still runs up to 1.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"

namespace af {

class GamepadState {
 public:
  // Events, applied in order by Apply (the input system does it at the start of a frame).
  void QueueConnected(int pad);
  void QueueDisconnected(int pad);
  void QueueButton(int pad, std::string_view name, bool down);
  void QueueAxis(int pad, std::string_view name, float value);
  void Apply();

  int count() const { return static_cast<int>(pads_.size()); }
  bool connected(int pad) const { return Find(pad) != nullptr; }
  bool button(std::string_view name) const;
  // Pressed or released in this frame (both, for a press shorter than a frame).
  bool buttonDown(std::string_view name) const;
  bool buttonUp(std::string_view name) const;
  // With the dead zone applied to this axis alone.
  float axis(std::string_view name) const;
  // A stick ("left" or "right") as a direction with x right and y up, like screen positions;
  // the dead zone applies to its length, so a slight push off an axis is kept.
  Vec2 stick(std::string_view side) const;

  float deadZone = 0.2f;

 private:
  struct Pad {
    int id = 0;
    std::unordered_set<std::string> held;
    std::unordered_map<std::string, float> axes;
  };
  struct Event {
    enum class Kind { Connected, Disconnected, Button, Axis } kind;
    int pad = 0;
    std::string name;
    float value = 0.0f;
  };
  const Pad* Find(int id) const;
  Pad* Find(int id);
  bool HeldByAny(const std::string& name) const;
  float Raw(const std::string& name) const;
  void Release(Pad& pad, const std::string& name);

  std::vector<Pad> pads_;
  std::vector<Event> queue_;
  std::unordered_set<std::string> down_, up_;
};

}  // namespace af
