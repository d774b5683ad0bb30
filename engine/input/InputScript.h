#pragma once
// Scripted input: a file of pointer and key events, one JSON object a line, played into the
// input system at the frames it names, the same path a device takes.
//
//   {"frame": 12, "type": "down", "x": 270, "y": 700}     also "move" and "up"
//   {"frame": 40, "type": "key", "key": "v"}              pressed at 40, released at 41
//   {"frame": 50, "type": "pad", "connected": true}        a game controller plugged in (or out)
//   {"frame": 52, "type": "pad", "axis": "leftx", "value": 0.5}   held until the next value
//   {"frame": 60, "type": "pad", "button": "a", "down": true}     held until "down": false
//
// Positions are portrait pixels: the 540 x 960 canvas, origin at the top-left, y down.
// Frames count the run's frames from 0 and may not go backwards.
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"

namespace af {

class InputSystem;

struct ScriptedEvent {
  enum class Kind { Down, Move, Up, Key, PadConnected, PadDisconnected, PadButton, PadAxis };
  int64_t frame = 0;
  Kind kind = Kind::Down;
  Vec2 position{0.0f};  // portrait pixels
  std::string key;      // also the controller's button or axis
  bool down = false;    // a controller button
  float value = 0.0f;   // a controller axis, -1..1
};

// Whether a name is one the window can hear, in lower case (SDL's names: one character for a
// printable key, "space", "escape", "left shift", "keypad 5", "f1".."f24", ...), and a game
// controller's button or axis name ("a", "start", "dpup", ...; "leftx", "lefttrigger", ...).
bool IsKeyName(std::string_view name);
bool IsPadButtonName(std::string_view name);
bool IsPadAxisName(std::string_view name);

// Reads every line; on the first bad line returns false with "line N: what is wrong".
bool ParseInputScript(std::istream& in, std::vector<ScriptedEvent>& out, std::string& error);
bool LoadInputScript(const std::string& path, std::vector<ScriptedEvent>& out, std::string& error);

// Portrait pixels to and from interface canvas units (1080 x 1920, origin bottom-left).
inline Vec2 PortraitToCanvas(Vec2 p) {
  return {p.x * 2.0f, 1920.0f - p.y * 2.0f};
}
inline Vec2 CanvasToPortrait(Vec2 c) {
  return {c.x * 0.5f, (1920.0f - c.y) * 0.5f};
}

// Add it to the runtime before the InputSystem, so a frame's events apply in that frame.
class InputScript : public System {
 public:
  InputScript(InputSystem& input, std::vector<ScriptedEvent> events);
  void BeginFrame() override;
  bool finished() const { return next_ >= events_.size() && pendingKeyUps_.empty(); }
  int64_t frame() const { return frame_; }

 private:
  InputSystem* input_;
  std::vector<ScriptedEvent> events_;
  size_t next_ = 0;
  int64_t frame_ = 0;
  std::vector<std::string> pendingKeyUps_;
};

}  // namespace af
