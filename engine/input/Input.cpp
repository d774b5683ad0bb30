/*
 * Turns queued pointer and key events into per-frame state and serves it through static reads.
 * Sources add to the queues at any time; BeginFrame drains them in order, works out the held,
 * pressed and released flags, and hands each event to the recorder if one is set. The static Input
 * methods then read whichever system gCurrent points to and fall back to false, zero or a default
 * touch without one. Pointer and key state changes only in BeginFrame, so reads within a frame
 * agree.
 */
#include "engine/input/Input.h"

#include <cctype>

#include "engine/input/InputRecording.h"
#include "engine/render/Screen.h"

namespace af {

namespace {
InputSystem* gCurrent = nullptr;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes above 0x7F give where char is signed.
std::string NormalizeKeyName(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Remembers the system it replaces, so nested systems destroyed in reverse order hand gCurrent
// back one step at a time.
InputSystem::InputSystem() : previous_(gCurrent) {
  gCurrent = this;
}
InputSystem::~InputSystem() {
  if (gCurrent == this) gCurrent = previous_;
}
InputSystem* InputSystem::current() {
  return gCurrent;
}

// InputReplay bypasses this guard by calling EnqueuePointer directly; otherwise its own events
// would be dropped with the rest.
void InputSystem::QueuePointer(PointerEventKind kind, Vec2 screen) {
  if (!playback_) EnqueuePointer(kind, screen);
}
void InputSystem::QueueKey(std::string_view name, bool down) {
  if (!playback_) EnqueueKey(name, down);
}
void InputSystem::EnqueuePointer(PointerEventKind kind, Vec2 screen) {
  queue_.push_back({kind, screen});
}
void InputSystem::EnqueueKey(std::string_view name, bool down) {
  keyQueue_.push_back({NormalizeKeyName(name), down});
}

void InputSystem::BeginFrame() {
  const Vec2 before = position_;
  down_ = up_ = false;
  frameEvents_.clear();
  frameEvents_.swap(queue_);
  for (const PointerEvent& e : frameEvents_) {
    if (recorder_) recorder_->Pointer(frame_, e);
    position_ = e.position;
    if (e.kind == PointerEventKind::Down) {
      held_ = true;
      down_ = true;
    } else if (e.kind == PointerEventKind::Up && held_) {
      // An Up without a press before it sets no release flag, though it still moves position_ and
      // is recorded.
      held_ = false;
      up_ = true;
    }
  }
  // Net movement over the frame: moves from 10 to 14 and back to 12 give 2.
  delta_ = position_ - before;

  keysDown_.clear();
  keysUp_.clear();
  // A press and release queued for the same frame set both keysDown_ and keysUp_ and leave the key
  // unheld.
  for (const KeyEvent& k : keyQueue_) {
    if (recorder_) recorder_->Key(frame_, k.name, k.down);
    if (k.down) {
      if (keysHeld_.insert(k.name).second) keysDown_.insert(k.name);  // key repeat is not a press
    } else if (keysHeld_.erase(k.name)) {
      keysUp_.insert(k.name);
    }
  }
  keyQueue_.clear();
  ++frame_;
  gamepad_.Apply();
}

bool InputSystem::key(std::string_view n) const {
  return keysHeld_.count(NormalizeKeyName(n)) > 0;
}
bool InputSystem::keyDown(std::string_view n) const {
  return keysDown_.count(NormalizeKeyName(n)) > 0;
}
bool InputSystem::keyUp(std::string_view n) const {
  return keysUp_.count(NormalizeKeyName(n)) > 0;
}

bool Input::GetMouseButton(int b) {
  return b == 0 && gCurrent && gCurrent->held();
}
bool Input::GetMouseButtonDown(int b) {
  return b == 0 && gCurrent && gCurrent->pressedThisFrame();
}
bool Input::GetMouseButtonUp(int b) {
  return b == 0 && gCurrent && gCurrent->releasedThisFrame();
}
Vec3 Input::mousePosition() {
  const Vec2 p = gCurrent ? gCurrent->position() : Vec2(0.0f);
  return {p.x, p.y, 0.0f};
}
Vec2 Input::canvasPosition() {
  return Screen::ScreenToCanvas(gCurrent ? gCurrent->position() : Vec2(0.0f));
}

int Input::touchCount() {
  // A tap that began and ended within one frame still counts, through releasedThisFrame.
  return gCurrent && (gCurrent->held() || gCurrent->releasedThisFrame()) ? 1 : 0;
}

Touch Input::GetTouch(int index) {
  Touch t;
  if (!gCurrent || index != 0) return t;
  t.position = gCurrent->position();
  t.deltaPosition = gCurrent->delta();
  // held() is tested too, so a tap within one frame reports Ended rather than Began.
  if (gCurrent->pressedThisFrame() && gCurrent->held())
    t.phase = TouchPhase::Began;
  else if (gCurrent->releasedThisFrame())
    t.phase = TouchPhase::Ended;
  else if (gCurrent->delta() != Vec2(0.0f))
    t.phase = TouchPhase::Moved;
  else
    t.phase = TouchPhase::Stationary;
  return t;
}

bool Input::GetKey(std::string_view n) {
  return gCurrent && gCurrent->key(n);
}
bool Input::GetKeyDown(std::string_view n) {
  return gCurrent && gCurrent->keyDown(n);
}
bool Input::GetKeyUp(std::string_view n) {
  return gCurrent && gCurrent->keyUp(n);
}
bool Input::anyKeyDown() {
  return gCurrent && gCurrent->anyKeyDown();
}

int Input::gamepadCount() {
  return gCurrent ? gCurrent->gamepad().count() : 0;
}
bool Input::GetGamepadButton(std::string_view n) {
  return gCurrent && gCurrent->gamepad().button(n);
}
bool Input::GetGamepadButtonDown(std::string_view n) {
  return gCurrent && gCurrent->gamepad().buttonDown(n);
}
bool Input::GetGamepadButtonUp(std::string_view n) {
  return gCurrent && gCurrent->gamepad().buttonUp(n);
}
float Input::GetGamepadAxis(std::string_view n) {
  return gCurrent ? gCurrent->gamepad().axis(n) : 0.0f;
}
Vec2 Input::GetGamepadStick(std::string_view side) {
  return gCurrent ? gCurrent->gamepad().stick(side) : Vec2(0.0f);
}

void SyntheticInput::PointerDownCanvas(Vec2 c) {
  PointerDown(Screen::CanvasToScreen(c));
}
void SyntheticInput::PointerMoveCanvas(Vec2 c) {
  PointerMove(Screen::CanvasToScreen(c));
}
void SyntheticInput::PointerUpCanvas(Vec2 c) {
  PointerUp(Screen::CanvasToScreen(c));
}

}  // namespace af
