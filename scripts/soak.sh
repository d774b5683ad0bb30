#!/usr/bin/env bash
# Soak test: the scripted player plays many levels headless under the address, leak and
# undefined-behaviour sanitizers, with several seeds, and every sanitizer report is counted.
#   scripts/soak.sh [LEVELS] [SEED...]   LEVELS per seed (default 100), seeds 1 2 3 4 by default
#   scripts/soak.sh --short              the CI form: 3 levels with seeds 1 and 2
# Builds the asan preset's program if needed (AF_SOAK_EXE names another program). Logs, reports
# and each run's input recording go to build/soak/; a failing run's line is followed by the
# command that replays it exactly. Ends with one summary line; exits 1 on any error or leak, or
# when a run did not finish its levels or its scripted player stalled (the game's exit 3).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
levels=100
seeds=(1 2 3 4)
if [ "${1:-}" = "--short" ]; then
  levels=3
  seeds=(1 2)
  shift
elif [ $# -gt 0 ]; then
  levels=$1
  shift
  [ $# -gt 0 ] && seeds=("$@")
fi
case $levels in '' | *[!0-9]*) echo "soak: LEVELS must be a whole number" >&2; exit 2 ;; esac

exe=${AF_SOAK_EXE:-$root/build/asan/apps/anchorfall}
if [ -z "${AF_SOAK_EXE:-}" ]; then
  "$root/scripts/build.sh" asan anchorfall >/dev/null
fi
out=$root/build/soak
rm -rf "$out"
mkdir -p "$out"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=0:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-report_objects=0}

run() {
  local seed=$1
  local start=$SECONDS code=0
  "$exe" --headless --autoplay --levels "$levels" --seed "$seed" --data-dir "$out/data_$seed" \
    --report "$out/report_$seed.json" --record-input "$out/input_$seed.jsonl" \
    >"$out/out_$seed.log" 2>"$out/err_$seed.log" || code=$?
  echo "$code $((SECONDS - start))" >"$out/status_$seed"
}

# As many runs at a time as there are cores.
jobs_max=$(nproc)
for seed in "${seeds[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n; done
  run "$seed" &
done
wait

errors=0 leaks=0 failed=0 stalled=0 played=0 victories=0 defeats=0 noammo=0
for seed in "${seeds[@]}"; do
  err=$out/err_$seed.log
  read -r code secs <"$out/status_$seed"
  e=$(grep -c -E 'ERROR: AddressSanitizer|runtime error:' "$err" || true)
  l=$(grep -c 'ERROR: LeakSanitizer' "$err" || true)
  report=$out/report_$seed.json
  count() { grep -o "\"outcome\": \"$1\"" "$2" 2>/dev/null | wc -l; }
  v=0 d=0 n=0
  if [ -f "$report" ]; then
    # The report's top-level outcome is the last level's too: count the autoplay entries only.
    section=$out/autoplay_$seed.json
    sed -n '/^  "autoplay": \[/,/^  \]/p' "$report" >"$section"
    v=$(count victory "$section") d=$(count defeat "$section") n=$(count no_ammo "$section")
  fi
  p=$((v + d + n))
  status=ok
  if [ "$code" -eq 3 ]; then
    status="stalled ($(grep -m1 -o 'on the [^ ]* screen' "$err" || true))"
    failed=$((failed + 1)) stalled=$((stalled + 1))
  elif [ "$code" -ne 0 ] || [ "$p" -lt "$levels" ]; then
    status="exit $code"
    failed=$((failed + 1))
  fi
  printf 'seed %s: %s levels (%s victories, %s defeats, %s out of ammunition), %s errors, %s leaks, %ss, %s\n' \
    "$seed" "$p" "$v" "$d" "$n" "$e" "$l" "$secs" "$status"
  if [ "$status" != ok ] || [ "$e" -gt 0 ] || [ "$l" -gt 0 ]; then
    printf '  replay: %q --headless --replay %q --report %q\n' \
      "$exe" "$out/input_$seed.jsonl" "$out/replay_$seed.json"
  fi
  errors=$((errors + e)) leaks=$((leaks + l)) played=$((played + p))
  victories=$((victories + v)) defeats=$((defeats + d)) noammo=$((noammo + n))
done

verdict=PASS
if [ "$errors" -gt 0 ] || [ "$leaks" -gt 0 ] || [ "$failed" -gt 0 ]; then verdict=FAIL; fi
echo "soak $verdict: ${#seeds[@]} runs, $played levels ($victories victories, $defeats defeats, $noammo out of ammunition), $errors errors, $leaks leaks, $failed runs failed ($stalled stalled); logs in $out"
[ "$verdict" = PASS ]
