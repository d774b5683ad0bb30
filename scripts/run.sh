#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" play
# Only the game itself: tests and benchmarks are scripts/test.sh's business (and their
# libraries are not installed for this).
echo "anchorfall: building the game (release build in build/game; the first one takes a few minutes)..."
"$root/scripts/build.sh" game
exec "$root/build/game/apps/anchorfall" "$@"
