#pragma once
// Exact input recordings: every pointer and key event as the InputSystem applied it, with the
// frame it applied in, so that playing the file back into a new run gives the same run.
//
//   {"replay": 1, "version": "...", "seed": 7, "fps": 60, "screen": [540, 960], "start": {...}}
//   {"frame": 12, "type": "down", "x": 270, "y": 700}      also "move" and "up"
//   {"frame": 40, "type": "keydown", "key": "v"}           also "keyup"
//   {"frame": 90, "type": "screen", "w": 1080, "h": 1920}  the output changed size
//   {"frames": 3000, "end": "...", "checksum": "fnv1a64:0123456789abcdef"}
//
// Positions are the screen pixels the input system saw (origin bottom-left, y up), written so
// they read back to the same float. The header carries what else decides the run: the caller's
// version string, the seed, the simulated frame rate, the output size and the files the run
// started from (name to bytes). The last line counts the run's frames, carries the caller's
// digest of how the run ended (so a replay can tell that it went another way) and sums every
// byte before it, so an edited, damaged or cut-short file is refused rather than played wrongly.
#include <cstdint>
#include <fstream>
#include <istream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace af {

// The longest run a recording may hold: a billion frames, as --frames allows, is over six
// months of play at 60 frames a second.
inline constexpr int64_t kMaxReplayFrames = 1'000'000'000;

struct RecordingHeader {
  static constexpr int kFormat = 1;
  std::string version;
  uint64_t seed = 0;
  float fps = 60.0f;
  int screenWidth = 540, screenHeight = 960;
  std::map<std::string, std::string> startFiles;  // file name -> bytes
};

struct RecordedEvent {
  enum class Kind { Down, Move, Up, KeyDown, KeyUp, Screen };
  int64_t frame = 0;  // counted from 0, the run's first frame
  Kind kind = Kind::Down;
  Vec2 position{0.0f};  // screen pixels; for Screen the new output size
  std::string key;
};

struct Recording {
  RecordingHeader header;
  std::vector<RecordedEvent> events;
  int64_t frames = 0;
  std::string endState;
};

// 64-bit FNV-1a, continued from `hash`.
constexpr uint64_t kFnvOffset = 14695981039346656037ull;
uint64_t Fnv1a64(std::string_view bytes, uint64_t hash = kFnvOffset);
// A digest of every regular file under `folder` (relative names and contents, in name order),
// as 16 hex digits; empty when the folder cannot be read.
std::string FolderDigest(const std::string& folder);

// Reads a whole recording; on a problem returns false with "line N: what is wrong" (or what
// is wrong with the file as a whole). A recording of another `version` than the one given is
// refused at its header, before anything else is judged (empty: any version).
bool ParseRecording(std::istream& in, const std::string& version, Recording& out,
                    std::string& error);
bool LoadRecording(const std::string& path, const std::string& version, Recording& out,
                   std::string& error);

// Writes a recording as the run goes: the header at Open, each event as it is applied (flushed,
// so a run that dies still leaves its input to read, though not to replay: it has no closing
// line), the closing line at Finish.
class InputRecorder {
 public:
  InputRecorder() = default;
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  bool Open(const std::string& path, const RecordingHeader& header, std::string& error);
  void Add(const RecordedEvent& e);
  // Called by the input system for each event it applies in frame `frame`.
  void Pointer(int64_t frame, const PointerEvent& e);
  void Key(int64_t frame, std::string_view name, bool down);
  // Writes the closing line; false when the file could not be written completely.
  bool Finish(int64_t frames, const std::string& endState = {});
  bool open() const { return out_.is_open(); }

 private:
  void Line(const std::string& text);
  std::ofstream out_;
  uint64_t hash_ = kFnvOffset;
  int width_ = 0, height_ = 0;  // the output size the last event was taken at
};

// Plays a recording's events into the input system at their frames, mapping positions through
// the interface canvas when the output is not the size they were recorded at. While it lives,
// the input system ignores every other source (a device, a script, a synthetic player); the
// input system must outlive it. Add it to the runtime before the InputSystem, so a frame's
// events apply in that frame.
class InputReplay : public System {
 public:
  InputReplay(InputSystem& input, const Recording& recording);
  ~InputReplay() override;
  InputReplay(const InputReplay&) = delete;
  InputReplay& operator=(const InputReplay&) = delete;
  void BeginFrame() override;
  bool finished() const { return next_ >= events_.size(); }

 private:
  InputSystem* input_;
  std::vector<RecordedEvent> events_;
  size_t next_ = 0;
  int64_t frame_ = 0;
  int width_, height_;  // the output size of the recording at this point
};

}  // namespace af
