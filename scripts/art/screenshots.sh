#!/usr/bin/env bash
# Takes the install's screenshots (dist/screenshots/) again with the game itself: the scripted
# player's first game, seed 3, in battle and at the backpack.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/scripts/build.sh" game >/dev/null
exe=$root/build/game/apps/anchorfall
shoot() {
  local frames=$1 out=$2 data
  data=$(mktemp -d)
  "$exe" --headless --autoplay --seed 3 --frames "$frames" --data-dir "$data" \
    --screenshot "$root/dist/screenshots/$out" >/dev/null
  rm -rf "$data"
}
shoot 1700 battle.png
shoot 2500 backpack.png
