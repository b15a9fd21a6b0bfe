#!/usr/bin/env bash
# The real window resized under Xvfb (no window manager, so xdotool sets the
# size directly, as a player's drag or maximise would): the 480 x 270 picture
# must fill the window by the largest whole factor, centred, nearest neighbour,
# with black bars, shrink to fit a window smaller than itself, and come back
# pixel for pixel at the start size. The title menu is the reference: it is
# still, so each window shot can be held against the same 480 x 270 frame.
# Also: the scaled game keeps its keys and its quit question, a game that
# found no sound device says so in one line, without the drivers' noise, and
# a window sized the moment it opens shows its first pictures fitted.
set -euo pipefail
exe=$1
game_dir=$2
artefacts=$3  # the build's artefact folder
# shellcheck source=tests/xvfb/xvfb_lib.sh
source "$(dirname "$0")/xvfb_lib.sh"
art="$artefacts/resize"
mkdir -p "$art"
rm -f "$art"/*.png
work=$(mktemp -d)
game_pid=""
xvfb_pid=""
trap 'stop "$game_pid"; stop "$xvfb_pid"; rm -rf "$work"' EXIT

IM=/usr/bin
[[ -x $IM/convert && -x $IM/import && -x $IM/compare ]] ||
  { echo "FAIL: ImageMagick is not installed"; exit 1; }

# A screen that holds a 2x window with room for bars.
start_xvfb 1280x800x24

shot() { $IM/import -window "$win" "$1"; }  # the game window's own pixels

# Pixels that differ between two pictures of one size (0: identical).
differ() { $IM/compare -metric AE "$1" "$2" null: 2>&1 || true; }
same() { [[ "$(differ "$1" "$2")" == 0 ]]; }

brightest() {  # png [WxH+X+Y] -> the brightest channel value, 0..1
  local img=$1
  [[ $# -gt 1 ]] && img="$1[$2]"
  $IM/convert "$img" -format '%[fx:maxima]' info:
}
black() { awk -v m="$(brightest "$@")" 'BEGIN { exit !(m == 0) }'; }
not_black() { awk -v m="$(brightest "$@")" 'BEGIN { exit !(m > 0.05) }'; }

geometry() { xdotool getwindowgeometry "$win" | awk '/Geometry/ { print $2 }'; }

# resize W H: sets the window's size and waits until X reports it.
resize() {
  xdotool windowsize "$win" "$1" "$2"
  for _ in $(seq 300); do [[ "$(geometry)" == "$1x$2" ]] && return 0; sleep 0.1; done
  return 1
}

# settle NAME TEST ARGS...: window shots until TEST passes on one (the game
# takes one window event a frame, so a new size shows a few frames later).
settle() {
  local name=$1
  shift
  for _ in $(seq 100); do
    shot "$art/$name.png"
    "$@" "$art/$name.png" && return 0
    sleep 0.2
  done
  return 1
}

# The reference scaled by a whole factor, nearest neighbour.
scaled_ref() { $IM/convert "$art/start.png" -sample "$(($1 * 100))%" "$work/ref$1.png"; }

# at_factor K X Y png: the picture is the reference at K, its top-left at
# (X, Y), every pixel around it black.
at_factor() {
  local k=$1 x=$2 y=$3 png=$4 w h
  w=$(($1 * 480)) h=$(($1 * 270))
  local W H
  read -r W H < <($IM/identify -format '%w %h' "$png")
  $IM/convert "$png" -crop "${w}x${h}+${x}+${y}" +repage "$work/inner.png"
  same "$work/inner.png" "$work/ref$k.png" || return 1
  bars_black "$png" "$W" "$H" "$x" "$y" "$w" "$h"
}

# bars_black png W H X Y w h: the four strips around the picture are black.
bars_black() {
  local png=$1 W=$2 H=$3 x=$4 y=$5 w=$6 h=$7
  ((y == 0)) || black "$png" "${W}x${y}+0+0" || return 1
  ((y + h == H)) || black "$png" "${W}x$((H - y - h))+0+$((y + h))" || return 1
  ((x == 0)) || black "$png" "${x}x${H}+0+0" || return 1
  ((x + w == W)) || black "$png" "$((W - x - w))x${H}+$((x + w))+0" || return 1
}

copy_game
(cd "$work/game" && exec ./keldrum) >"$work/game.log" 2>&1 &
game_pid=$!
win=$(game_window "$game_pid") || exit 1

# The title menu: the first still picture after the splash (two shots a
# second apart that agree, and not black).
still_title() {
  for _ in $(seq 60); do
    shot "$work/a.png"
    sleep 1
    shot "$art/start.png"
    not_black "$art/start.png" && same "$work/a.png" "$art/start.png" && return 0
  done
  return 1
}
check "the title menu stands still at 480 x 270" still_title
for k in 1 2; do scaled_ref $k; done

check "960 x 540: the picture exactly twice its size" resize 960 540
check "... every pixel the 480 x 270 frame doubled" settle x2 at_factor 2 0 0

check "1100 x 700: the window takes the size" resize 1100 700
check "... twice the size, centred at (70, 80), black bars on every side" \
  settle x2_bars at_factor 2 70 80

check "700 x 400: the window takes the size" resize 700 400
check "... the picture at its own size, centred at (110, 65), black bars" \
  settle x1_bars at_factor 1 110 65

# Smaller than the picture: shrunk to 400 x 225, at (0, 37) in 400 x 300.
shrunk() { bars_black "$1" 400 300 0 37 400 225 && not_black "$1" 400x225+0+37; }
check "400 x 300: the window takes the size" resize 400 300
check "... the whole picture shrunk to 400 x 225 between black bars" settle shrunk shrunk

check "back to 480 x 270" resize 480 270
check "... pixel for pixel the start picture" settle back same "$art/start.png"

# Play on in a scaled window: ENTER (NEW GAME) shows the story, scaled
# with the rest; ESCAPE asks the quit question over it, Yes ends with 0.
press() {
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  xdotool keydown "$1"
  sleep 0.25
  xdotool keyup "$1"
}
# Whole 2x2 blocks of one colour: what nearest-neighbour doubling leaves.
doubled() {
  $IM/convert "$1" -crop 960x540+70+80 +repage "$work/inner.png"
  $IM/convert "$work/inner.png" -sample 50% -sample 200% "$work/blocks.png"
  same "$work/inner.png" "$work/blocks.png" && not_black "$work/inner.png" &&
    ! same "$work/inner.png" "$work/ref2.png" &&
    bars_black "$1" 1100 700 70 80 960 540
}
check "1100 x 700 again" resize 1100 700
press Return
check "ENTER in the scaled window: the story, doubled in whole pixels, black bars" \
  settle story_x2 doubled

press Escape
yes_ends_game "Yes ends the scaled game with exit code 0"

# Whether this machine has a sound device is its own matter; when it has
# none, the game's log says so once and carries none of the drivers' noise.
if grep -q "without sound" "$work/game.log"; then
  check "no sound device: one line says so" test "$(grep -c "without sound" "$work/game.log")" -eq 1
  check "... and none of the audio drivers' noise" \
    bash -c "! grep -E '^(ALSA lib|AL lib)' '$work/game.log'"
fi
cp "$work/game.log" "$art/game.log"

# A window manager that sizes the window as it opens (tiling, maximise on
# open) does so before the game has an event queue to hear it. The game is
# stopped the moment its window shows, the window sized, the game let go: its
# first pictures must already fill the window.
copy_game
(cd "$work/game" && exec ./keldrum) >"$art/game_sized_at_open.log" 2>&1 &
game_pid=$!
# Searched without a pause, so the game is caught as its window shows.
win=$(game_window "$game_pid" 0) || exit 1
kill -STOP "$game_pid"
check "sized as it opens: the window takes 1100 x 700" resize 1100 700
kill -CONT "$game_pid"

# The splash's logo (drawn at (120, 103) in the picture) lies doubled at
# (310, 286), and nothing else shows: not left unscaled in a corner.
logo_w=$($IM/identify -format '%w' "$game_dir/qvr_logo.png")
logo_h=$($IM/identify -format '%h' "$game_dir/qvr_logo.png")
logo_place="$((2 * logo_w))x$((2 * logo_h))+310+286"
splash_fits() {
  local box
  box=$($IM/convert "$1" -format '%@' info:)
  [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
  local w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
  ((x >= 310 && y >= 286 && x + w <= 310 + 2 * logo_w && y + h <= 286 + 2 * logo_h)) || return 1
  $IM/convert "$1" -crop "$logo_place" +repage "$work/inner.png"
  $IM/convert "$work/inner.png" -sample 50% -sample 200% "$work/blocks.png"
  same "$work/inner.png" "$work/blocks.png"
}
first_picture() {  # the first window shot that is not black
  for _ in $(seq 150); do
    shot "$art/first.png"
    not_black "$art/first.png" && return 0
    sleep 0.1
  done
  return 1
}
check "... the first picture shows" first_picture
check "... the splash logo twice its size where the fit puts it, nothing beside it" \
  splash_fits "$art/first.png"
check "... the title menu every pixel doubled, centred at (70, 80), black bars" \
  settle early_title at_factor 2 70 80
stop "$game_pid"
game_pid=""

echo "screenshots in $art"
echo "$passes passed, $fails failed"
[[ $fails -eq 0 ]]
