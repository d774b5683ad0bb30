#pragma once
// Input as the game reads it: the primary touch (from the mouse or a touch screen),
// keyboard keys by name and the game controllers' buttons and axes (engine/input/Gamepad.h).
// Backends and synthetic sources queue events into the InputSystem; it applies them at the
// start of the next frame, so a person, a test and the autoplayer all take the same path.
//
// Positions are screen pixels, origin bottom-left, y up (see Screen); canvas positions are
// in the 1080 x 1920 interface canvas.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Gamepad.h"

namespace af {

class InputRecorder;
class InputReplay;

enum class PointerEventKind { Down, Move, Up };

struct PointerEvent {
  PointerEventKind kind;
  Vec2 position;  // screen pixels
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Stationary;
};

// Key names are lower case: "space", "a", "0", "`", "escape", "return", "left shift", "f1".
std::string NormalizeKeyName(std::string_view name);

class InputSystem : public System {
 public:
  InputSystem();
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // The input system made last and still alive, or null.
  static InputSystem* current();

  // Ignored while a recording plays (see InputReplay): its events are the run's whole input.
  void QueuePointer(PointerEventKind kind, Vec2 screen);
  void QueueKey(std::string_view name, bool down);
  // Controllers by an id of the source's choosing; events of one not connected are dropped.
  void QueueGamepadConnected(int pad) { gamepad_.QueueConnected(pad); }
  void QueueGamepadDisconnected(int pad) { gamepad_.QueueDisconnected(pad); }
  void QueueGamepadButton(std::string_view name, bool down, int pad = 0) {
    gamepad_.QueueButton(pad, name, down);
  }
  void QueueGamepadAxis(std::string_view name, float value, int pad = 0) {
    gamepad_.QueueAxis(pad, name, value);
  }

  void BeginFrame() override;
  // Frames begun so far: during BeginFrame, the number (from 0) of the frame being applied.
  int64_t framesBegun() const { return frame_; }
  // Sees every event as it is applied, whatever queued it (null: none).
  void SetRecorder(InputRecorder* recorder) { recorder_ = recorder; }

  // This frame's state.
  bool held() const { return held_; }
  bool pressedThisFrame() const { return down_; }
  bool releasedThisFrame() const { return up_; }
  Vec2 position() const { return position_; }
  Vec2 delta() const { return delta_; }
  // The pointer events applied this frame, in order (the interface routes them).
  const std::vector<PointerEvent>& pointerEvents() const { return frameEvents_; }

  bool key(std::string_view name) const;
  bool keyDown(std::string_view name) const;
  bool keyUp(std::string_view name) const;
  bool anyKeyDown() const { return !keysDown_.empty(); }

  const GamepadState& gamepad() const { return gamepad_; }
  GamepadState& gamepad() { return gamepad_; }

 private:
  friend class InputReplay;
  void EnqueuePointer(PointerEventKind kind, Vec2 screen);
  void EnqueueKey(std::string_view name, bool down);

  struct KeyEvent {
    std::string name;
    bool down;
  };
  std::vector<PointerEvent> queue_, frameEvents_;
  std::vector<KeyEvent> keyQueue_;
  std::unordered_set<std::string> keysHeld_, keysDown_, keysUp_;
  bool held_ = false, down_ = false, up_ = false;
  Vec2 position_{0.0f}, delta_{0.0f};
  int64_t frame_ = 0;
  InputRecorder* recorder_ = nullptr;
  const InputReplay* playback_ = nullptr;
  GamepadState gamepad_;
  InputSystem* previous_ = nullptr;
};

// Static reads of the current input system (all false or zero without one).
class Input {
 public:
  // Button 0 is the primary touch; others read false.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec3 mousePosition();
  static Vec2 canvasPosition();
  // 1 while the touch is held and in the frame it ended, else 0.
  static int touchCount();
  static Touch GetTouch(int index);

  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  static bool anyKeyDown();

  // The game controllers, read as one (see GamepadState).
  static int gamepadCount();
  static bool GetGamepadButton(std::string_view name);
  static bool GetGamepadButtonDown(std::string_view name);
  static bool GetGamepadButtonUp(std::string_view name);
  static float GetGamepadAxis(std::string_view name);
  static Vec2 GetGamepadStick(std::string_view side);
};

// Drives the input system like a person would: tests and the autoplayer use it.
class SyntheticInput {
 public:
  explicit SyntheticInput(InputSystem& input) : input_(&input) {}
  void PointerDown(Vec2 screen) { input_->QueuePointer(PointerEventKind::Down, screen); }
  void PointerMove(Vec2 screen) { input_->QueuePointer(PointerEventKind::Move, screen); }
  void PointerUp(Vec2 screen) { input_->QueuePointer(PointerEventKind::Up, screen); }
  // The same in canvas units.
  void PointerDownCanvas(Vec2 canvas);
  void PointerMoveCanvas(Vec2 canvas);
  void PointerUpCanvas(Vec2 canvas);
  // Down and up in the same frame.
  void Tap(Vec2 screen) {
    PointerDown(screen);
    PointerUp(screen);
  }
  void KeyDown(std::string_view name) { input_->QueueKey(name, true); }
  void KeyUp(std::string_view name) { input_->QueueKey(name, false); }
  // A controller plugged in, pressed, pushed and unplugged.
  void GamepadConnect(int pad = 0) { input_->QueueGamepadConnected(pad); }
  void GamepadDisconnect(int pad = 0) { input_->QueueGamepadDisconnected(pad); }
  void GamepadButtonDown(std::string_view name, int pad = 0) {
    input_->QueueGamepadButton(name, true, pad);
  }
  void GamepadButtonUp(std::string_view name, int pad = 0) {
    input_->QueueGamepadButton(name, false, pad);
  }
  void GamepadAxis(std::string_view name, float value, int pad = 0) {
    input_->QueueGamepadAxis(name, value, pad);
  }

 private:
  InputSystem* input_;
};

}  // namespace af
