#!/usr/bin/env bash
# The real program in a real window under Xvfb: it starts, shows the splash,
# asks "Are you sure?" on ESCAPE and ends with exit code 0 on Yes; 20 start and
# quit cycles all end cleanly; without one picture it ends with exit code 1, no
# window, and the picture named on standard error. Screenshots go to
# artefacts/ for a person to look at.
set -euo pipefail
exe=$1
game_dir=$2
artefacts=$3  # the build's artefact folder
# shellcheck source=tests/xvfb/xvfb_lib.sh
source "$(dirname "$0")/xvfb_lib.sh"
# shellcheck source=tests/xvfb/screen_checks.sh
source "$(dirname "$0")/screen_checks.sh"
art="$artefacts/real_window"
mkdir -p "$art"
work=$(mktemp -d)
xvfb_pid=""
trap 'stop "$xvfb_pid"; rm -rf "$work"' EXIT

start_xvfb

press() {  # window, key: held across two keyboard polls
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool keydown "$2"
  sleep 0.2
  xdotool keyup "$2"
}

not_black() {  # png -> success when some pixel is not black
  above "$($IM/convert "$1" -colorspace Gray -format '%[fx:maxima]' info:)" 0.05
}

screen_shown() {  # png: the screen, taken into it, shows something
  $IM/import -window root "$1" && not_black "$1"
}

gone() { ! kill -0 "$1" 2>/dev/null; }

start_quit() {  # one cycle; $1 = take screenshots
  copy_game
  # Allegro's own warnings and errors go to allegro.log in the game's
  # folder, so a failure inside the library can say why.
  printf '[trace]\nlevel=warn\n' >"$work/game/allegro5.cfg"
  (cd "$work/game" && exec ./keldrum) 2>"$work/game.err" &
  local pid=$!
  local win
  win=$(game_window "$pid") || {
    stop "$pid"
    local code=0
    wait "$pid" || code=$?
    echo "  the game's exit code: $code; its standard error and Allegro's log:"
    sed 's/^/  | /' "$work/game.err" "$work/game/allegro.log" 2>/dev/null || true
    return 1
  }
  # The first picture (the splash) comes after the set-up has installed the
  # keyboard: keys pressed before then are lost.
  local shot="$work/screen.png"
  [[ "$1" == yes ]] && shot="$art/splash.png"
  poll 150 screen_shown "$shot" || { echo "FAIL: the screen stayed black"; kill $pid; return 1; }
  # Should a press still fall between two polls, press again until the
  # question shows (while it shows, the game waits).
  local box=""
  for _ in $(seq 10); do
    press "$win" Escape
    box=$(wait_window "Are you sure?" 30) && break
  done
  [[ -n "$box" ]] || { echo "FAIL: no quit question"; kill $pid; return 1; }
  answer_yes || { kill $pid; return 1; }
  poll 150 gone $pid || { echo "FAIL: still running 30 s after Yes"; kill $pid; return 1; }
  local rc=0
  wait $pid || rc=$?
  [[ $rc -eq 0 ]] || { echo "FAIL: exit code $rc after Yes"; return 1; }
}

# On a heavily loaded machine Allegro has, rarely, failed to make the window
# (the X server up and answering, the game ending with its one line and exit
# code 1). Such a cycle is tried once more, at most twice a run, and counts
# only when that try passes; any other failure counts at once.
window_retries=0
cycle() {  # $1 = take screenshots
  start_quit "$1" && return 0
  grep -qx -- "-- cannot open the game's window" "$work/game.err" || return 1
  [[ $window_retries -lt 2 ]] || return 1
  window_retries=$((window_retries + 1))
  echo "# Allegro could not make the game's window; the cycle is tried once more"
  start_quit "$1"
}

fails=0
cycle yes && echo "ok - splash shown, ESCAPE asks, Yes quits with 0" || fails=$((fails + 1))

cycles_ok=0
for i in $(seq 20); do
  if cycle no; then cycles_ok=$((cycles_ok + 1)); fi
done
if [[ $cycles_ok -eq 20 ]]; then echo "ok - 20 start-quit cycles"; else
  echo "FAIL: $cycles_ok of 20 start-quit cycles ended cleanly"; fails=$((fails + 1)); fi

copy_game
rm "$work/game/sword.png"
rc=0
(cd "$work/game" && timeout 30 ./keldrum) 2>"$work/missing.log" || rc=$?
if [[ $rc -eq 1 ]] && ! xdotool search --onlyvisible --name keldrum >/dev/null 2>&1 &&
   grep -qx -- "-- cannot load sword.png" "$work/missing.log"; then
  echo "ok - a missing picture ends with exit code 1, no window, and its name on standard error"
else
  echo "FAIL: a missing picture gave exit code $rc and said:"; cat "$work/missing.log"
  fails=$((fails + 1))
fi

passed=$(( 3 - fails ))
echo "$passed passed, $fails failed"
[[ $fails -eq 0 ]]
