/*
 * Writes a run's input as lines of JSON and reads it back for playing. InputRecorder feeds the
 * header and event lines into a running FNV-1a hash, and Finish seals that hash with the frame
 * count and end state. ParseRecording repeats the same hashing over the lines it reads, so both
 * sides must treat a line as its text plus one newline. InputReplay then queues the parsed events
 * straight into the InputSystem, frame by frame, and must run before that system's own BeginFrame.
 * Both recorder and replay track the output size, which Screen events change midway.
 */
#include "engine/input/InputRecording.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/render/Screen.h"
#include "engine/serialization/Base64.h"

namespace af {

namespace {

using Json = nlohmann::ordered_json;

// These words are the file format: ParseEvent compares against the same ones, so a change here
// must be made there too.
const char* TypeName(RecordedEvent::Kind k) {
  switch (k) {
    case RecordedEvent::Kind::Down:
      return "down";
    case RecordedEvent::Kind::Move:
      return "move";
    case RecordedEvent::Kind::Up:
      return "up";
    case RecordedEvent::Kind::KeyDown:
      return "keydown";
    case RecordedEvent::Kind::KeyUp:
      return "keyup";
    case RecordedEvent::Kind::Screen:
      return "screen";
  }
  return "";
}

// The buffer holds 16 digits and the terminating null. Leading zeros are kept, so 255 becomes
// 00000000000000ff.
std::string Hex(uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

// Continues the content hash over the frame count, a null byte and the end state. The null keeps
// the two apart: 12 frames ending in "3" and 123 frames with no end state would otherwise hash
// alike.
std::string Checksum(uint64_t contentHash, int64_t frames, const std::string& endState) {
  return "fnv1a64:" + Hex(Fnv1a64(std::to_string(frames) + '\0' + endState, contentHash));
}

bool Fail(std::string& error, size_t line, const std::string& what) {
  error = "line " + std::to_string(line) + ": " + what;
  return false;
}

// Reads a whole number of at least lo. Both a missing name and a number such as 5.0 are refused,
// since the parser stores the latter as floating point.
bool WholeFrom(const Json& j, const char* name, int64_t lo, int64_t& out) {
  const auto it = j.find(name);
  if (it == j.end() || !it->is_number_integer()) return false;
  // An unsigned value above INT64_MAX would turn negative in the conversion below, so it is
  // refused first.
  if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
    return false;
  out = it->get<int64_t>();
  return out >= lo;
}

bool Finite(const Json& j, const char* name, float& out) {
  const auto it = j.find(name);
  if (it == j.end() || !it->is_number()) return false;
  const double v = it->get<double>();
  if (!std::isfinite(v)) return false;
  out = static_cast<float>(v);
  // Checked again after narrowing: 1e39 is finite as a double but too large for a float.
  return std::isfinite(out);
}

bool ScreenSize(const Json& w, const Json& h, int& width, int& height) {
  if (!w.is_number_integer() || !h.is_number_integer()) return false;
  const int64_t a = w.get<int64_t>(), b = h.get<int64_t>();
  // The upper bound keeps both sizes within int and exact as float, which a Screen event relies on
  // when it stores them in position.
  if (a < 1 || b < 1 || a > 100000 || b > 100000) return false;
  width = static_cast<int>(a);
  height = static_cast<int>(b);
  return true;
}

// Fills h field by field and stops at the first problem, so on failure h may be partly filled. The
// format is judged before the other fields, so a file of another format is reported as that and
// not as one with a missing field.
bool ParseHeader(const std::string& text, RecordingHeader& h, std::string& why) {
  const Json j = Json::parse(text, nullptr, false);
  const auto format = j.is_object() ? j.find("replay") : j.end();
  if (j.is_discarded() || !j.is_object() || format == j.end()) {
    why = "not an input recording (its first line has no \"replay\" header)";
    return false;
  }
  if (!format->is_number_integer() || format->get<int64_t>() != RecordingHeader::kFormat) {
    why = "recording format " + format->dump() + ", this program reads format " +
          std::to_string(RecordingHeader::kFormat);
    return false;
  }
  const auto version = j.find("version");
  if (version == j.end() || !version->is_string()) {
    why = "the header needs \"version\", a string";
    return false;
  }
  h.version = version->get<std::string>();
  const auto seed = j.find("seed");
  // A non-negative seed is parsed as unsigned, so seeds up to the full 64-bit range pass; only a
  // signed value needs the test below zero.
  if (seed == j.end() || !seed->is_number_integer() ||
      (!seed->is_number_unsigned() && seed->get<int64_t>() < 0)) {
    why = "the header needs \"seed\", a whole number from 0";
    return false;
  }
  h.seed = seed->get<uint64_t>();
  if (!Finite(j, "fps", h.fps) || h.fps <= 0.0f) {
    why = "the header needs \"fps\", a number above 0";
    return false;
  }
  const auto screen = j.find("screen");
  if (screen == j.end() || !screen->is_array() || screen->size() != 2 ||
      !ScreenSize((*screen)[0], (*screen)[1], h.screenWidth, h.screenHeight)) {
    why = "the header needs \"screen\", [width, height] in pixels";
    return false;
  }
  h.startFiles.clear();
  if (const auto start = j.find("start"); start != j.end()) {
    if (!start->is_object()) {
      why = "\"start\" must map file names to their Base64 contents";
      return false;
    }
    for (const auto& [name, value] : start->items()) {
      const auto bytes = value.is_string() ? base64::Decode(value.get<std::string>())
                                           : std::optional<std::vector<uint8_t>>{};
      if (name.empty() || name.find('/') != std::string::npos || name == "." || name == ".." ||
          !bytes) {
        why = "the start file \"" + name + "\" is not a plain file name with Base64 contents";
        return false;
      }
      h.startFiles[name] = std::string(bytes->begin(), bytes->end());
    }
  }
  return true;
}

// Fills only the fields that the kind uses; the rest keep their defaults from RecordedEvent.
// e.kind may already be set when it fails, so callers must not use e then.
bool ParseEvent(const Json& j, RecordedEvent& e, std::string& why) {
  if (!WholeFrom(j, "frame", 0, e.frame)) {
    why = "\"frame\" must be a whole number from 0";
    return false;
  }
  const auto type = j.find("type");
  const std::string t = type != j.end() && type->is_string() ? type->get<std::string>() : "";
  if (t == "down" || t == "move" || t == "up") {
    e.kind = t == "down"   ? RecordedEvent::Kind::Down
             : t == "move" ? RecordedEvent::Kind::Move
                           : RecordedEvent::Kind::Up;
    if (!Finite(j, "x", e.position.x) || !Finite(j, "y", e.position.y)) {
      why = "a pointer event needs \"x\" and \"y\", finite numbers";
      return false;
    }
  } else if (t == "keydown" || t == "keyup") {
    e.kind = t == "keydown" ? RecordedEvent::Kind::KeyDown : RecordedEvent::Kind::KeyUp;
    const auto key = j.find("key");
    if (key == j.end() || !key->is_string() || key->get<std::string>().empty()) {
      why = "a key event needs \"key\", a key name";
      return false;
    }
    e.key = NormalizeKeyName(key->get<std::string>());
  } else if (t == "screen") {
    e.kind = RecordedEvent::Kind::Screen;
    int w = 0, h = 0;
    const auto wi = j.find("w"), hi = j.find("h");
    if (wi == j.end() || hi == j.end() || !ScreenSize(*wi, *hi, w, h)) {
      why = "a screen event needs \"w\" and \"h\", sizes in pixels";
      return false;
    }
    e.position = {static_cast<float>(w), static_cast<float>(h)};
  } else {
    why = "\"type\" must be \"down\", \"move\", \"up\", \"keydown\", \"keyup\" or \"screen\"";
    return false;
  }
  return true;
}

// The inverse of ParseEvent. Json keeps insertion order, so the names come out as written here,
// and dump() without an indent gives one line, which the line-based reader needs.
std::string EventLine(const RecordedEvent& e) {
  Json j;
  j["frame"] = e.frame;
  j["type"] = TypeName(e.kind);
  switch (e.kind) {
    case RecordedEvent::Kind::KeyDown:
    case RecordedEvent::Kind::KeyUp:
      j["key"] = e.key;
      break;
    case RecordedEvent::Kind::Screen:
      j["w"] = static_cast<int>(e.position.x);
      j["h"] = static_cast<int>(e.position.y);
      break;
    default:
      // Widened to double, whose shortest form reads back to the very same float.
      j["x"] = static_cast<double>(e.position.x);
      j["y"] = static_cast<double>(e.position.y);
      break;
  }
  return j.dump();
}

}  // namespace

// XOR comes before the multiplication, as FNV-1a requires. Passing the previous result as hash
// chains calls: hashing "ab" equals hashing "b" from the hash of "a".
uint64_t Fnv1a64(std::string_view bytes, uint64_t hash) {
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string FolderDigest(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<std::string> names;
  for (auto it = fs::recursive_directory_iterator(folder, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec)) names.push_back(fs::relative(it->path(), folder, ec).string());
  }
  if (ec) return {};
  // Directory order is unspecified, so sorting makes the digest the same for the same files.
  std::sort(names.begin(), names.end());
  uint64_t hash = kFnvOffset;
  for (const std::string& name : names) {
    std::ifstream in(fs::path(folder) / name, std::ios::binary);
    if (!in) return {};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string content = bytes.str();
    // Name, size, then content: moving bytes from one file to the next changes the digest.
    hash = Fnv1a64(name + '\0' + std::to_string(content.size()) + '\0', hash);
    hash = Fnv1a64(content, hash);
  }
  return Hex(hash);
}

// Reads line by line: the header first, then events, then one closing line after which only blank
// lines may follow. On failure out may hold what was read so far, so use it only when this returns
// true.
bool ParseRecording(std::istream& in, const std::string& version, Recording& out,
                    std::string& error) {
  out = Recording{};
  std::string text;
  size_t line = 0;
  uint64_t hash = kFnvOffset;
  bool ended = false;
  int64_t last = 0;
  while (std::getline(in, text)) {
    ++line;
    if (ended) {
      if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
      return Fail(error, line, "more follows the closing line");
    }
    std::string why;
    if (line == 1) {
      if (!ParseHeader(text, out.header, why)) return Fail(error, line, why);
      if (!version.empty() && out.header.version != version)
        return Fail(
            error, line,
            "recorded by another game version (" + out.header.version + "); this is " + version);
      // The newline that getline removed is put back, so the hash covers the bytes that
      // InputRecorder::Line hashed.
      hash = Fnv1a64(text + '\n', hash);
      continue;
    }
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return Fail(error, line, "not a JSON object");
    // The closing line is known by its "checksum" name and is not hashed itself, since it carries
    // the result.
    if (j.contains("checksum")) {
      const auto sum = j.find("checksum");
      const auto end = j.find("end");
      if (!WholeFrom(j, "frames", 0, out.frames) || !sum->is_string() ||
          (end != j.end() && !end->is_string()))
        return Fail(error, line, "the closing line needs \"frames\" and \"checksum\"");
      if (end != j.end()) out.endState = end->get<std::string>();
      // Judged before the two frame checks, so damage is reported as damage and not as a strange
      // frame count.
      if (sum->get<std::string>() != Checksum(hash, out.frames, out.endState))
        return Fail(error, line,
                    "the checksum does not match the content (the file was edited or damaged)");
      if (out.frames > kMaxReplayFrames)
        return Fail(error, line,
                    "the run takes " + std::to_string(out.frames) + " frames, more than the " +
                        std::to_string(kMaxReplayFrames) + " a replay may play");
      // Events are in frame order, so testing the last one covers the rest. A run of 100 frames
      // has frames 0 to 99.
      if (!out.events.empty() && out.events.back().frame >= out.frames)
        return Fail(error, line,
                    "an event at frame " + std::to_string(out.events.back().frame) +
                        " lies beyond the run's " + std::to_string(out.frames) + " frames");
      ended = true;
      continue;
    }
    RecordedEvent e;
    if (!ParseEvent(j, e, why)) return Fail(error, line, why);
    // Equal frames are allowed and keep file order; InputReplay stops at the first later frame, so
    // it needs this order.
    if (e.frame < last)
      return Fail(
          error, line,
          "frame " + std::to_string(e.frame) + " comes after frame " + std::to_string(last));
    last = e.frame;
    hash = Fnv1a64(text + '\n', hash);
    out.events.push_back(std::move(e));
  }
  if (line == 0) {
    error = "an empty file, not an input recording";
    return false;
  }
  if (!ended) {
    error = "the file ends without its closing line (cut short, or the recorded run did not end)";
    return false;
  }
  return true;
}

bool LoadRecording(const std::string& path, const std::string& version, Recording& out,
                   std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    error = path + " is a folder, not an input recording";
    return false;
  }
  // Binary mode keeps line endings as they are in the file, which the checksum depends on.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  if (!ParseRecording(in, version, out, error)) {
    error = path + ", " + error;
    return false;
  }
  return true;
}

