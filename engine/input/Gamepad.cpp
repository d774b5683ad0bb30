/*
 * Merges several controllers into one gamepad. Queued events change nothing that reads can see
 * until Apply plays them in order onto the state of each controller. down_ and up_ describe the
 * merged gamepad: a press counts only if no controller held the button before, a release only if
 * none holds it after. Names go through NormalizeKeyName both when queued and when read, so the
 * two sides match.
 */
#include "engine/input/Gamepad.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace af {

namespace {

// With a zone of 0.2, an input of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and -0.6 gives -0.5. A zone
// of 1 or more reads 0, which also avoids dividing by zero. The cap matters for stick lengths,
// which reach about 1.41 in a corner.
float DeadZone(float v, float zone) {
  const float a = std::abs(v);
  if (a <= zone || zone >= 1.0f) return 0.0f;
  return std::copysign(std::min(1.0f, (a - zone) / (1.0f - zone)), v);
}

}  // namespace

void GamepadState::QueueConnected(int pad) {
  queue_.push_back({Event::Kind::Connected, pad, {}, 0.0f});
}
void GamepadState::QueueDisconnected(int pad) {
  queue_.push_back({Event::Kind::Disconnected, pad, {}, 0.0f});
}
void GamepadState::QueueButton(int pad, std::string_view name, bool down) {
  queue_.push_back({Event::Kind::Button, pad, NormalizeKeyName(name), down ? 1.0f : 0.0f});
}
void GamepadState::QueueAxis(int pad, std::string_view name, float value) {
  // A value that is not a number would poison every read; it counts as the rest position.
  const float v = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
  queue_.push_back({Event::Kind::Axis, pad, NormalizeKeyName(name), v});
}

const GamepadState::Pad* GamepadState::Find(int id) const {
  for (const Pad& p : pads_)
    if (p.id == id) return &p;
  return nullptr;
}
GamepadState::Pad* GamepadState::Find(int id) {
  for (Pad& p : pads_)
    if (p.id == id) return &p;
  return nullptr;
}

bool GamepadState::HeldByAny(const std::string& name) const {
  for (const Pad& p : pads_)
    if (p.held.count(name)) return true;
  return false;
}

void GamepadState::Release(Pad& pad, const std::string& name) {
  // Erased first, so HeldByAny sees only the other holders. A release of something this controller
  // did not hold changes nothing.
  if (pad.held.erase(name) && !HeldByAny(name)) up_.insert(name);
}

void GamepadState::Apply() {
  // Cleared even when no events wait, so a press or release shows until the next Apply only.
  down_.clear();
  up_.clear();
  std::vector<Event> events;
  events.swap(queue_);
  for (Event& e : events) {
    Pad* pad = Find(e.pad);
    switch (e.kind) {
      case Event::Kind::Connected:
        // A repeated connect for a known id is ignored and keeps what that controller holds.
        if (!pad) pads_.push_back(Pad{e.pad, {}, {}});
        break;
      case Event::Kind::Disconnected:
        if (!pad) break;
        // Loops over a copy, because Release erases from pad->held.
        for (const std::string& name : std::vector<std::string>(pad->held.begin(), pad->held.end()))
          Release(*pad, name);
        // Erasing shifts the later controllers and leaves `pad` unusable, which is why the lookup
        // is repeated for each event.
        pads_.erase(pads_.begin() + (pad - pads_.data()));
        break;
      case Event::Kind::Button:
        // Late events of a controller already unplugged (or never announced) are dropped:
        // nothing could release what they press.
        if (!pad) break;
        if (e.value > 0.5f) {
          // Tested before the insert, or the button would count as already held. If pad 1 holds
          // "a" and pad 2 presses it too, there is no new press, and the release comes when the
          // second of them lets go.
          if (!HeldByAny(e.name)) down_.insert(e.name);
          pad->held.insert(e.name);
        } else {
          Release(*pad, e.name);
        }
        break;
      case Event::Kind::Axis:
        if (pad) pad->axes[e.name] = e.value;
        break;
    }
  }
}

bool GamepadState::button(std::string_view name) const {
  return HeldByAny(NormalizeKeyName(name));
}
bool GamepadState::buttonDown(std::string_view name) const {
  return down_.count(NormalizeKeyName(name)) > 0;
}
bool GamepadState::buttonUp(std::string_view name) const {
  return up_.count(NormalizeKeyName(name)) > 0;
}

// Compares by size but keeps the sign: -0.9 on one controller wins over 0.5 on another. On a tie
// the controller earlier in the list stays.
float GamepadState::Raw(const std::string& name) const {
  float best = 0.0f;
  for (const Pad& p : pads_)
    if (const auto it = p.axes.find(name);
        it != p.axes.end() && std::abs(it->second) > std::abs(best))
      best = it->second;
  return best;
}

float GamepadState::axis(std::string_view name) const {
  return DeadZone(Raw(NormalizeKeyName(name)), deadZone);
}

Vec2 GamepadState::stick(std::string_view side) const {
  // Both axes from the controller whose stick is pushed furthest.
  const std::string s = NormalizeKeyName(side), xName = s + "x", yName = s + "y";
  Vec2 raw(0.0f);
  for (const Pad& p : pads_) {
    const auto x = p.axes.find(xName), y = p.axes.find(yName);
    const Vec2 v(x != p.axes.end() ? x->second : 0.0f, y != p.axes.end() ? -y->second : 0.0f);
    if (glm::length(v) > glm::length(raw)) raw = v;
  }
  const float length = glm::length(raw);
  // A centred stick has no direction, and dividing by its length would give NaN.
  if (length <= 0.0f) return Vec2(0.0f);
  // Scales the length and keeps the direction: (0.3, 0.4) has length 0.5, which a zone of 0.2
  // turns into 0.375, giving (0.225, 0.3).
  return raw / length * DeadZone(length, deadZone);
}

}  // namespace af
