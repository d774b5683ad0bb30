// `anchorfall content check`: loads and validates every content record.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "apps/CommandRegistry.h"
#include "engine/core/Paths.h"
#include "game/content/ContentLibrary.h"
#include "game/templates/GameTemplates.h"

namespace {

// An empty folder name means that the flag was not given, which RunCheck treats differently from a
// folder that cannot be found.
struct CheckOptions {
  std::string assets;
  std::string contentDir;
  bool listWarnings = false;
};

// Returns 2 when there is no folder to check, 1 when a record has errors and 0 otherwise; warnings
// do not change the code.
int RunCheck(const CheckOptions& o) {
  std::string why;
  const std::string assets = af::Paths::FindAssets(o.assets, why);
  // A missing assets folder stops the check if it was asked for by name or if the content would
  // have to come from it. With --content alone the check goes on without one.
  if (assets.empty() && (!o.assets.empty() || o.contentDir.empty())) {
    std::fprintf(stderr, "anchorfall content check: %s\n", why.c_str());
    return 2;
  }
  // Has to come before AssetsPath() is read for the default root below.
  if (!assets.empty()) af::Paths::SetAssetsPath(assets);
  const std::string root =
      o.contentDir.empty() ? af::Paths::AssetsPath() + "/content" : o.contentDir;
  // The templates a running game would have: a reference to one of them is no warning.
  RegisterGameTemplates();
  auto lib = ContentLibrary::Load(root);
  // Both lists are references into the library, so `lib` must live until the last line is printed.
  const auto& errors = lib->problems().list();
  const auto& warnings = lib->warnings().list();
  if (o.listWarnings)
    for (const auto& w : warnings) std::printf("warning: %s\n", w.ToString().c_str());
  for (const auto& e : errors) std::fprintf(stderr, "error: %s\n", e.ToString().c_str());
  std::printf(
      "content %s: %zu levels, %zu themes, %zu items, %zu weapons, %zu cards, "
      "%zu features; %zu errors, %zu warnings\n",
      root.c_str(), lib->levels().size(), lib->themes().size(), lib->items().size(),
      lib->weapons().size(), lib->cards().size(), lib->features().size(), errors.size(),
      warnings.size());
  if (!warnings.empty() && !o.listWarnings)
    std::printf(
        "(templates not registered yet and art not drawn yet are warnings; "
        "--warnings lists them)\n");
  return errors.empty() ? 0 : 1;
}

af::CommandRegistrar reg([](CLI::App& app) {
  auto* content = app.add_subcommand("content", "Content tools");
  content->require_subcommand(1);
  auto* check = content->add_subcommand("check", "Validate every content record");
  // CLI11 writes the options while parsing, after this function has returned. The callback's copy
  // of the shared pointer keeps them alive until then.
  auto o = std::make_shared<CheckOptions>();
  check->add_option("--assets", o->assets,
                    "Assets folder to check (default: the one the game would read)");
  check->add_option("--content", o->contentDir,
                    "Content folder alone (default: the assets folder's content/)");
  check->add_flag("-w,--warnings", o->listWarnings, "List every warning too");
  check->callback([o] { af::CommandExit() = RunCheck(*o); });
});

}  // namespace
