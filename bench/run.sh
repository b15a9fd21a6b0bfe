#!/usr/bin/env bash
# Builds and runs the benchmarks and prints their figures: the frame on a
# memory bitmap and on a 480 x 270 display under Xvfb (and in a window twice
# that size), the floor generation over 1,000 seeds, the start-up to the
# first frame and the peak memory.
# Starts its own Xvfb when no DISPLAY is set. Speed never fails anything.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$build" >/dev/null
cmake --build "$build" -j8 --target keldrum_bench keldrum_bench_display >/dev/null

# shellcheck source=tests/xvfb/xvfb_lib.sh
source "$here/tests/xvfb/xvfb_lib.sh"
xvfb_pid=""
trap 'stop "$xvfb_pid"' EXIT
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  start_xvfb 1280x800x24
fi

# The game's console diagnostics ("-- ...") are left out of the figures.
figures() { grep -v '^--' | grep -v 'built as DEBUG' || true; }
echo "== memory bitmap: frames and floor generation"
"$build/bench/keldrum_bench" "$@" 2>&1 | figures
echo "== display ${DISPLAY:-none}: start-up and frames"
ALSOFT_DRIVERS=null "$build/bench/keldrum_bench_display" "$@" 2>&1 | figures
