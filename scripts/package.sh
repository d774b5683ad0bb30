#!/usr/bin/env bash
# Builds the Debian package: build/package/anchorfall_<version>_<arch>.deb, from the game's
# release build (the `game` preset), laid out as Debian's games are (/usr/games,
# /usr/share/games/anchorfall), its library dependencies read from the program. Then checks it
# with lintian when that is installed (errors fail the build).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" package
"$root/scripts/build.sh" game
out=$root/build/package
mkdir -p "$out"
(cd "$root/build/game" && cpack -G DEB -B "$out" >/dev/null)
rm -rf "$out/_CPack_Packages"
deb=$(ls -t "$out"/anchorfall_*.deb | head -1)
echo "anchorfall: built $deb"
if command -v lintian >/dev/null 2>&1; then
  lintian --fail-on error "$deb"
fi
