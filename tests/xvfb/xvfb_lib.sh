# Shared by the real-window tests and the benchmarks (sourced, not run).

# Only the processes a test started: an empty id must not become kill 0.
stop() { [[ -n "$1" ]] && kill "$1" 2>/dev/null || true; }

# start_xvfb [WxHxD]: an X server on a display number of its own choosing
# (tests run in parallel; the server takes the number atomically), its screen
# 800x600x24 unless given; sets DISPLAY and xvfb_pid once the server accepts
# connections. A server that exits at start is tried again, twice; fails, and
# shows what the server said, when none is up within 60 s a try.
start_xvfb() {
  local number_file log n="" try
  number_file=$(mktemp)
  log=$(mktemp)
  for try in 1 2 3; do
    # The server writes its display number and a newline to fd 3 once it is
    # ready to connect.
    Xvfb -displayfd 3 -screen 0 "${1:-800x600x24}" -nolisten tcp 3>"$number_file" >"$log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 600); do
      [[ $(wc -l <"$number_file") -ge 1 ]] && n=$(tr -dc 0-9 <"$number_file") && break
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    [[ -n "$n" ]] && break
    stop "$xvfb_pid"
    echo "# try $try: the X server did not start:" && sed 's/^/#   /' "$log"
  done
  rm -f "$number_file" "$log"
  [[ -n "$n" ]] || { echo "FAIL: no X server started"; return 1; }
  export DISPLAY=":$n"
}

# copy_game: a fresh working folder, $work/game, holding the executable
# ($exe, as keldrum) and every asset ($game_dir), so the game's files of one
# run never meet another's.
# shellcheck disable=SC2154  # work, game_dir and exe belong to the test
copy_game() {
  rm -rf "$work/game"
  mkdir -p "$work/game"
  cp "$game_dir"/* "$work/game/"
  cp "$exe" "$work/game/keldrum"
}

# wait_window NAME TRIES [PAUSE]: the id of the first visible window of that
# name, polling every PAUSE seconds (0.1 unless given).
wait_window() {
  local id=""
  for _ in $(seq "$2"); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep "${3:-0.1}"
  done
  return 1
}

# game_window PID [PAUSE]: the id of the game's window once it shows, polling
# every PAUSE seconds (0.1 unless given; 0 to catch the window the moment it
# shows) for up to 60 s (a busy machine starts slowly); fails, and says why,
# when the game ends first or no window comes.
game_window() {
  local end=$((SECONDS + 60))
  while ((SECONDS < end)); do
    wait_window keldrum 1 "${2:-0.1}" && return 0
    if ! kill -0 "$1" 2>/dev/null; then
      local server="answers"
      xdpyinfo >/dev/null 2>&1 || server="does not answer"
      echo "FAIL: the game ended before its window showed (the X server on $DISPLAY $server)" >&2
      return 1
    fi
  done
  echo "FAIL: no game window within 60 s" >&2
  return 1
}

# check DESCRIPTION COMMAND...: runs the command and prints one line of the
# report, "ok - ..." or "FAIL: ...", counted in passes and fails.
fails=0
passes=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok - $what"; passes=$((passes + 1)); else
    echo "FAIL: $what"; fails=$((fails + 1)); fi
}

# poll TRIES COMMAND...: runs the command every 0.2 s until it succeeds, at
# most TRIES times; fails when it never does. For waiting on a state (a
# screen, a recording, an exit) instead of a fixed time.
poll() {
  local tries=$1
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}

# answer_yes: in the quit question's yes/no box "No" has the focus, so Tab,
# then Return; fails (and says so) when no box comes.
answer_yes() {
  local box
  box=$(wait_window "Are you sure?" 100) || { echo "FAIL: no quit question"; return 1; }
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  sleep 0.2
  xdotool key Tab
  sleep 0.1
  xdotool key Return
}

# yes_ends_game DESCRIPTION: answers Yes to the quit question; the game
# ($game_pid) must then end within 10 s with exit code 0. Counted by check.
yes_ends_game() {
  local rc=0
  answer_yes || { fails=$((fails + 1)); return 0; }
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$game_pid" 2>/dev/null; then
    echo "FAIL: the game still runs after Yes"; fails=$((fails + 1)); return 0
  fi
  wait "$game_pid" || rc=$?
  game_pid=""
  check "$1 (got $rc)" test "$rc" -eq 0
}
