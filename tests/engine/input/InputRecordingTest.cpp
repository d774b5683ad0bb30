/*
 * Checks that recorded input plays back as the same input frame by frame, and that a recording
 * which cannot be trusted to do so is refused with a message. RecordSession feeds the events of
 * Queue through an input system with a recorder attached and notes with Look what can be read in
 * each frame; the playback test runs the same frames from the file and compares the notes. The
 * order within a frame matters: first the output size, then the events, then the input system's
 * BeginFrame, then the look. The refusal tests alter the text of a good recording and parse it
 * again. The last test covers the digest of a folder.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"
#include "engine/render/Screen.h"

namespace {

namespace fs = std::filesystem;

// A new folder for one test, removed with all it holds when the object goes out of scope. The path
// is empty if the folder could not be made.
class TempFolder {
 public:
  TempFolder() {
    std::string tmpl = (fs::temp_directory_path() / "af-recording-XXXXXX").string();
    // mkdtemp writes the name it chose over the X characters of tmpl itself, so tmpl holds the
    // real path afterwards.
    path_ = mkdtemp(tmpl.data()) ? tmpl : "";
  }
  ~TempFolder() {
    // With an error code remove_all reports a failure here instead of throwing out of the
    // destructor.
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  std::string operator/(const std::string& name) const { return (fs::path(path_) / name).string(); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Reads in binary so that no line ending is converted on the way. A file that cannot be opened
// gives an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// What the game can read of the input in one frame; floats compared bit for bit.
struct FrameState {
  // The kind of each pointer event, then the bits of its x and y, in the order of arrival.
  std::vector<std::tuple<int, uint32_t, uint32_t>> events;
  bool held, down, up;
  uint32_t x, y;
  std::set<std::string> keysHeld, keysDown, keysUp;
  bool operator==(const FrameState&) const = default;
};

// Compares stricter than == on floats: 0.0 and -0.0 differ here, and so does any rounding in the
// last digit from writing a number as text.
uint32_t Bits(float f) {
  uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

// Has to be called after BeginFrame, when the events of the frame can be read, and before the next
// one replaces them.
FrameState Look(const af::InputSystem& in) {
  FrameState s{{},
               in.held(),
               in.pressedThisFrame(),
               in.releasedThisFrame(),
               Bits(in.position().x),
               Bits(in.position().y),
               {},
               {},
               {}};
  for (const af::PointerEvent& e : in.pointerEvents())
    s.events.emplace_back(static_cast<int>(e.kind), Bits(e.position.x), Bits(e.position.y));
  // These are the keys that Queue presses. A key added there must be added here too, or a
  // difference in it would go unnoticed.
  for (const char* k : {"space", "`", "\"", "left shift"}) {
    if (in.key(k)) s.keysHeld.insert(k);
    if (in.keyDown(k)) s.keysDown.insert(k);
    if (in.keyUp(k)) s.keysUp.insert(k);
  }
  return s;
}

// The output size is process-wide: each test leaves it as it found it.
class InputRecording : public ::testing::Test {
 protected:
  void SetUp() override { af::Screen::SetSize(540, 960); }
  void TearDown() override { af::Screen::SetSize(540, 960); }

  static af::RecordingHeader Header() {
    af::RecordingHeader h;
    h.version = "anchorfall 1.2.3, content 00ff";
    h.seed = 18446744073709551557ull;  // beyond a double's exact integers
    h.fps = 59.94f;
    h.screenWidth = 540;
    h.screenHeight = 960;
    std::string bytes;
    // Each byte value once, with zero, quotes and line breaks among them, since the content of a
    // start file must survive being stored in a text file.
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    h.startFiles = {{"pl_data_PDM.gd", bytes}, {"empty", ""}};
    return h;
  }

  // Frames of a short session: touches at awkward floats, keys with odd names, an output that
  // changes size in the middle; recorded through the input system as a device would feed it.
  void RecordSession(const std::string& path, std::vector<FrameState>& seen) {
    af::InputSystem input;
    af::InputRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(path, Header(), error)) << error;
    input.SetRecorder(&recorder);
    af::SyntheticInput synth(input);
    for (int f = 0; f < kFrames; ++f) {
      // The size changes before the events of frame 5 are queued, because their positions, such as
      // x = 1000.3, are meant for the larger output.
      if (f == 5) af::Screen::SetSize(1080, 1920);
      Queue(f, synth);
      input.BeginFrame();
      seen.push_back(Look(input));
    }
    // Finish adds the closing line with the frame count and the end state; a file without that
    // line is refused when it is read.
    ASSERT_TRUE(recorder.Finish(kFrames, "end 0042"));
  }
  // Shared by recording and playback, so that both see the same device. Frames 0, 4, 6 and 8 queue
  // nothing, which covers quiet frames between the events.
  static void Queue(int f, af::SyntheticInput& synth) {
    switch (f) {
      case 1:
        synth.PointerDown({0.1f, 959.99994f});
        synth.PointerMove({1.0e-7f, 480.33333f});
        break;
      case 2:
        // Look asks for "space" in lower case, so this also covers that the case of a key name
        // does not matter.
        synth.KeyDown("Space");
        synth.KeyDown("`");
        synth.KeyDown("\"");
        break;
      case 3:
        synth.PointerMove({123.456f, -2.5f});
        synth.KeyUp("space");
        break;
      case 5:
        synth.PointerUp({1000.3f, 1919.75f});
        synth.KeyDown("Left Shift");
        break;
      case 7:
        // A tap is a press and a release within one frame, so frame 7 must report both down and
        // up.
        synth.Tap({540.0f, 960.0f});
        synth.KeyUp("left shift");
        break;
      default:
        break;
    }
  }
  static constexpr int kFrames = 9;
};

TEST_F(InputRecording, ARecordedSessionPlaysBackToTheSameInputEveryFrame) {
  TempFolder dir;
  std::vector<FrameState> recorded;
  RecordSession(dir / "run.jsonl", recorded);

  af::Recording rec;
  std::string error;
  ASSERT_TRUE(af::LoadRecording(dir / "run.jsonl", Header().version, rec, error)) << error;
  EXPECT_EQ(rec.header.version, Header().version);
  EXPECT_EQ(rec.header.seed, Header().seed);
  // The rate is compared by its bits, as 59.94 has no exact float and must come back from the text
  // as the very same one.
  EXPECT_EQ(Bits(rec.header.fps), Bits(59.94f));
  EXPECT_EQ(rec.header.startFiles, Header().startFiles);
  EXPECT_EQ(rec.frames, kFrames);
  EXPECT_EQ(rec.endState, "end 0042");

  // Recording left the output at 1080 x 1920. The playback has to start at the size in the header,
  // or its first positions would be scaled.
  af::Screen::SetSize(540, 960);
  af::InputSystem input;
  af::InputReplay replay(input, rec);
  // A device still feeding touches and keys during the replay is not heard.
  af::SyntheticInput device(input);
  std::vector<FrameState> played;
  for (int f = 0; f < kFrames; ++f) {
    if (f == 5) af::Screen::SetSize(1080, 1920);
    Queue(f, device);
    // Extra input that the recording does not have: if any of it were heard, the position, the
    // events or the held keys would differ from the notes.
    device.Tap({10.0f, 10.0f});
    device.KeyDown("left shift");
    // The replay goes first, so that its events for this frame are in place when the input system
    // begins the frame.
    replay.BeginFrame();
    input.BeginFrame();
    played.push_back(Look(input));
  }
  EXPECT_TRUE(replay.finished());
  ASSERT_EQ(played.size(), recorded.size());
  for (size_t f = 0; f < played.size(); ++f) EXPECT_EQ(played[f], recorded[f]) << "frame " << f;
  // The session did something to compare: a press, a release and each key.
  EXPECT_TRUE(recorded[1].down && recorded[5].up && recorded[7].down && recorded[7].up);
  EXPECT_EQ(recorded[2].keysDown, (std::set<std::string>{"space", "`", "\""}));
}

TEST_F(InputRecording, TheInputSystemHearsOtherSourcesAgainOnceTheReplayIsGone) {
  af::InputSystem input;
  af::SyntheticInput device(input);
  {
    // This recording has no events, so a key that is heard could only come from the device.
    af::Recording rec;
    rec.header = Header();
    af::InputReplay replay(input, rec);
    device.KeyDown("v");
    input.BeginFrame();
    EXPECT_FALSE(input.key("v"));
  }
  // keyDown asks for a new press, so this also shows that the press made during the replay did not
  // leave the key held.
  device.KeyDown("v");
  input.BeginFrame();
  EXPECT_TRUE(input.keyDown("v"));
}

TEST_F(InputRecording, APlaybackOnAnotherOutputSizeHitsTheSameSpotOfTheGameArea) {
  af::Recording rec;
  rec.header = Header();  // 540 x 960
  rec.frames = 3;
  // The first point is the middle of 540 x 960. The screen event then sets the recorded size to
  // 1080 x 1920, so the points after it are corners of that larger output.
  rec.events = {{0, af::RecordedEvent::Kind::Down, {270.0f, 480.0f}, ""},
                {1, af::RecordedEvent::Kind::Screen, {1080.0f, 1920.0f}, ""},
                {1, af::RecordedEvent::Kind::Move, {1080.0f, 0.0f}, ""},
                {2, af::RecordedEvent::Kind::Up, {0.0f, 1920.0f}, ""}};
  // Twice as large, then wider than 9:16 with bars left and right (game area x 420..1500).
  struct Case {
    int w, h;
    // On 1920 x 1920 the game area is 1080 wide and begins at (1920 - 1080) / 2 = 420. The middle
    // is then 420 + 540 = 960, the recorded x of 1080 becomes 1500 and the x of 0 becomes 420.
    af::Vec2 down, move, up;
  } cases[] = {
      {1080, 1920, {540, 960}, {1080, 0}, {0, 1920}},
      {1920, 1920, {960, 960}, {1500, 0}, {420, 1920}},
  };
  for (const Case& c : cases) {
    af::Screen::SetSize(c.w, c.h);
    af::InputSystem input;
    af::InputReplay replay(input, rec);
    std::vector<af::Vec2> at;
    for (int f = 0; f < 3; ++f) {
      replay.BeginFrame();
      input.BeginFrame();
      // Each frame has one pointer event, so the position after it is where that event landed.
      at.push_back(input.position());
    }
    EXPECT_EQ(at, (std::vector<af::Vec2>{c.down, c.move, c.up})) << c.w << " x " << c.h;
  }
}

// Each case changes one thing. An edit that still reads as a valid line is caught by the checksum;
// an edit that breaks the form or the order of a line must be reported as that, with its line,
// although the checksum no longer fits either.
TEST_F(InputRecording, ATamperedDamagedCutOrForeignRecordingIsRefused) {
  TempFolder dir;
  std::vector<FrameState> unused;
  RecordSession(dir / "run.jsonl", unused);
  const std::string good = ReadAll(dir / "run.jsonl");
  const std::string version = Header().version;
  // Changes the first occurrence only. The check that the text was found matters: without it a
  // case could run on an unchanged recording once the format differs.
  const auto replace = [](std::string from, std::string to) {
    return [from, to](std::string s) {
      const size_t at = s.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      if (at != std::string::npos) s.replace(at, from.size(), to);
      return s;
    };
  };
  const auto lines = [](const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) out.push_back(l + "\n");
    return out;
  };
  const auto dropLine = [lines](size_t n) {
    return [lines, n](const std::string& s) {
      std::string out;
      const auto all = lines(s);
      for (size_t i = 0; i < all.size(); ++i)
        if (i != n) out += all[i];
      return out;
    };
  };
  const size_t lastLine = lines(good).size() - 1;
  struct Case {
    const char* label;
    std::function<std::string(std::string)> change;
    std::string version;
    std::string message;  // the start of the error, or a part of it when it begins with "..."
  } cases[] = {
      {"an edited coordinate", replace("\"x\":123.456", "\"x\":123.457"), version,
       "...the checksum does not match the content"},
      {"an edited key", replace("\"key\":\"`\"", "\"key\":\"v\""), version,
       "...the checksum does not match"},
      {"an edited frame count", replace("{\"frames\":9,", "{\"frames\":90,"), version,
       "...the checksum does not match"},
      {"an edited end state", replace("\"end\":\"end 0042\"", "\"end\":\"end 0043\""), version,
       "...the checksum does not match"},
      {"an edited seed", replace("18446744073709551557", "18446744073709551556"), version,
       "...the checksum does not match"},
      {"a dropped event", dropLine(3), version, "...the checksum does not match"},
      {"a damaged line", replace("\"type\":\"keyup\"", "\"type\":keyup"), version,
       "line 8: not a JSON object"},
      {"an unknown event", replace("\"type\":\"keyup\"", "\"type\":\"tap\""), version,
       "line 8: \"type\" must be"},
      {"a pointer without x", replace("\"x\":123.456", "\"X\":123.456"), version,
       "line 7: a pointer event needs \"x\" and \"y\""},
      {"events out of order", replace("{\"frame\":7,", "{\"frame\":1,"), version,
       "...comes after frame 5"},
      {"no closing line", dropLine(lastLine), version, "the file ends without its closing line"},
      {"cut inside the closing line", [](std::string s) { return s.substr(0, s.size() - 12); },
       version, "...not a JSON object"},
      {"cut inside an event", [](std::string s) { return s.substr(0, s.find("\"keydown\"")); },
       version, "...not a JSON object"},
      {"empty", [](std::string) { return std::string(); }, version, "an empty file"},
      {"a scripted-input file",
       [](std::string) { return std::string(R"({"frame": 3, "type": "down", "x": 1, "y": 1})"); },
       version, "line 1: not an input recording"},
      {"another format", replace("{\"replay\":1,", "{\"replay\":2,"), version,
       "line 1: recording format 2, this program reads format 1"},
      {"another game version", [](std::string s) { return s; }, "anchorfall 1.2.4, content 00ff",
       "line 1: recorded by another game version (anchorfall 1.2.3, content 00ff); this is "
       "anchorfall 1.2.4"},
      {"more after the closing line", [](std::string s) { return s + "{\"frame\":1}\n"; }, version,
       "...more follows the closing line"},
  };
  {
    // The unchanged text must load first, or the refusals below could all have some other cause.
    std::istringstream in(good);
    af::Recording rec;
    std::string error;
    ASSERT_TRUE(af::ParseRecording(in, version, rec, error)) << error;
  }
  for (const Case& c : cases) {
    std::istringstream in(c.change(good));
    af::Recording rec;
    std::string error;
    EXPECT_FALSE(af::ParseRecording(in, c.version, rec, error)) << c.label;
    // rfind from position 0 can match only at the very start, so this asks whether the message
    // begins with the dots.
    if (c.message.rfind("...", 0) == 0)
      EXPECT_NE(error.find(c.message.substr(3)), std::string::npos) << c.label << ": " << error;
    else
      EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.label << ": " << error;
  }
}

// A recording that would never end (its frame count edited and signed again) is refused as
// --frames refuses such a count; so is a folder given as the recording.
TEST_F(InputRecording, ARunThatWouldNeverEndOrAFolderIsRefused) {
  TempFolder dir;
  struct Case {
    int64_t frames;
    bool loads;
  };
  // The limit itself still loads and one frame more does not.
  for (const Case c : {Case{af::kMaxReplayFrames, true}, Case{af::kMaxReplayFrames + 1, false},
                       Case{1'000'000'000'000'000, false}}) {
    SCOPED_TRACE(c.frames);
    af::InputRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(dir / "long.jsonl", Header(), error)) << error;
    // The recorder accepts each of these counts and closes the file properly, so the refusal has
    // to come from loading it.
    ASSERT_TRUE(recorder.Finish(c.frames, ""));
    af::Recording rec;
    EXPECT_EQ(af::LoadRecording(dir / "long.jsonl", Header().version, rec, error), c.loads);
    if (!c.loads) {
      EXPECT_NE(error.find(std::to_string(c.frames) + " frames, more than the 1000000000"),
                std::string::npos)
          << error;
    }
  }
  af::Recording rec;
  std::string error;
  EXPECT_FALSE(af::LoadRecording(dir.path(), Header().version, rec, error));
  EXPECT_EQ(error, dir.path() + " is a folder, not an input recording");
}

// The digest depends on names, content and the borders between files. Writing a file again with
// its old content must bring the first value back, so times of writing may not count.
TEST(FolderDigest, ChangesWithAnyFileOfTheFolderAndOnlyThen) {
  TempFolder dir;
  const auto write = [&](const std::string& name, const std::string& text) {
    // A file stream does not create folders, so "art" has to exist first. The stream is closed at
    // the end of its statement, before a digest is taken.
    fs::create_directories(fs::path(dir / name).parent_path());
    std::ofstream(dir / name, std::ios::binary) << text;
  };
  write("a.json", "{}");
  write("art/b.svg", "<svg/>");
  const std::string first = af::FolderDigest(dir.path());
  ASSERT_EQ(first.size(), 16u);
  EXPECT_EQ(af::FolderDigest(dir.path()), first);
  // Each change comes with its undo, so that every case starts from the same folder.
  struct Case {
    const char* label;
    std::function<void()> change, undo;
  } cases[] = {
      {"a changed byte", [&] { write("art/b.svg", "<svg/ >"); },
       [&] { write("art/b.svg", "<svg/>"); }},
      {"a renamed file", [&] { fs::rename(dir / "a.json", dir / "c.json"); },
       [&] { fs::rename(dir / "c.json", dir / "a.json"); }},
      {"a new empty file", [&] { write("art/new.svg", ""); },
       [&] { fs::remove(dir / "art/new.svg"); }},
      {"a byte moved to the next file",
       [&] {
         // Read one after the other, the files still hold the same bytes, {}<svg/>. Only a digest
         // that marks where a file ends can tell the difference.
         write("a.json", "{");
         write("art/b.svg", "}<svg/>");
       },
       [&] {
         write("a.json", "{}");
         write("art/b.svg", "<svg/>");
       }},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_NE(af::FolderDigest(dir.path()), first) << c.label;
    c.undo();
    EXPECT_EQ(af::FolderDigest(dir.path()), first) << c.label;
  }
  // A folder that does not exist gives an empty string, which cannot be mistaken for a digest of
  // 16 characters.
  EXPECT_EQ(af::FolderDigest(dir / "missing"), "");
}

}  // namespace
