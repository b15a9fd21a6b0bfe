#!/usr/bin/env bash
# The real program in a real window under Xvfb: it starts, shows the splash,
# asks "Are you sure?" on ESCAPE and ends with exit code 0 on Yes; 20 start and
# quit cycles all end cleanly; without one picture it ends with exit code 1 and
# no window. Screenshots go to artefacts/ for a person to look at.
set -euo pipefail
exe=$1
game_dir=$2
artefacts=$3  # the build's artefact folder
# shellcheck source=tests/xvfb/xvfb_lib.sh
source "$(dirname "$0")/xvfb_lib.sh"
art="$artefacts/real_window"
mkdir -p "$art"
work=$(mktemp -d)
xvfb_pid=""
trap 'stop "$xvfb_pid"; rm -rf "$work"' EXIT

start_xvfb 90 140

copy_game() {  # a fresh working directory holding the executable and every asset
  rm -rf "$work/game"
  mkdir -p "$work/game"
  cp "$game_dir"/* "$work/game/"
  cp "$exe" "$work/game/keldrum"
}

press() {  # window, key: held across two keyboard polls
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool keydown "$2"
  sleep 0.2
  xdotool keyup "$2"
}

answer_yes() {  # in a yes/no box "No" has the focus: Tab, then Return
  local box
  box=$(wait_window "Are you sure?" 100) || { echo "FAIL: no quit question"; return 1; }
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  sleep 0.2
  xdotool key Tab
  sleep 0.1
  xdotool key Return
}

not_black() {  # png -> success when some pixel is not black
  local max
  max=$(convert "$1" -colorspace Gray -format '%[fx:maxima]' info:)
  awk -v m="$max" 'BEGIN { exit !(m > 0.05) }'
}

start_quit() {  # one cycle; $1 = take screenshots
  copy_game
  (cd "$work/game" && exec ./keldrum) &
  local pid=$!
  local win
  win=$(wait_window "keldrum" 100) || { echo "FAIL: no game window"; kill $pid; return 1; }
  if [[ "$1" == yes ]]; then
    sleep 1.2
    import -window root "$art/splash.png"
    not_black "$art/splash.png" || { echo "FAIL: splash is all black"; kill $pid; return 1; }
  fi
  # Keys pressed before the set-up has installed the keyboard are lost, so
  # press again until the question shows.
  local box=""
  for _ in 1 2 3 4 5; do
    sleep 0.5
    press "$win" Escape
    box=$(wait_window "Are you sure?" 20) && break
  done
  [[ -n "$box" ]] || { echo "FAIL: no quit question"; kill $pid; return 1; }
  answer_yes || { kill $pid; return 1; }
  local rc=0
  wait $pid || rc=$?
  [[ $rc -eq 0 ]] || { echo "FAIL: exit code $rc after Yes"; return 1; }
}

fails=0
start_quit yes && echo "ok - splash shown, ESCAPE asks, Yes quits with 0" || fails=$((fails + 1))

cycles_ok=0
for i in $(seq 20); do
  if start_quit no; then cycles_ok=$((cycles_ok + 1)); fi
done
if [[ $cycles_ok -eq 20 ]]; then echo "ok - 20 start-quit cycles"; else
  echo "FAIL: $cycles_ok of 20 start-quit cycles ended cleanly"; fails=$((fails + 1)); fi

copy_game
rm "$work/game/sword.png"
rc=0
(cd "$work/game" && timeout 30 ./keldrum) || rc=$?
if [[ $rc -eq 1 ]] && ! xdotool search --onlyvisible --name keldrum >/dev/null 2>&1; then
  echo "ok - a missing picture ends with exit code 1 and no window"
else
  echo "FAIL: a missing picture gave exit code $rc"; fails=$((fails + 1))
fi

passed=$(( 3 - fails ))
echo "$passed passed, $fails failed"
[[ $fails -eq 0 ]]
