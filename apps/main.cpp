// anchorfall: the game (window or headless) and its command-line tools.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "apps/CommandRegistry.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"

#ifndef AF_VERSION
#define AF_VERSION "0.0.0"
#endif

namespace {

struct Options {
  bool headless = false;
  int64_t frames = 0;
  uint64_t seed = 1;
  float fps = 60.0f;
  std::string dataDir;
  std::string report;
  std::string screenshot;
  bool autoplay = false;
  bool verbose = false;
};

int RunGame(const Options& o) {
  if (o.verbose) af::log::SetMinimumLevel(af::log::Level::Debug);
  if (!o.headless) {
    std::fprintf(stderr,
                 "anchorfall: this build has no window backend yet; run with --headless.\n");
    return 1;
  }
  af::Runtime rt(o.seed);
  if (!o.dataDir.empty()) af::Paths::SetPersistentDataPath(o.dataDir);
  rt.CreateScene("Empty", -1);
  af::HeadlessBackend backend(o.fps);
  af::App app(rt, backend);
  const int64_t frames = o.frames > 0 ? o.frames : 600;
  const af::RunResult r = app.Run(frames);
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
  app.add_option("--frames", o.frames, "Stop after N frames (headless default: 600)")
      ->check(CLI::PositiveNumber);
  app.add_option("--seed", o.seed, "Seed of the game's random source")->capture_default_str();
  app.add_option("--fps", o.fps, "Simulated frame rate of a headless run")
      ->check(CLI::Range(1.0f, 1000.0f))
      ->capture_default_str();
  app.add_option("--data-dir", o.dataDir, "Folder for saves (default: the XDG data home)");
  app.add_option("--report", o.report, "Write the outcome of the run as JSON to FILE");
  app.add_option("--screenshot", o.screenshot, "Write the last frame to FILE.png");
  app.add_flag("--autoplay", o.autoplay, "Let the scripted player play");
  app.add_flag("-v,--verbose", o.verbose, "Log debug lines too");

  for (const auto& setup : af::Commands()) setup(app);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 prints help and version itself (exit 0); a wrong flag gets its message and 2.
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }
  if (!app.get_subcommands().empty()) return af::CommandExit();
  return RunGame(o);
}
