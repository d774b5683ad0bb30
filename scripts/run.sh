#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" release
exec "$root/build/release/apps/anchorfall" "$@"
