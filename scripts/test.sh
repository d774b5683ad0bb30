#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Optional argument: the preset
# (debug by default; asan for the sanitizer build).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-debug}
"$root/scripts/setup.sh" test
"$root/scripts/build.sh" "$preset"
cd "$root"
ctest --preset "$preset" -j "$(nproc)" --output-on-failure
