/*
 * Keeps the list of sub-commands in a function-local static, so a registrar that runs during
 * another file's static initialisation finds it already built.
 */
#include "apps/CommandRegistry.h"

namespace af {

std::vector<CommandSetup>& Commands() {
  static std::vector<CommandSetup> c;
  return c;
}

CommandRegistrar::CommandRegistrar(CommandSetup setup) {
  Commands().push_back(std::move(setup));
}

int& CommandExit() {
  static int code = 0;
  return code;
}

}  // namespace af
