#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
# Only the game itself: tests and benchmarks are scripts/test.sh's business.
echo "anchorfall: building the game (release build in build/release; the first one takes a while)..."
"$root/scripts/build.sh" release anchorfall
exec "$root/build/release/apps/anchorfall" "$@"
