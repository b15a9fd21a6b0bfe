#!/usr/bin/env bash
# Compares the game scene drawn the fast and the plain way on a real window
# under Xvfb: exactly with the renderer's 8-bit fast path off, then within
# one level in 255 with the renderer as it comes.
set -euo pipefail
exe=$1
game_dir=$2
# shellcheck source=tests/xvfb/xvfb_lib.sh
source "$(dirname "$0")/xvfb_lib.sh"
xvfb_pid=""
trap 'stop "$xvfb_pid"' EXIT
start_xvfb
cd "$game_dir"
echo "# exact: the renderer's 8-bit path off"
LP_PERF=no_rast_linear ALSOFT_DRIVERS=null "$exe" --exact
echo "# the renderer as it comes"
ALSOFT_DRIVERS=null "$exe"
