/*
 * Reads a list of input events, one JSON object per line, and plays it into an InputSystem.
 * ParseInputScript checks each line and stops at the first bad one, naming its line number, so a
 * script that loads has its events in frame order with known names. InputScript then walks that
 * list one frame per BeginFrame call, queueing touches through SyntheticInput and keys and
 * controller events directly. The normal queues are used, so pointer and key events are dropped
 * while an InputReplay is attached. Names are lowered before they are checked, because the tables
 * hold lower case only.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace af {

namespace {

// The names the window hears (SDL's, in lower case): one character for a printable key, or
// one of these. A name outside them could never match a key the game asks for.
constexpr std::string_view kNamedKeys[] = {"return",
                                           "escape",
                                           "backspace",
                                           "tab",
                                           "space",
                                           "capslock",
                                           "printscreen",
                                           "scrolllock",
                                           "pause",
                                           "insert",
                                           "home",
                                           "pageup",
                                           "delete",
                                           "end",
                                           "pagedown",
                                           "right",
                                           "left",
                                           "down",
                                           "up",
                                           "numlock",
                                           "application",
                                           "power",
                                           "execute",
                                           "help",
                                           "menu",
                                           "select",
                                           "stop",
                                           "again",
                                           "undo",
                                           "cut",
                                           "copy",
                                           "paste",
                                           "find",
                                           "mute",
                                           "volumeup",
                                           "volumedown",
                                           "alterase",
                                           "sysreq",
                                           "cancel",
                                           "clear",
                                           "prior",
                                           "separator",
                                           "out",
                                           "oper",
                                           "clearagain",
                                           "crsel",
                                           "exsel",
                                           "thousandsseparator",
                                           "decimalseparator",
                                           "currencyunit",
                                           "currencysubunit",
                                           "left ctrl",
                                           "left shift",
                                           "left alt",
                                           "left gui",
                                           "right ctrl",
                                           "right shift",
                                           "right alt",
                                           "right gui",
                                           "modeswitch",
                                           "audionext",
                                           "audioprev",
                                           "audiostop",
                                           "audioplay",
                                           "audiomute",
                                           "mediaselect",
                                           "www",
                                           "mail",
                                           "calculator",
                                           "computer",
                                           "ac search",
                                           "ac home",
                                           "ac back",
                                           "ac forward",
                                           "ac stop",
                                           "ac refresh",
                                           "ac bookmarks",
                                           "brightnessdown",
                                           "brightnessup",
                                           "displayswitch",
                                           "kbdillumtoggle",
                                           "kbdillumdown",
                                           "kbdillumup",
                                           "eject",
                                           "sleep",
                                           "app1",
                                           "app2",
                                           "audiorewind",
                                           "audiofastforward",
                                           "softleft",
                                           "softright",
                                           "call",
                                           "endcall"};
// Matched exactly and in lower case by IsPadButtonName, so a button missing here makes
// ParseInputScript refuse the whole script.
constexpr std::string_view kPadButtons[] = {"a",
                                            "b",
                                            "x",
                                            "y",
                                            "back",
                                            "guide",
                                            "start",
                                            "leftstick",
                                            "rightstick",
                                            "leftshoulder",
                                            "rightshoulder",
                                            "dpup",
                                            "dpdown",
                                            "dpleft",
                                            "dpright",
                                            "misc1",
                                            "paddle1",
                                            "paddle2",
                                            "paddle3",
                                            "paddle4",
                                            "touchpad"};
// Triggers are axes, not buttons; as a "button" name "lefttrigger" is refused.
constexpr std::string_view kPadAxes[] = {"leftx",  "lefty",       "rightx",
                                         "righty", "lefttrigger", "righttrigger"};

// Taking the array by reference lets N be deduced, so a table can grow without a count to update.
// The comparison is exact: callers must lower the name first.
template <size_t N>
bool OneOf(std::string_view name, const std::string_view (&names)[N]) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// One UTF-8 character (a printable key on any layout).
bool OneCharacter(std::string_view s) {
  if (s.empty()) return false;
  const auto lead = static_cast<unsigned char>(s[0]);
  // The first byte gives the length of the character. For a lead of 0xC3, 0xC3 >> 5 is 6, so two
  // bytes are expected. A continuation byte such as 0x80 fits no pattern and gives 0, which never
  // equals the size of a non-empty name.
  const size_t n = lead < 0x80           ? 1
                   : (lead >> 5) == 0x6  ? 2
                   : (lead >> 4) == 0xE  ? 3
                   : (lead >> 3) == 0x1E ? 4
                                         : 0;
  // One-byte names must be visible: the space, control characters and 0x7F are refused, so the
  // space bar has to be written as "space".
  return n == s.size() && (n != 1 || (lead > 0x20 && lead != 0x7F));
}

}  // namespace

// Tries single characters and the table first, then the two patterned families, keypad and
// function keys. Expects a name already lowered by NormalizeKeyName: "F3" or "Space" fails here.
bool IsKeyName(std::string_view name) {
  if (OneCharacter(name) || OneOf(name, kNamedKeys)) return true;
  // The prefix is 7 characters long, so something must follow it. What follows is not checked.
  if (name.starts_with("keypad ")) return name.size() > 7;
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return false;
      n = n * 10 + (c - '0');
    }
    // Covers f1 to f24. For "f12" n goes 1, then 12; "f0" and "f25" are refused.
    return n >= 1 && n <= 24;
  }
  return false;
}

bool IsPadButtonName(std::string_view name) {
  return OneOf(name, kPadButtons);
}

bool IsPadAxisName(std::string_view name) {
  return OneOf(name, kPadAxes);
}

namespace {

bool Fail(std::string& error, size_t line, const std::string& what) {
  error = "line " + std::to_string(line) + ": " + what;
  return false;
}

// Reads a pointer coordinate from 0 to limit, both ends included. On failure only why is set; out
// keeps its value.
bool Coordinate(const nlohmann::json& j, const char* name, float limit, float& out,
                std::string& why) {
  const auto it = j.find(name);
  if (it == j.end() || !it->is_number()) {
    why = std::string("\"") + name + "\" must be a number";
    return false;
  }
  // Tested as a double before narrowing, so a value just above the limit is not rounded down onto
  // it: 540.000001 is refused.
  const double v = it->get<double>();
  if (!std::isfinite(v) || v < 0.0 || v > limit) {
    why = std::string("\"") + name + "\" must lie between 0 and " +
          std::to_string(static_cast<int>(limit));
    return false;
  }
  out = static_cast<float>(v);
  return true;
}

// A controller line: exactly one of "connected" (bool), "button" with "down" (bool), or "axis"
// with "value" (a number from -1 to 1).
bool ParsePad(const nlohmann::json& j, ScriptedEvent& e, std::string& why) {
  const auto connected = j.find("connected"), button = j.find("button"), axis = j.find("axis");
  const int given = (connected != j.end()) + (button != j.end()) + (axis != j.end());
  if (given != 1) {
    why = "a pad event needs one of \"connected\", \"button\" or \"axis\"";
    return false;
  }
  if (connected != j.end()) {
    if (!connected->is_boolean()) {
      why = "\"connected\" must be true or false";
      return false;
    }
    e.kind = connected->get<bool>() ? ScriptedEvent::Kind::PadConnected
                                    : ScriptedEvent::Kind::PadDisconnected;
    return true;
  }
  // axis may be dereferenced when button is absent: exactly one name was given and it was not
  // "connected".
  const auto& name = button != j.end() ? *button : *axis;
  if (!name.is_string() || name.get<std::string>().empty()) {
    why = std::string("\"") + (button != j.end() ? "button" : "axis") +
          "\" must name one, such as \"" + (button != j.end() ? "a" : "leftx") + "\"";
    return false;
  }
  // Stored lowered, so "LeftX" is accepted and reaches the input system as "leftx".
  e.key = NormalizeKeyName(name.get<std::string>());
  if (button != j.end() ? !IsPadButtonName(e.key) : !IsPadAxisName(e.key)) {
    why = std::string("unknown ") + (button != j.end() ? "button" : "axis") + " \"" + e.key +
          "\" (" +
          (button != j.end() ? "a, b, x, y, start, leftshoulder, dpup, ..."
                             : "leftx, lefty, rightx, righty, lefttrigger or righttrigger") +
          ")";
    return false;
  }
  if (button != j.end()) {
    // "down" has no default, so a button line states whether it is a press or a release; unlike a
    // key line, it is not released by itself.
    const auto down = j.find("down");
    if (down == j.end() || !down->is_boolean()) {
      why = "a button event needs \"down\": true or false";
      return false;
    }
    e.kind = ScriptedEvent::Kind::PadButton;
    e.down = down->get<bool>();
    return true;
  }
  const auto value = j.find("value");
  // The order matters: get<double>() throws on a value that is not a number, so is_number() comes
  // first. Both -1 and 1 are accepted.
  if (value == j.end() || !value->is_number() || !std::isfinite(value->get<double>()) ||
      std::abs(value->get<double>()) > 1.0) {
    why = "an axis event needs \"value\", a number from -1 to 1";
    return false;
  }
  e.kind = ScriptedEvent::Kind::PadAxis;
  e.value = value->get<float>();
  return true;
}

}  // namespace

// Each line goes through the same steps: JSON, frame, type, names, then the values of its type. On
// failure out holds the events before the bad line, so it should be used only when this returns
// true. An empty stream succeeds with no events.
bool ParseInputScript(std::istream& in, std::vector<ScriptedEvent>& out, std::string& error) {
  out.clear();
  std::string text;
  size_t line = 0;
  int64_t last = 0;
  while (std::getline(in, text)) {
    ++line;
    // Blank lines are skipped but still counted, so error messages match what an editor shows. The
    // \r is for files with Windows line endings.
    if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return Fail(error, line, "not a JSON object");
    ScriptedEvent e;
    const auto frame = j.find("frame");
    if (frame == j.end() || !frame->is_number_integer() || frame->get<int64_t>() < 0)
      return Fail(error, line, "\"frame\" must be a whole number from 0");
    e.frame = frame->get<int64_t>();
    // Equal frames are allowed, so several events can share one frame in script order. A step
    // backwards is refused because BeginFrame stops at the first event of a later frame and would
    // play the earlier one late.
    if (e.frame < last)
      return Fail(
          error, line,
          "frame " + std::to_string(e.frame) + " comes after frame " + std::to_string(last));
    const auto type = j.find("type");
    if (type == j.end() || !type->is_string())
      return Fail(error, line, "\"type\" must be \"down\", \"move\", \"up\", \"key\" or \"pad\"");
    const std::string t = type->get<std::string>();
    // A misspelt name ("X", "fram") would otherwise be dropped without a word.
    if (t == "pad" || t == "key" || t == "down" || t == "move" || t == "up") {
      // Only known types get here; an unknown one falls through to the last branch, whose message
      // lists the types. The views point to string literals, so they outlive the vector.
      const std::vector<std::string_view> known =
          t == "pad"   ? std::vector<std::string_view>{"frame", "type", "connected", "button",
                                                       "down",  "axis", "value"}
          : t == "key" ? std::vector<std::string_view>{"frame", "type", "key"}
                       : std::vector<std::string_view>{"frame", "type", "x", "y"};
      for (const auto& [name, value] : j.items())
        if (std::find(known.begin(), known.end(), name) == known.end())
          return Fail(error, line, "unknown name \"" + name + "\" in a " + t + " event");
    }
    if (t == "pad") {
      std::string why;
      if (!ParsePad(j, e, why)) return Fail(error, line, why);
    } else if (t == "key") {
      const auto key = j.find("key");
      if (key == j.end() || !key->is_string() || key->get<std::string>().empty())
        return Fail(error, line, "a key event needs \"key\", a key name such as \"v\"");
      e.kind = ScriptedEvent::Kind::Key;
      e.key = NormalizeKeyName(key->get<std::string>());
      // Refused while loading, because a key that matches nothing would be queued without any sign
      // of the mistake.
      if (!IsKeyName(e.key))
        return Fail(
            error, line,
            "unknown key name \"" + e.key +
                "\" (SDL's names in lower case, such as \"v\", \"space\", \"escape\", \"f3\")");
    } else {
      if (t == "down")
        e.kind = ScriptedEvent::Kind::Down;
      else if (t == "move")
        e.kind = ScriptedEvent::Kind::Move;
      else if (t == "up")
        e.kind = ScriptedEvent::Kind::Up;
      else
        return Fail(error, line, "unknown type \"" + t + "\" (down, move, up, key or pad)");
      std::string why;
      // Script positions use a 540 by 960 portrait area whatever the output size; BeginFrame
      // converts them on playing.
      if (!Coordinate(j, "x", 540.0f, e.position.x, why) ||
          !Coordinate(j, "y", 960.0f, e.position.y, why))
        return Fail(error, line, why);
    }
    last = e.frame;
    out.push_back(std::move(e));
  }
  return true;
}

bool LoadInputScript(const std::string& path, std::vector<ScriptedEvent>& out, std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    error = path + " is a folder, not a file";
    return false;
  }
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  if (!ParseInputScript(in, out, error)) {
    error = path + ", " + error;
    return false;
  }
  return true;
}

// Takes over the events, which must be in frame order as ParseInputScript leaves them. input is
// kept by pointer, so it must outlive this object.
InputScript::InputScript(InputSystem& input, std::vector<ScriptedEvent> events)
    : input_(&input), events_(std::move(events)) {}

// Queues this frame's events; they apply in the same frame only if this runs before
// InputSystem::BeginFrame. Releases of last frame's keys come first, so "v" on frames 5 and 6
// gives two presses: frame 6 queues up, then down. In the other order the down would count as a
// repeat and the key would end up released.
void InputScript::BeginFrame() {
  for (const std::string& k : pendingKeyUps_) input_->QueueKey(k, false);
  pendingKeyUps_.clear();
  SyntheticInput synth(*input_);
  // next_ keeps its place between calls, so each event is queued once. Using <= rather than ==
  // means an event whose frame has already passed is still played and does not block the rest.
  for (; next_ < events_.size() && events_[next_].frame <= frame_; ++next_) {
    const ScriptedEvent& e = events_[next_];
    const Vec2 canvas = PortraitToCanvas(e.position);
    switch (e.kind) {
      case ScriptedEvent::Kind::Down:
        synth.PointerDownCanvas(canvas);
        break;
      case ScriptedEvent::Kind::Move:
        synth.PointerMoveCanvas(canvas);
        break;
      case ScriptedEvent::Kind::Up:
        synth.PointerUpCanvas(canvas);
        break;
      case ScriptedEvent::Kind::Key:
        input_->QueueKey(e.key, true);
        // A script has no key release of its own, so the key is held for one frame and released at
        // the next call.
        pendingKeyUps_.push_back(e.key);
        break;
      case ScriptedEvent::Kind::PadConnected:
        // Scripts drive one controller, number 0, which is also the default of QueueGamepadButton
        // and QueueGamepadAxis.
        input_->QueueGamepadConnected(0);
        break;
      case ScriptedEvent::Kind::PadDisconnected:
        input_->QueueGamepadDisconnected(0);
        break;
      case ScriptedEvent::Kind::PadButton:
        input_->QueueGamepadButton(e.key, e.down);
        break;
      case ScriptedEvent::Kind::PadAxis:
        input_->QueueGamepadAxis(e.key, e.value);
        break;
    }
  }
  // Counted here and not taken from the input system, so BeginFrame must be called once per frame,
  // also when no event is due.
  ++frame_;
}

}  // namespace af
