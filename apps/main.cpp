// anchorfall: the game (window or headless) and its command-line tools.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "apps/CommandRegistry.h"
#include "apps/FlagChecks.h"
#include "apps/Replay.h"
#include "apps/Report.h"
#include "apps/Wav.h"
#include "apps/demo/DemoScene.h"
#include "engine/app/App.h"
#include "engine/app/DataFolder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SynthQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputScript.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Art.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Analytics.h"
#include "engine/services/Haptics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FrameTimeOverlay.h"
#include "engine/window/WindowBackend.h"
#include "game/autoplay/Autoplayer.h"
#include "game/content/ContentLibrary.h"
#include "game/scenes/Game.h"

#ifndef AF_VERSION
#define AF_VERSION "0.0.0"
#endif

namespace {

// As long as a replay may be (a billion frames is over six months of play at 60 a second).
constexpr int64_t kMaxFrames = af::kMaxReplayFrames;
// As near the process start as our code gets (static initialisation).
const auto kProcessStart = std::chrono::steady_clock::now();

struct Options {
  bool headless = false;
  int64_t frames = 0;
  uint64_t seed = 1;
  float fps = 60.0f;
  std::string dataDir;
  std::string assets;
  std::string report;
  std::string screenshot;
  std::string input;
  std::string recordInput;
  std::string replay;
  std::string audioWav;
  bool seedGiven = false, fpsGiven = false;
  bool verbose = false;
  bool demo = false;
  bool autoplay = false;
  int levels = 0;  // with --autoplay: stop after this many finished levels (0: no limit)
};

// Reads the recording and takes the run's settings from it; 0, or the exit code of a refusal.
int LoadReplay(Options& o, af::Recording& rec) {
  std::string error;
  if (!af::LoadRecording(o.replay, af::GameVersion(), rec, error)) {
    std::fprintf(stderr, "anchorfall: --replay %s\n", error.c_str());
    return 2;
  }
  if (o.seedGiven && o.seed != rec.header.seed) {
    std::fprintf(stderr, "anchorfall: --seed %llu conflicts with the replay's seed %llu\n",
                 static_cast<unsigned long long>(o.seed),
                 static_cast<unsigned long long>(rec.header.seed));
    return 2;
  }
  if (o.fpsGiven && o.fps != rec.header.fps) {
    std::fprintf(stderr, "anchorfall: --fps %g conflicts with the replay's fps %g\n", o.fps,
                 rec.header.fps);
    return 2;
  }
  if (rec.frames < 1) {
    std::fprintf(stderr, "anchorfall: --replay %s holds no frames to play\n", o.replay.c_str());
    return 2;
  }
  o.seed = rec.header.seed;
  o.fps = rec.header.fps;
  return 0;
}

// A headless run's temporary data folder, removed when the run ends, whichever way.
struct TemporaryFolder {
  std::string path;
  ~TemporaryFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

// A window run keeps its saves in the XDG data folder; a headless one only where told, and
// otherwise in a fresh temporary folder, so automated runs never touch a player's save.
// A replay, in a window too, starts from the saves it recorded, in such a folder.
// 0, or the exit code of a refusal.
int PrepareSaves(const Options& o, const af::Recording& recording, TemporaryFolder& temporary) {
  const bool replaying = !o.replay.empty();
  if (!o.headless && !replaying) return af::PreparePersistentDataPath(o.dataDir) ? 0 : 1;
  std::string dir = o.dataDir;
  if (dir.empty()) {
    std::error_code ec;
    std::string tmpl = (std::filesystem::temp_directory_path(ec) / "anchorfall-XXXXXX").string();
    if (char* made = mkdtemp(tmpl.data())) dir = temporary.path = made;
  }
  if (dir.empty() || !af::PreparePersistentDataPath(dir)) return 1;
  std::string error;
  if (replaying && !af::WriteStartFiles(dir, recording.header.startFiles, error)) {
    std::fprintf(stderr, "anchorfall: --replay: %s\n", error.c_str());
    return 2;
  }
  return 0;
}

// Content the game cannot run on is refused here, in one line, not by a failure later on.
bool ContentPlayable(const Options& o) {
  if (o.demo) return true;
  const std::string why = ContentLibrary::Current().WhyUnplayable();
  if (why.empty()) return true;
  std::fprintf(stderr, "anchorfall: cannot start: %s (`anchorfall content check` lists all)\n",
               why.c_str());
  return false;
}

// The window and its drawing device; headless, a device of the replay's output size that
// draws only when a screenshot is asked for. False when no window opens.
bool OpenScreen(const Options& o, const af::Recording& recording,
                std::unique_ptr<af::WindowBackend>& window,
                std::unique_ptr<af::RenderDevice>& device) {
  if (!o.headless) {
    af::WindowOptions wo;
    wo.appId = "anchorfall";  // the desktop entry's name
    wo.iconSvg = af::Paths::AssetsPath() + "/art/ui/app_icon.svg";
    window = std::make_unique<af::WindowBackend>(wo);
    if (!window->ok()) {
      std::fprintf(stderr, "anchorfall: no window (%s); run with --headless.\n",
                   window->error().c_str());
      return false;
    }
    device = window->CreateRenderDevice();
    return true;
  }
  // A replay sees the output size it was recorded at.
  const bool replaying = !o.replay.empty();
  const int w = replaying ? recording.header.screenWidth : 540;
  const int h = replaying ? recording.header.screenHeight : 960;
  if (!o.screenshot.empty())
    device = af::CreateOffscreenDevice(w, h);  // frames to look at without a display
  else
    device = af::CreateNullDevice(w, h);
  return true;
}

// Sounds are made only for a run that is heard (a sound device) or recorded (--audio-wav);
// until then clips wait with their lengths known, so the run plays out the same. Headless,
// the null device mixes into `sound` only when the run's sound is asked for.
void KeepSound(const Options& o, af::AudioSystem& audio, std::vector<float>& sound) {
  af::SynthQueue::Shared().Hold(o.audioWav.empty());
  if (o.audioWav.empty()) return;
  if (auto* null = dynamic_cast<af::NullAudioDevice*>(&audio.device())) {
    null->keepOutput = true;
    null->recording = &sound;
  }
}

// The run's input sources besides the window, in the order they feed the input system: the
// --input script, the replay, the scripted player (which touches after each frame).
struct InputSources {
  std::unique_ptr<af::InputScript> script;
  std::unique_ptr<af::InputReplay> replay;
  std::unique_ptr<autoplay::Autoplayer> player;
};

// False (after saying why) when the --input script cannot be read.
bool AddInputSources(const Options& o, const af::Recording& recording, af::Runtime& rt,
                     af::InputSystem& input, InputSources& out) {
  if (!o.input.empty()) {
    std::vector<af::ScriptedEvent> events;
    std::string error;
    if (!af::LoadInputScript(o.input, events, error)) {
      std::fprintf(stderr, "anchorfall: --input %s\n", error.c_str());
      return false;
    }
    out.script = std::make_unique<af::InputScript>(input, std::move(events));
    rt.AddSystem(out.script.get());
  }
  if (!o.replay.empty()) {
    out.replay = std::make_unique<af::InputReplay>(input, recording);
    rt.AddSystem(out.replay.get());
  }
  if (o.autoplay && !o.demo)
    out.player = std::make_unique<autoplay::Autoplayer>(input, o.seed, o.levels);
  return true;
}

// What paces the frames: the window, or simulated time headless. A recorded or replayed
// window run steps the simulated frame time too, so that the game time of each frame is in
// the recording.
af::Backend& PaceFrames(const Options& o, af::WindowBackend* window, af::HeadlessBackend& headless,
                        std::unique_ptr<af::FixedStepBackend>& fixed) {
  if (!window) return headless;
  if (!o.replay.empty() || !o.recordInput.empty())
    return *(fixed = std::make_unique<af::FixedStepBackend>(*window, o.fps));
  return *window;
}

// Recorded as the input system applies it, whatever its source: the run's whole input.
bool StartRecording(const Options& o, af::InputSystem& input, af::InputRecorder& recorder) {
  if (o.recordInput.empty()) return true;
  af::RecordingHeader header;
  header.version = af::GameVersion();
  header.seed = o.seed;
  header.fps = o.fps;
  header.screenWidth = af::Screen::width();
  header.screenHeight = af::Screen::height();
  std::string error;
  if (!af::ReadStartFiles(af::Paths::PersistentDataPath(), header.startFiles, error) ||
      !recorder.Open(o.recordInput, header, error)) {
    std::fprintf(stderr, "anchorfall: --record-input: %s\n", error.c_str());
    return false;
  }
  input.SetRecorder(&recorder);
  return true;
}

// A scripted player told how many levels to play runs until it has played them; a replay
// as long as the recorded run; headless otherwise 600 frames; a window until it is closed (0).
int64_t FramesToRun(const Options& o, const af::Recording& recording, bool playerCountsLevels) {
  if (o.frames > 0) return o.frames;
  if (!o.replay.empty()) return recording.frames;
  return o.headless && !playerCountsLevels ? 600 : 0;
}

// A replay of the whole run checks that it ended where the recorded run did; true when it
// did not.
bool ReplayDiverged(const Options& o, const af::Recording& recording, const af::ReportInfo& info) {
  if (o.replay.empty() || info.run.frames != recording.frames || recording.endState.empty())
    return false;
  const bool diverged = af::EndStateDigest(info) != recording.endState;
  if (diverged)
    std::fprintf(stderr,
                 "anchorfall: the replay of %s ended otherwise than the recorded run (was the "
                 "program changed without a new version?)\n",
                 o.replay.c_str());
  else
    std::printf("anchorfall: the replay ended as the recorded run did\n");
  return diverged;
}

// Both outputs are tried: a screenshot that fails (a full disk) does not cost the report.
bool WriteOutputs(const Options& o, af::RenderSystem& render, const af::ReportInfo& info,
                  const std::vector<float>& sound, int sampleRate) {
  const bool shot = o.screenshot.empty() || render.SaveScreenshot(o.screenshot);
  const bool reported = o.report.empty() || af::WriteReport(o.report, info);
  const bool wav = o.audioWav.empty() || af::WriteWav(o.audioWav, sound, sampleRate);
  if (!wav) std::fprintf(stderr, "anchorfall: cannot write %s\n", o.audioWav.c_str());
  return shot && reported && wav;
}

int RunGame(Options o) {
  if (o.verbose) af::log::SetMinimumLevel(af::log::Level::Debug);
  af::Recording recording;
  if (!o.replay.empty()) {
    if (const int code = LoadReplay(o, recording)) return code;
  }
  // Declared before everything that writes into it, so it goes last.
  TemporaryFolder temporary;
  af::Runtime rt(o.seed);
  if (const int code = PrepareSaves(o, recording, temporary)) return code;
  if (!ContentPlayable(o)) return 1;

  // Declared before the render system, which must go first (it holds the window's textures).
  std::unique_ptr<af::WindowBackend> window;
  std::unique_ptr<af::RenderDevice> device;
  if (!OpenScreen(o, recording, window, device)) return 1;
  // The sound device opens after the first frame is on screen (opening it can take a tenth of
  // a second or more); until then the mix goes nowhere, as headless.
  af::AudioSystem audio(rt);
  std::vector<float> sound;
  KeepSound(o, audio, sound);
  af::InputSystem input;
  // Nothing is drawn without a drawing device: art then keeps its sizes only.
  af::Art::RasterizeOnFirstUse(device && !device->drawsGeometry());
  af::RenderSystem render(std::move(device));
  af::UISystem ui(&render, &input);
  InputSources sources;
  if (!AddInputSources(o, recording, rt, input, sources)) return 2;
  autoplay::Autoplayer* player = sources.player.get();
  rt.AddSystem(&input);
  rt.AddSystem(&ui);
  rt.AddSystem(&render);
  std::unique_ptr<af::FrameTimeOverlay> frameTimes;
  if (window) frameTimes = std::make_unique<af::FrameTimeOverlay>(rt, render, &input);
  render.SetKeepLastFrame(!o.screenshot.empty());
  if (window) window->SetInput(&input);  // not heard during a replay (see InputReplay)
  af::InputRecorder recorder;
  if (!StartRecording(o, input, recorder)) return 1;

  af::PhysicsWorld physics(rt);
  af::SceneManager scenes(rt);
  if (!o.headless) af::Haptics::UseControllers(true);
  if (o.demo)
    af::demo::BuildDemoScene(rt);
  else
    StartGame(scenes);
  af::HeadlessBackend headless(o.fps);
  std::unique_ptr<af::FixedStepBackend> fixed;
  af::App app(rt, PaceFrames(o, window.get(), headless, fixed));
  const int64_t frames = FramesToRun(o, recording, player && o.levels > 0);
  const af::RunResult r = app.Run(frames, [&](int64_t frame) {
    if (player) {
      player->AfterFrame();
      if (player->finished() || player->stalled()) rt.RequestQuit();
    }
    if (frame != 1 || o.headless) return;
    af::log::Info(
        "First frame shown {:.0f} ms after start",
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart)
            .count());
    if (audio.UseDevice(af::OpenSdlAudioDevice()) && !audio.device().isNull())
      af::SynthQueue::Shared().Hold(false);
  });

