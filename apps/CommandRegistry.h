#pragma once
// Sub-commands of the anchorfall program (`anchorfall save dump`, `anchorfall content check`).
// Each file in apps/commands/ registers its own with a static AF_COMMAND block:
//
//   static af::CommandRegistrar reg([](CLI::App& app) {
//     auto* cmd = app.add_subcommand("save", "Save file tools");
//     ...
//   });
//
// A command's callback sets the exit code through CommandExit().
#include <functional>
#include <vector>

namespace CLI {
class App;
}

namespace af {

using CommandSetup = std::function<void(CLI::App&)>;

struct CommandRegistrar {
  explicit CommandRegistrar(CommandSetup setup);
};

std::vector<CommandSetup>& Commands();
// The exit code a sub-command left (0 unless set).
int& CommandExit();

}  // namespace af
