#!/usr/bin/env bash
# The real program's sound reaches a sound device: a PulseAudio daemon of the
# test's own with a null sink, the game under Xvfb, and the sink's monitor
# recorded with parec. The title music must be heard (its level well above
# silence), and a menu move (DOWN plays "hit.wav") must put that very sound in
# the output: the recording after the press is matched against the effect's
# own samples. A daemon that cannot start fails the test; it is never skipped.
set -euo pipefail
exe=$1
game_dir=$2
artefacts=$3  # the build's artefact folder
# shellcheck source=tests/xvfb/xvfb_lib.sh
source "$(dirname "$0")/xvfb_lib.sh"
# shellcheck source=tests/xvfb/screen_checks.sh
source "$(dirname "$0")/screen_checks.sh"
art="$artefacts/audio"
mkdir -p "$art"
work=$(mktemp -d)
game_pid="" xvfb_pid="" rec_pid=""
cleanup() {
  stop "$rec_pid"
  stop "$game_pid"
  stop "$xvfb_pid"
  pulseaudio --kill 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

for tool in pulseaudio pactl parec sox od awk Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/setup.sh)"; exit 1; }
done

# The daemon's home and runtime folders are the test's own, so it neither
# meets a daemon of the machine nor leaves anything behind.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
if ! pulseaudio -D --exit-idle-time=-1 -n --load="module-null-sink sink_name=nullsink" \
     --load="module-native-protocol-unix" 2>"$work/pulse.log"; then
  echo "FAIL: the PulseAudio daemon did not start:"; cat "$work/pulse.log"; exit 1
fi
for _ in $(seq 300); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl list short sinks 2>/dev/null | grep -q nullsink ||
  { echo "FAIL: the daemon has no null sink"; cat "$work/pulse.log"; exit 1; }
pactl set-default-sink nullsink

start_xvfb

# Records the monitor for a while: file, seconds; mono 16-bit at 8 kHz is
# plenty to hear and to match.
record_start() {
  parec -d nullsink.monitor --format=s16le --rate=8000 --channels=1 --raw >"$1" &
  rec_pid=$!
}
record_stop() {
  stop "$rec_pid"
  wait "$rec_pid" 2>/dev/null || true
  rec_pid=""
}
samples() { od -An -v -td2 -w2 "$1"; }  # raw s16le -> one sample a line
rms() { samples "$1" | awk '{ s += $1 * $1; n++ } END { printf "%.0f\n", n ? sqrt(s / n) : 0 }'; }
# The best normalised cross-correlation of the template over the signal, and
# the time (in seconds) where it lies.
match() {
  awk 'NR == FNR { t[n++] = $1; et += $1 * $1; next }
       { x[m++] = $1 }
       END {
         best = 0; lag = 0; ex = 0
         for (i = 0; i < n && i < m; i++) ex += x[i] * x[i]
         for (L = 0; L + n <= m; L++) {
           if (L > 0) ex += x[L + n - 1] * x[L + n - 1] - x[L - 1] * x[L - 1]
           if (ex <= 0 || et <= 0) continue
           d = 0
           for (i = 0; i < n; i++) d += t[i] * x[L + i]
           c = d / sqrt(et * ex)
           if (c > best) { best = c; lag = L }
         }
         printf "%.3f %.2f\n", best, lag / 8000
       }' <(samples "$1") <(samples "$2")
}
recorded() { [[ $(stat -c %s "$1" 2>/dev/null || echo 0) -ge $2 ]]; }  # file, bytes
bytes_per_second=16000  # mono 16-bit at 8 kHz

copy_game
sox "$work/game/hit.wav" -t raw -r 8000 -e signed -b 16 -c 1 "$work/hit.raw"

(cd "$work/game" && exec ./keldrum) >"$work/game.log" 2>&1 &
game_pid=$!
win=$(game_window "$game_pid") || exit 1

shot_is() {  # screen test: the game window's picture passes it
  $IM/import -window "$win" "$work/shot.png" 2>/dev/null && "$1" "$work/shot.png"
}
cursor_on_load_game() { title_cursor_at "$1" 194; }

fails=0
# The title music starts with the splash and plays on under the title menu,
# where the menu move below must land: wait for the menu's picture.
poll 300 shot_is is_title || { echo "FAIL: the title menu did not show"; exit 1; }
record_start "$work/title.raw"
poll 300 recorded "$work/title.raw" $((3 * bytes_per_second)) ||
  { echo "FAIL: nothing reaches the sink's monitor"; exit 1; }
record_stop
title_rms=$(rms "$work/title.raw")
# Silence is 0; the music here plays at some thousands.
if above "$title_rms" 300; then echo "ok - the title music is heard (RMS $title_rms of 32767)"; else
  echo "FAIL: the title music is not heard (RMS $title_rms)"; fails=$((fails + 1)); fi
# How well the effect matches the music alone: the floor for the next check.
read -r c0 _ < <(match "$work/hit.raw" "$work/title.raw")

# A menu move: DOWN plays the effect over the music. The key is held until
# the cursor is seen on LOAD GAME (the frame that moved it started the
# effect), and the recording runs on for the effect's length and a second.
record_start "$work/move.raw"
poll 100 recorded "$work/move.raw" $((bytes_per_second / 2)) ||
  { echo "FAIL: nothing reaches the sink's monitor"; exit 1; }
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool keydown Down
moved=0
poll 100 shot_is cursor_on_load_game && moved=1
xdotool keyup Down
until_bytes=$(( $(stat -c %s "$work/move.raw") + $(stat -c %s "$work/hit.raw") + bytes_per_second ))
poll 100 recorded "$work/move.raw" "$until_bytes" || true
record_stop
move_rms=$(rms "$work/move.raw")
read -r c t < <(match "$work/hit.raw" "$work/move.raw")
# The music alone matches the effect at about 0.1; the effect mixed over the
# music at about 0.5.
if [[ $moved -eq 0 ]]; then
  echo "FAIL: DOWN did not move the menu's cursor (no effect to hear)"; fails=$((fails + 1))
elif above "$move_rms" 300 && above "$c" 0.3 && above "$c" "$(awk -v a="$c0" 'BEGIN { print a + 0.15 }')"; then
  echo "ok - the menu move's \"hit.wav\" is heard ${t} s into the recording (match $c, music alone $c0)"
else
  echo "FAIL: the menu move's effect is not heard (RMS $move_rms, match $c, music alone $c0)"
  fails=$((fails + 1))
fi
cp "$work/title.raw" "$work/move.raw" "$art/" 2>/dev/null || true
sox -t raw -r 8000 -e signed -b 16 -c 1 "$work/move.raw" "$art/menu_move.wav" 2>/dev/null || true
sox -t raw -r 8000 -e signed -b 16 -c 1 "$work/title.raw" "$art/title_music.wav" 2>/dev/null || true
rm -f "$art"/*.raw

stop "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
echo "recordings in $art"
echo "$((2 - fails)) passed, $fails failed"
[[ $fails -eq 0 ]]
