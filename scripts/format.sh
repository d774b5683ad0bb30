#!/usr/bin/env bash
# Formats every C++ file of the tree with clang-format (the house style is .clang-format).
# --check changes nothing: it lists the files that differ and exits 1 if there are any (CI).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
fmt=${CLANG_FORMAT:-clang-format}
if ! command -v "$fmt" >/dev/null; then
  echo "format.sh: $fmt not found (scripts/setup.sh test installs it)" >&2
  exit 2
fi
mapfile -t files < <(git ls-files '*.h' '*.cpp')
if [ "${1:-}" = --check ]; then
  bad=$("$fmt" --dry-run "${files[@]}" 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning:.*/\1/p' | sort -u)
  if [ -n "$bad" ]; then
    echo "format.sh: these files differ from .clang-format (run scripts/format.sh):" >&2
    echo "$bad" >&2
    exit 1
  fi
  echo "format.sh: ${#files[@]} files follow .clang-format"
else
  "$fmt" -i "${files[@]}"
fi
