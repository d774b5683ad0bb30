#!/usr/bin/env bash
# Configures and builds one preset (debug, release or asan; default release). Further
# arguments name the targets to build (default: all of them, tests and benchmarks too).
# AF_WERROR=1 in the environment makes warnings errors (CI); each configure sets it anew, so a
# tree CI built does not keep it for a developer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-release}
shift || true
cd "$root"
werror=OFF
[ "${AF_WERROR:-0}" = 1 ] && werror=ON
cmake --preset "$preset" -DAF_WERROR="$werror" >/dev/null
if [ $# -gt 0 ]; then
  cmake --build --preset "$preset" -j "$(nproc)" --target "$@"
else
  cmake --build --preset "$preset" -j "$(nproc)"
fi