  const af::ReportInfo info{r, static_cast<unsigned long long>(o.seed), o.fps, player};
  input.SetRecorder(nullptr);
  if (recorder.open() && !recorder.Finish(r.frames, af::EndStateDigest(info))) {
    std::fprintf(stderr, "anchorfall: --record-input: cannot write %s\n", o.recordInput.c_str());
    return 1;
  }
  const bool diverged = ReplayDiverged(o, recording, info);
  const bool written = WriteOutputs(o, render, info, sound, audio.mixer().sampleRate());
  if (!written || diverged) return 1;
  af::Analytics::Flush();
  // A scripted player that got stuck is a fault of the game or of the player: its own code.
  if (player && player->stalled()) {
    std::fprintf(stderr, "anchorfall: %s\n", player->stallLine().c_str());
    return 3;
  }
  std::printf("anchorfall: %lld frames, %.2f s game time, %.3f s wall, seed %llu, %zu components\n",
              static_cast<long long>(r.frames), r.gameSeconds, r.wallSeconds,
              static_cast<unsigned long long>(o.seed), rt.componentCount());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"anchorfall: descend the shaft, shoot the rock, pack the backpack."};
  app.set_version_flag("--version", std::string("anchorfall ") + AF_VERSION);
  Options o;
  app.add_flag("--headless", o.headless, "Run without window or sound");
  app.add_option("--frames", o.frames,
                 "Stop after N frames (headless default: 600; window: until closed)")
      ->check(af::WholeNumberIn(1, kMaxFrames));
  CLI::Option* seed = app.add_option("--seed", o.seed, "Seed of the game's random source");
  seed->check(af::UnsignedWholeNumber())->capture_default_str();
  CLI::Option* fps =
      app.add_option("--fps", o.fps, "Simulated frame rate of a headless or recorded run");
  fps->check(af::NumberIn(1.0, 1000.0))->capture_default_str();
  app.add_option("--data-dir", o.dataDir, "Folder for saves (default: the XDG data home)");
  app.add_option("--assets", o.assets,
                 "Folder of the game's assets (default: $ANCHORFALL_ASSETS, or "
                 "../share/games/anchorfall beside the program)");
  app.add_option("--report", o.report, "Write the outcome of the run as JSON to FILE")
      ->check(af::OutputFile());
  app.add_option("--screenshot", o.screenshot, "Write the last frame to FILE.png")
      ->check(af::OutputFile());
  CLI::Option* headless = app.get_option("--headless");
  app.add_option("--audio-wav", o.audioWav,
                 "Headless: mix the run's sound and write it to FILE.wav (mono, 32-bit float)")
      ->check(af::OutputFile())
      ->needs(headless);
  app.add_option("--input", o.input,
                 "Play the input events of FILE (JSON lines: frame, type, x, y or key)");
  app.add_option("--record-input", o.recordInput,
                 "Record every input event of the run, and what decides it, to FILE")
      ->check(af::OutputFile());
  app.add_option("--replay", o.replay,
                 "Play the run recorded in FILE again, exactly (its seed, fps and saves)");
  app.add_flag("-v,--verbose", o.verbose, "Log debug lines too");
  app.add_flag("--demo", o.demo, "Show the platform demonstration scene");
  CLI::Option* autoplay = app.add_flag("--autoplay", o.autoplay,
                                       "A scripted player plays, by touches as a person does");
  app.add_option("--levels", o.levels, "With --autoplay: stop after N finished levels")
      ->check(af::WholeNumberIn(1, 100000))
      ->needs(autoplay);

  for (const auto& setup : af::Commands()) setup(app);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 prints help and version itself (exit 0); a wrong flag gets its message and 2.
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }
  if (!app.get_subcommands().empty()) return af::CommandExit();
  // A folder that holds no assets is refused before anything is read from it.
  std::string why;
  const std::string assets = af::Paths::FindAssets(o.assets, why);
  if (assets.empty()) {
    std::fprintf(stderr, "anchorfall: %s\n", why.c_str());
    return 2;
  }
  af::Paths::SetAssetsPath(assets);
  o.seedGiven = seed->count() > 0;
  o.fpsGiven = fps->count() > 0;
  const std::string wrong = af::ReplayFlagProblem(
      {!o.replay.empty(), !o.recordInput.empty(), !o.input.empty(), o.autoplay, o.demo});
  if (!wrong.empty()) {
    std::fprintf(stderr, "anchorfall: %s\n", wrong.c_str());
    return 2;
  }
  return RunGame(o);
}
