#!/usr/bin/env bash
# The scripted player's speed: game seconds per wall second of a headless autoplay run, and
# the run's peak resident memory (goals: at least 500 times real time on one core, under 60 MB).
#   bench/autoplay.sh [LEVELS] [SEED]    default 20 levels, seed 1, with the release build
# AF_BENCH_EXE names another program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
levels=${1:-20}
seed=${2:-1}
exe=${AF_BENCH_EXE:-$root/build/release/apps/anchorfall}
[ -n "${AF_BENCH_EXE:-}" ] || "$root/scripts/build.sh" release anchorfall >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/time -f '%M' -o "$work/rss" "$exe" --headless --autoplay --levels "$levels" --seed "$seed" \
  --data-dir "$work/data" --report "$work/report.json" >/dev/null 2>&1
# The run must have played the levels it was told to, or its speed says nothing.
played=$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1])).get("autoplay", [])))' \
  "$work/report.json")
if [ "$played" -lt "$levels" ]; then
  echo "autoplay: played $played of $levels levels" >&2
  exit 1
fi
game=$(grep -m1 '"gameSeconds"' "$work/report.json" | tr -dc '0-9.')
wall=$(grep -m1 '"wallSeconds"' "$work/report.json" | tr -dc '0-9.')
frames=$(grep -m1 '"frames"' "$work/report.json" | tr -dc '0-9')
rss_kb=$(cat "$work/rss")
awk -v g="$game" -v w="$wall" -v f="$frames" -v r="$rss_kb" -v l="$levels" 'BEGIN {
  printf "autoplay: %d levels, %d frames, %.1f s game time in %.2f s wall: %.0fx real time, %.3f ms a frame; peak memory %.1f MB\n",
    l, f, g, w, g / w, 1000 * w / f, r / 1024 }'
