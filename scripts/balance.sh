#!/usr/bin/env bash
# The balance lab: the scripted player plays a new player's game on many seeds at once, and
# a page shows how the levels went.
#   scripts/balance.sh [--seeds N] [--levels M] [--out DIR] [--first-seed S] [-- PARALLEL...]
# Plays seeds S..S+N-1 (default 16 seeds from 1) for M finished levels each (default 30) with
# the release build, as many at a time as there are cores, through GNU parallel; arguments
# after `--` go to parallel as they are (e.g. `--sshlogin 16/host1,16/host2,:` spreads the
# runs over machines that have this tree at the same path and the program built). Writes
# DIR/summary.json and DIR/index.html (default build/balance), and every run's report, log
# and exit code under DIR/runs/. A run whose scripted player stalled (exit 3) is listed as
# such; the lab itself exits 0 once the page is written, 1 when no run produced a report.
# AF_BALANCE_EXE names another program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# One seed (what parallel runs, here or on another machine): its report, logs and
# "EXIT_CODE WALL_SECONDS"; a line when it is done.
if [ "${1:-}" = --one ]; then
  exe=$2 levels=$3 runs=$4 seed=$5 start=$SECONDS code=0
  "$exe" --headless --autoplay --levels "$levels" --seed "$seed" --data-dir "$runs/data_$seed" \
    --report "$runs/report_$seed.json" >"$runs/out_$seed.log" 2>"$runs/err_$seed.log" || code=$?
  rm -rf "$runs/data_$seed"
  echo "$code $((SECONDS - start))" >"$runs/status_$seed"
  state=ok
  if [ "$code" -eq 3 ]; then
    state="stalled ($(grep -m1 -o 'on the [^ ]* screen' "$runs/err_$seed.log" || true))"
  elif [ "$code" -ne 0 ]; then
    state="exit $code"
  fi
  echo "seed $seed: $state, $((SECONDS - start)) s"
  exit 0
fi
seeds=16 levels=30 first=1 out=$root/build/balance
extra=()
while [ $# -gt 0 ]; do
  case $1 in
    --seeds) seeds=${2:?}; shift 2 ;;
    --levels) levels=${2:?}; shift 2 ;;
    --out) out=${2:?}; shift 2 ;;
    --first-seed) first=${2:?}; shift 2 ;;
    --) shift; extra=("$@"); break ;;
    -h | --help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "balance: unknown argument '$1' (see --help)" >&2; exit 2 ;;
  esac
done
for n in "$seeds" "$levels" "$first"; do
  case $n in '' | *[!0-9]*) echo "balance: '$n' is not a whole number" >&2; exit 2 ;; esac
done
[ "$seeds" -ge 1 ] && [ "$levels" -ge 1 ] || { echo "balance: --seeds and --levels start at 1" >&2; exit 2; }
command -v parallel >/dev/null || { echo "balance: GNU parallel is missing (scripts/packages/test/lab.txt)" >&2; exit 1; }

exe=${AF_BALANCE_EXE:-$root/build/release/apps/anchorfall}
if [ -z "${AF_BALANCE_EXE:-}" ]; then
  echo "balance: building the release program" >&2
  "$root/scripts/build.sh" release anchorfall >/dev/null
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
runs=$out/runs
rm -rf "$runs"
mkdir -p "$runs"


echo "balance: $seeds seeds x $levels levels, $(nproc) at a time, in $out" >&2
start=$SECONDS
bar=()
[ -t 2 ] && bar=(--bar)
seq "$first" $((first + seeds - 1)) |
  parallel -j "$(nproc)" --line-buffer "${bar[@]}" "${extra[@]}" \
    "$root/scripts/balance.sh" --one "$exe" "$levels" "$runs" {}
echo "balance: runs done in $((SECONDS - start)) s" >&2

python3 "$root/scripts/balance_page.py" "$runs" "$out"
python3 - "$out/summary.json" <<'EOF'
import json, sys
f = json.load(open(sys.argv[1]))["figures"]
pct = lambda v: "-" if v is None else f"{100 * v:.0f}%"
print(f"balance: {f['seeds']} seeds; highest level min {f['minHighestLevel']} median {f['medianHighestLevel']}; "
      f"attempts per won level median {f['medianAttemptsPerWonLevel']} (worst level {f['worstLevelMedianAttempts']}); "
      f"first-attempt wins from level 2 {pct(f['firstAttemptWinShareFromLevel2'])}; "
      f"upgrade damage from level 3 {pct(f['medianUpgradeDamageShareFromLevel3'])}; "
      f"ultimate by level 4 {pct(f['ultimateByLevel4Share'])}; stalled {f['stalledRuns']}, failed {f['failedRuns']}")
EOF
echo "balance: page $out/index.html" >&2