// Closes the file without a closing line, so a recording dropped before Finish is refused by
// ParseRecording.
InputRecorder::~InputRecorder() = default;

bool InputRecorder::Open(const std::string& path, const RecordingHeader& header,
                         std::string& error) {
  out_.open(path, std::ios::binary | std::ios::trunc);
  if (!out_) {
    error = "cannot write " + path;
    return false;
  }
  Json j;
  j["replay"] = RecordingHeader::kFormat;
  j["version"] = header.version;
  j["seed"] = header.seed;
  j["fps"] = static_cast<double>(header.fps);
  j["screen"] = {header.screenWidth, header.screenHeight};
  Json start = Json::object();
  for (const auto& [name, bytes] : header.startFiles)
    start[name] =
        base64::Encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  j["start"] = std::move(start);
  // The hash and size must be set before the header line is written. Starting from the header's
  // size means a Screen event appears only once the output differs from it.
  hash_ = kFnvOffset;
  width_ = header.screenWidth;
  height_ = header.screenHeight;
  Line(j.dump());
  if (!out_) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

void InputRecorder::Line(const std::string& text) {
  hash_ = Fnv1a64(text + '\n', hash_);
  out_ << text << '\n';
  out_.flush();
}

void InputRecorder::Add(const RecordedEvent& e) {
  if (out_.is_open()) Line(EventLine(e));
}

// A size change is written first, with the same frame, so InputReplay switches its width_ and
// height_ before it maps this position. Key carries no position and so skips the check.
void InputRecorder::Pointer(int64_t frame, const PointerEvent& e) {
  if (Screen::width() != width_ || Screen::height() != height_) {
    width_ = Screen::width();
    height_ = Screen::height();
    Add({frame,
         RecordedEvent::Kind::Screen,
         Vec2(static_cast<float>(width_), static_cast<float>(height_)),
         {}});
  }
  const RecordedEvent::Kind kind = e.kind == PointerEventKind::Down   ? RecordedEvent::Kind::Down
                                   : e.kind == PointerEventKind::Move ? RecordedEvent::Kind::Move
                                                                      : RecordedEvent::Kind::Up;
  Add({frame, kind, e.position, {}});
}

void InputRecorder::Key(int64_t frame, std::string_view name, bool down) {
  Add({frame, down ? RecordedEvent::Kind::KeyDown : RecordedEvent::Kind::KeyUp, Vec2(0.0f),
       std::string(name)});
}

bool InputRecorder::Finish(int64_t frames, const std::string& endState) {
  if (!out_.is_open()) return false;
  Json j;
  j["frames"] = frames;
  if (!endState.empty()) j["end"] = endState;
  j["checksum"] = Checksum(hash_, frames, endState);
  out_ << j.dump() << '\n';
  out_.close();
  // Stream errors persist, so this also reports an event write that failed earlier.
  return !out_.fail();
}

// Copies the events, so the recording may go away. Setting playback_ makes QueuePointer and
// QueueKey drop their input until this is destroyed.
InputReplay::InputReplay(InputSystem& input, const Recording& recording)
    : input_(&input),
      events_(recording.events),
      width_(recording.header.screenWidth),
      height_(recording.header.screenHeight) {
  input_->playback_ = this;
}

InputReplay::~InputReplay() {
  if (input_->playback_ == this) input_->playback_ = nullptr;
}

void InputReplay::BeginFrame() {
  // The input system's own count, so the events land in the frame they were applied in.
  const int64_t frame = input_->framesBegun();
  // An event of frame 12 is queued while framesBegun() is 12, and the InputSystem then applies it
  // and only afterwards advances the count. next_ keeps its place between calls.
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    const RecordedEvent& e = events_[next_];
    Vec2 at = e.position;
    if ((e.kind == RecordedEvent::Kind::Down || e.kind == RecordedEvent::Kind::Move ||
         e.kind == RecordedEvent::Kind::Up) &&
        (Screen::width() != width_ || Screen::height() != height_)) {
      // Another output size: the same spot of the game area.
      const PixelRect from = Screen::Letterbox(width_, height_);
      const PixelRect to = Screen::gameRect();
      // One factor from the widths serves both axes. With from.x 0, to.x 100 and widths 540 and
      // 1080, k is 2 and x 270 becomes 640.
      const float k = to.width / from.width;
      at = {to.x + (at.x - from.x) * k, to.y + (at.y - from.y) * k};
    }
    switch (e.kind) {
      case RecordedEvent::Kind::Down:
        input_->EnqueuePointer(PointerEventKind::Down, at);
        break;
      case RecordedEvent::Kind::Move:
        input_->EnqueuePointer(PointerEventKind::Move, at);
        break;
      case RecordedEvent::Kind::Up:
        input_->EnqueuePointer(PointerEventKind::Up, at);
        break;
      case RecordedEvent::Kind::KeyDown:
        input_->EnqueueKey(e.key, true);
        break;
      case RecordedEvent::Kind::KeyUp:
        input_->EnqueueKey(e.key, false);
        break;
      case RecordedEvent::Kind::Screen:
        width_ = static_cast<int>(e.position.x);
        height_ = static_cast<int>(e.position.y);
        break;
    }
  }
}

}  // namespace af
