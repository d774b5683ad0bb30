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

bool Fail(std::string& error, size_t line, const std::string& what) {
  error = "line " + std::to_string(line) + ": " + what;
  return false;
}

bool Coordinate(const nlohmann::json& j, const char* name, float limit, float& out,
                std::string& why) {
  const auto it = j.find(name);
  if (it == j.end() || !it->is_number()) {
    why = std::string("\"") + name + "\" must be a number";
    return false;
  }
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
  const auto& name = button != j.end() ? *button : *axis;
  if (!name.is_string() || name.get<std::string>().empty()) {
    why = std::string("\"") + (button != j.end() ? "button" : "axis") +
          "\" must name one, such as \"" + (button != j.end() ? "a" : "leftx") + "\"";
    return false;
  }
  e.key = NormalizeKeyName(name.get<std::string>());
  if (button != j.end()) {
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

bool ParseInputScript(std::istream& in, std::vector<ScriptedEvent>& out, std::string& error) {
  out.clear();
  std::string text;
  size_t line = 0;
  int64_t last = 0;
  while (std::getline(in, text)) {
    ++line;
    if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return Fail(error, line, "not a JSON object");
    ScriptedEvent e;
    const auto frame = j.find("frame");
    if (frame == j.end() || !frame->is_number_integer() || frame->get<int64_t>() < 0)
      return Fail(error, line, "\"frame\" must be a whole number from 0");
    e.frame = frame->get<int64_t>();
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

InputScript::InputScript(InputSystem& input, std::vector<ScriptedEvent> events)
    : input_(&input), events_(std::move(events)) {}

void InputScript::BeginFrame() {
  for (const std::string& k : pendingKeyUps_) input_->QueueKey(k, false);
  pendingKeyUps_.clear();
  SyntheticInput synth(*input_);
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
        pendingKeyUps_.push_back(e.key);
        break;
      case ScriptedEvent::Kind::PadConnected:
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
  ++frame_;
}

}  // namespace af
