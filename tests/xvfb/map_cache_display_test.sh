#!/usr/bin/env bash
# Runs the map cache's picture comparison on a real window under Xvfb.
set -euo pipefail
exe=$1
game_dir=$2
# shellcheck source=tests/xvfb/xvfb_lib.sh
source "$(dirname "$0")/xvfb_lib.sh"
xvfb_pid=""
trap 'stop "$xvfb_pid"' EXIT
start_xvfb 241 290
cd "$game_dir"
ALSOFT_DRIVERS=null "$exe"
