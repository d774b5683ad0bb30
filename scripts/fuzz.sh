#!/usr/bin/env bash
# Fuzzes the save reader with libFuzzer (clang) for SECONDS (default 60):
#   scripts/fuzz.sh [SECONDS]       builds build/fuzz/nrbf_fuzz if needed, then runs it
#   scripts/fuzz.sh --build PATH    only builds the fuzzer at PATH
# Built with clang, ASan and UBSan; the log is silenced. The corpus starts from tests/data (BinaryFormatter samples and our saves) and grows in
# build/fuzz/corpus; AF_FUZZ_BIN and AF_FUZZ_CORPUS choose other places. A crash leaves its
# input as crash-* in the current folder and exits non-zero.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

build() {
  local out=$1 objs="$1.objs"
  mkdir -p "$objs"
  local srcs=(
    "$root"/engine/serialization/*.cpp
    "$root"/game/persistence/FieldCodec.cpp
    "$root"/game/persistence/FieldDataRepository.cpp
    "$root"/game/persistence/BinarySerializer.cpp
    "$root"/game/persistence/DataManager.cpp
    "$root"/game/persistence/PDM.cpp
    "$root"/engine/core/Paths.cpp
    "$root"/tests/engine/serialization/fuzz/*.cpp
  )
  local flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
    "-DAF_SOURCE_DIR=\"$root\"" -I"$root")
  # One compiler per core: the sanitizers make each file slow to build.
  printf '%s\n' "${srcs[@]}" | xargs -P "$(nproc)" -I{} sh -c \
    'clang++ "$@" -c "{}" -o "$0/$(echo "{}" | tr / _).o"' "$objs" "${flags[@]}"
  clang++ "${flags[@]}" "$objs"/*.o -lfmt -o "$out"
}

if [ "${1:-}" = "--build" ]; then
  build "$2"
  exit 0
fi

command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is not installed" >&2; exit 77; }
seconds=${1:-60}
bin=${AF_FUZZ_BIN:-$root/build/fuzz/nrbf_fuzz}
if [ ! -x "$bin" ] || [ -n "$(find "$root/engine/serialization" "$root/game/persistence" \
     "$root/tests/engine/serialization/fuzz" -newer "$bin" -name '*.[ch]*' | head -1)" ]; then
  build "$bin"
fi
corpus=${AF_FUZZ_CORPUS:-$root/build/fuzz/corpus}
mkdir -p "$corpus"
cp -n "$root"/tests/data/nrbf/*.bin "$root"/tests/data/nrbf/*.dat "$root"/tests/data/saves/*.gd \
  "$corpus"/ 2>/dev/null || true
exec "$bin" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 "$corpus"
