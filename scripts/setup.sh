#!/usr/bin/env bash
# Installs the Debian packages the project needs (Debian 12), listed in scripts/packages/
# (one package per line, '#' starts a comment). Installs only what is missing.
#   scripts/setup.sh play      what building and playing the game needs (packages/play/)
#   scripts/setup.sh package   that, and the tools of the Debian package (packages/package/)
#   scripts/setup.sh test      all of it: the test toolchain too (packages/test/); the default
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

mode=${1:-test}
case $mode in
  play) sets=(play) ;;
  package) sets=(play package) ;;
  test) sets=(play package test) ;;
  *) echo "anchorfall setup: unknown set '$mode' (play, package or test)" >&2; exit 2 ;;
esac
lists=()
for set in "${sets[@]}"; do lists+=("$here/packages/$set"/*.txt); done
wanted=$(cat "${lists[@]}" | sed 's/#.*//' | tr -s ' \t' '\n' | sed '/^$/d' | sort -u)
missing=()
for pkg in $wanted; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

cmd=(apt-get install -y --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    cmd=(sudo "${cmd[@]}")
  else
    echo "anchorfall setup: these Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root, then run this again:" >&2
    echo "  sudo apt-get update && sudo ${cmd[*]}" >&2
    exit 1
  fi
fi

echo "anchorfall setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if [ "$(id -u)" -eq 0 ]; then apt-get update -qq; else sudo apt-get update -qq; fi
"${cmd[@]}"
