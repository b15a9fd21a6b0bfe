#!/usr/bin/env bash
# The real program's screens in a real window under Xvfb, driven by the real
# keyboard through xdotool: splash, title menu, story, the first floor with its
# status panel, "GAME PAUSED", the inventory, the quit question answered No
# (the game goes on) and then Yes (exit code 0). Each screenshot is cropped to
# the game window, checked by its pixel colours for the screen it should be,
# and kept in artefacts/screens/ for a person to look at.
set -euo pipefail
exe=$1
game_dir=$2
artefacts=$3  # the build's artefact folder
# shellcheck source=tests/xvfb/xvfb_lib.sh
source "$(dirname "$0")/xvfb_lib.sh"
# shellcheck source=tests/xvfb/screen_checks.sh
source "$(dirname "$0")/screen_checks.sh"
art="$artefacts/screens"
mkdir -p "$art"
rm -f "$art"/*.png
work=$(mktemp -d)
game_pid=""
xvfb_pid=""
trap 'stop "$game_pid"; stop "$xvfb_pid"; rm -rf "$work"' EXIT

start_xvfb

press() {  # key: held across two keyboard polls, with the game window focused
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  xdotool keydown "$1"
  sleep 0.25
  xdotool keyup "$1"
  sleep 0.15
}

shot() {  # name -> the game window's picture in $art/name.png
  $IM/import -window "$win" "$art/$1.png"
}


# --- The screens, each recognised by what only it shows -------------------
is_splash() {  # something drawn, and not yet the menu
  local m
  m=$($IM/convert "$1" -colorspace Gray -format '%[fx:maxima]' info:)
  above "$m" 0.05 && ! is_title "$1"
}
is_story() {  # the deep blue page inside its frame, no menu rows
  read -r r g b < <(mean_rgb "$1" 400x150+40+50)
  above "$b" "$(awk -v r="$r" 'BEGIN { print r + 0.1 }')" &&
    ! above "$(white "$1" 150x24+150+194)" 0.05
}
is_game() {  # the panel's two blue bands over the floor, its white texts
  local rt gt bt rb gb bb
  read -r rt gt bt < <(mean_rgb "$1" 480x6+0+48)   # the top band's bluest rows
  read -r rb gb bb < <(mean_rgb "$1" 480x4+0+264)  # the bottom band's
  above "$bt" "$(awk -v r="$rt" -v g="$gt" 'BEGIN { print (r > g ? r : g) + 0.15 }')" &&
    above "$bb" "$(awk -v r="$rb" -v g="$gb" 'BEGIN { print (r > g ? r : g) + 0.05 }')" &&
    above "$(white "$1" 480x16+0+0)" 0.02 && above "$(white "$1" 480x20+0+248)" 0.02
}
is_paused() {  # black but for "GAME PAUSED"
  above "$(black "$1" 480x270+0+0)" 0.95 && above "$(white "$1" 140x24+148+118)" 0.05 &&
    ! above "$(white "$1" 480x100+0+0)" 0.001
}
is_inventory() {  # "INVENTORY" over the blue ramp, the green text box below
  local r g b r2 g2 b2
  read -r r g b < <(mean_rgb "$1" 300x20+100+180)
  read -r r2 g2 b2 < <(mean_rgb "$1" 6x40+470+220)
  above "$(white "$1" 150x24+165+14)" 0.05 && above "$b" 0.55 && ! above "$r" 0.05 &&
    above "$g2" "$b2"
}

# Takes screenshots until the screen test passes or the tries run out.
wait_screen() {  # name, test, tries of about 0.3 s
  for _ in $(seq "$3"); do
    shot "$1"
    "$2" "$art/$1.png" && return 0
    sleep 0.2
  done
  return 1
}

copy_game
rm -f "$work/game/savedgame.sav"
(cd "$work/game" && exec ./keldrum) >"$work/game.log" 2>&1 &
game_pid=$!
win=$(game_window "$game_pid") || exit 1
sleep 0.8

check "the splash shows the logo" wait_screen splash is_splash 10
check "the title menu shows its three rows and the cursor at NEW GAME" \
  wait_screen title_menu is_title 60

# Keys pressed before the set-up has installed the keyboard are lost; the
# title is shown by then, so ENTER chooses NEW GAME.
press Return
check "ENTER on NEW GAME shows the story" wait_screen story is_story 20
press Return
# From here the monsters of a random floor are on the hero whenever the game
# runs: each screenshot of play is taken, the game paused again at once, and
# the picture checked afterwards, so the hero lives through the test.
check "ENTER skips the story: the first floor with the status panel" \
  wait_screen floor1 is_game 20
press Return
check "ENTER shows \"GAME PAUSED\"" wait_screen paused is_paused 20
press Return
shot floor1_resumed
press Tab
check "ENTER again goes back to the floor" is_game "$art/floor1_resumed.png"
check "TAB shows the inventory" wait_screen inventory is_inventory 20
press Tab
shot floor1_after_inventory
press Return
check "TAB again goes back to the floor" is_game "$art/floor1_after_inventory.png"
check "ENTER pauses again" wait_screen paused_before_quit is_paused 20

# The quit question, answered No: Return, since "No" has the focus.
press Escape
if box=$(wait_window "Are you sure?" 100); then
  $IM/import -window root -crop 800x400+0+0 "$art/quit_question.png"
  echo "ok - ESCAPE asks \"Are you sure?\""
  passes=$((passes + 1))
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  sleep 0.2
  xdotool key Return
  sleep 0.5
  if kill -0 "$game_pid" 2>/dev/null && ! wait_window "Are you sure?" 5 >/dev/null; then
    check "No keeps the game running where it was" wait_screen after_no is_paused 20
  else
    echo "FAIL: No did not keep the game running"; fails=$((fails + 1))
  fi
else
  echo "FAIL: no quit question"; fails=$((fails + 1))
fi
if wait_window "Game Over!" 1 >/dev/null; then
  echo "FAIL: the hero was knocked out while the test ran (a \"Game Over!\" box)"
  fails=$((fails + 1))
fi

# And Yes: Tab to "Yes", Return; the program ends with exit code 0.
press Escape
yes_ends_game "Yes ends the game with exit code 0"

echo "screenshots in $art"
echo "$passes passed, $fails failed"
[[ $fails -eq 0 ]]
