#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in its folder
# (build/game holds the executable beside every asset file).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
cd "$root/build/game"
exec ./keldrum
