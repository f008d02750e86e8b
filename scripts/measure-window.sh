#!/usr/bin/env bash
# Plays the game in a window under Xvfb and prints the CPU share of one core and the private
# memory (heap and anonymous mappings from /proc/PID/smaps, so the GPU driver's libraries are
# left out).
#   scripts/measure-window.sh [SECONDS=120] [INTERVAL=20] [BUILD=build] [auto|idle]
# plays the main scene with an auto-tapper at level 10 (or idle), a line every INTERVAL.
#   scripts/measure-window.sh table [SECONDS=20] [BUILD=build] [ROWS]
#   scripts/measure-window.sh startup [SECONDS] [BUILD=build]
# measures every scene idle, the main scene in December and auto-tapping, the wheel spinning
# and the roulette ball rolling (started by a play-script in the window), one window at a
# time, beside the floor: a program that only clears and presents a window of the same size
# at 60 frames a second (and one that draws one full-window texture a frame). Frame gaps are
# the game's last report: 600 frames, counted from the scene's first frame. Last, five start-ups
# of each: the floor's first present and the game's first main-scene frame, in ms after exec
# (`startup` measures only those). ROWS, a grep -E pattern, measures only the rows whose
# label it matches, and the floor's, for example 'glimbowhack|Factory|auto-tapper'.
# BUILD is the players' build that scripts/build-game.sh (or run-game.sh) makes.
# GLIMBO_ENV adds variables to the game's environment, for example a faked date:
#   GLIMBO_ENV="LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 FAKETIME=-190d \
#     FAKETIME_DONT_FAKE_MONOTONIC=1" scripts/measure-window.sh 60 10 build idle
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = table ] || [ "${1:-}" = startup ]; then
  mode="$1"
  seconds="${2:-20}"
  interval="$seconds"
  build="${3:-build}"
  rows="${4:-}"
else
  seconds="${1:-120}"
  interval="${2:-20}"
  build="${3:-build}"
  mode="${4:-auto}"
fi
rows="${rows:-}"
# Whether the row LABEL is measured: the floor always is.
wanted() { [ -z "$rows" ] || [[ "$1" == floor* ]] || grep -Eq "$rows" <<<"$1"; }
for tool in glimbo glimbo-save glimbo-floor; do
  [ -x "$build/$tool" ] || { echo "no $build/$tool: build it with scripts/build-game.sh" >&2; exit 1; }
done
data="$(mktemp -d /tmp/glimbo-measure-XXXXXX)"
trap 'rm -rf "$data"' EXIT
hz="$(getconf CLK_TCK)"

# A fresh save; with `auto`, the auto-tapper bought up to level 10 (one tap each 0.1 s).
fresh_save() {
  rm -rf "$data/game"
  mkdir -p "$data/game"
  printf 'scene SES3\nwait 0.5\n' |
    "$build/glimbo" --headless --data-dir "$data/game" --seed 1 --script - >/dev/null
  if [ "$1" = auto ]; then
    "$build/glimbo-save" dump "$data/game/tappolo_SES03.dat" |
      sed -e 's/"ItemName": "AutoTapper", "ItemLevel": 1,\(.*\)"Unlocked": false/"ItemName": "AutoTapper", "ItemLevel": 10,\1"Unlocked": true/' \
          -e 's/"multiplier": "1"/"multiplier": "7"/' >"$data/save.json"
    "$build/glimbo-save" write "$data/game/tappolo_SES03.dat" <"$data/save.json"
  fi
}

# The process under PARENT (at any depth) running PROGRAM: other sessions on the machine may
# run the same program at the same time.
started_under() {
  local child
  for child in $(pgrep -P "$1" || true); do
    if [ "$(tr '\0' ' ' <"/proc/$child/cmdline" 2>/dev/null | cut -d' ' -f1)" = "$2" ]; then
      echo "$child"
      return
    fi
    started_under "$child" "$2"
  done
}

# Starts PROGRAM ARGS... in a window; sets `pid` to the program's process. Each window gets
# a display number of its own: the last one's server may still be going away.
display=$((100 + $$ % 500))
wrap=()
start_window() {
  display=$((display + 1))
  # shellcheck disable=SC2086
  env ${GLIMBO_ENV:-} xvfb-run -a -n "$display" -s "-screen 0 1280x1024x24" "${wrap[@]}" "$@" \
    >"$data/log.txt" 2>&1 &
  runner=$!
  pid=""
  for _ in $(seq 50); do
    pid="$(started_under "$runner" "$1" | head -1)"
    [ -n "$pid" ] && break
    sleep 0.1
  done
  [ -n "$pid" ] || { echo "$1 did not start"; cat "$data/log.txt"; exit 1; }
}

stop_window() {
  kill "$pid"
  wait "$runner" || true
  while [ -e "/proc/$pid" ]; do sleep 0.1; done
}

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
private_kib() {
  awk '/^[0-9a-f]+-[0-9a-f]+ /{ named = (NF >= 6); heap = ($6 == "[heap]") }
       /^Private_(Clean|Dirty):/{ if (!named || heap) sum += $2 }
       END { print sum }' "/proc/$pid/smaps"
}
# CPU % of one core over INTERVAL seconds, then private MiB.
sample() {
  local before after
  before="$(ticks)"
  sleep "$1"
  after="$(ticks)"
  awk -v d="$((after - before))" -v hz="$hz" -v i="$1" -v kib="$(private_kib)" \
    'BEGIN { printf "%6.1f%%  %8.1f", 100 * d / hz / i, kib / 1024 }'
}
gaps() { grep -ao "Frame gaps.*" "$data/log.txt" | tail -1 || true; }
reports() { grep -ac "Frame gaps" "$data/log.txt" || true; }

# One row: LABEL, then the program and its arguments.
row() {
  local label="$1"
  shift
  wanted "$label" || return 0
  start_window "$@"
  sleep "${warm:-3}"
  [ -e "/proc/$pid" ] || { echo "$label: the game stopped"; tail -3 "$data/log.txt"; return; }
  local measured
  measured="$(sample "$seconds")"
  stop_window
  printf '%-28s %s  %s\n' "$label" "$measured" "$(gaps)"
}

# One row of a moment that a script starts: LABEL, FIRST seconds before measuring, SECONDS
# measured, the frame-gap REPORT to wait for (the first covers the scene's first ten seconds),
# then the program and its arguments.
timed_row() {
  local label="$1" first="$2" length="$3" report="$4"
  shift 4
  wanted "$label" || return 0
  start_window "$@"
  sleep "$first"
  local measured
  measured="$(sample "$length")"
  for _ in $(seq 200); do
    [ "$(reports)" -ge "$report" ] && break
    sleep 0.1
  done
  stop_window
  printf '%-28s %s  %s\n' "$label" "$measured" "$(gaps)"
}

# Milliseconds from exec to the first frame on the screen, five runs: LABEL, the log line's
# start (the game logs each scene's first frame shown, the floor its first present), then the
# program and its arguments. Both log the wall clock; a shell records it just before the exec.
first_frame() {
  local label="$1" pattern="$2" runs="" shown
  shift 2
  for _ in 1 2 3 4 5; do
    wrap=(sh -c 'date +%s.%N >"$0"; exec "$@"' "$data/exec.txt")
    start_window "$@"
    wrap=()
    for _ in $(seq 100); do
      grep -aq "$pattern shown at" "$data/log.txt" && break
      sleep 0.1
    done
    shown="$(grep -ao "$pattern shown at [0-9.]*" "$data/log.txt" | head -1 | awk '{print $NF}')"
    stop_window
    runs="$runs $(awk -v a="$(cat "$data/exec.txt")" -v b="${shown:-0}" \
      'BEGIN { printf "%.0f", (b - a) * 1000 }')"
  done
  printf '%-28s first frame, ms after exec:%s\n' "$label" "$runs"
}

# A balance that pays for a spin and a bet.
rich_save() {
  "$build/glimbo-save" dump "$data/game/tappolo_SES03.dat" |
    sed -e 's/"glimbos": "[0-9]*"/"glimbos": "100000000"/' >"$data/save.json"
  "$build/glimbo-save" write "$data/game/tappolo_SES03.dat" <"$data/save.json"
}

startups() {
  fresh_save idle
  first_frame "floor: clear and present" "First frame" "$build/glimbo-floor" clear
  first_frame "main scene" "First frame of SES3" "$build/glimbo" --data-dir "$data/game" --log
}

if [ "$mode" = startup ]; then
  startups
  exit 0
fi
# Season 2's save with FIELD VALUE pairs changed; its scene is entered once to make it.
season2_save() {
  local file="$data/game/tappolo_standard_season2.dat"
  printf 'scene ses2backup\nframes 2\n' |
    "$build/glimbo" --headless --data-dir "$data/game" --seed 1 --script - >/dev/null
  local edits=()
  while [ $# -ge 2 ]; do
    edits+=(-e "s/\"$1\": [a-z0-9]*/\"$1\": $2/")
    shift 2
  done
  "$build/glimbo-save" dump "$file" | sed "${edits[@]}" >"$data/save.json"
  "$build/glimbo-save" write "$file" <"$data/save.json"
}

# Season 2's main scene with its news greeting answered, then LINES of play-script; measured
# once the greeting and the daily reward are gone.
ses2_row() {
  local label="$1"
  shift
  printf 'scene ses2backup\nframes 2\ntap DestroyWithButtonv2.Close\nwait 7\ntap ClaimReward\n%b' \
    "$1" >"$data/ses2.txt"
  warm=11 row "$label" "${game[@]}" --script "$data/ses2.txt"
}

if [ "$mode" = table ]; then
  echo "what, idle unless said       cpu-of-one-core  private-MiB  frame gaps"
  row "floor: clear and present" "$build/glimbo-floor" clear
  row "floor: one full texture" "$build/glimbo-floor" texture
  fresh_save idle
  game=("$build/glimbo" --data-dir "$data/game" --log --date 2026-06-15)
  row "main scene" "${game[@]}"
  row "main scene in December" "$build/glimbo" --data-dir "$data/game" --log --date 2026-12-15
  for scene in glimbojack glimboroulette glimbowheel glimbowhack glimboboom glimbokatana ses2backup \
    villageSE2 Factory Stocks spinwheel credits; do
    row "$scene" "${game[@]}" --scene "$scene"
  done
  ses2_row "ses2backup, greeted" ""
  season2_save xmasindex 2
  ses2_row "ses2backup, Christmas" ""
  # Bought in the store, which the second tap closes; the party stays on in the save.
  season2_save xmasindex 1 boughtdisco true katanaLevel 7
  ses2_row "ses2backup, disco party" 'tap openPanel\nwait 1\ntap BuyDisco\ntap openPanel\n'
  # Katana time at level 7 lasts 15 seconds from the tap: measured within it.
  katana='wait 3\ntap UseKatana\n'
  seconds=$((seconds < 13 ? seconds : 13)) ses2_row "ses2backup, katana in party" "$katana"
  season2_save ee 0
  seconds=$((seconds < 13 ? seconds : 13)) ses2_row "ses2backup, katana time" "$katana"
  season2_save boughtdisco false katanaLevel 0
  rich_save
  # The wheel turns for ten seconds from the tap; the ball rolls ten to twenty seconds after
  # the bet.
  printf 'scene glimbowheel\nwait 0.3\ntap TurnWheel\n' >"$data/spin.txt"
  timed_row "wheel spinning" 3 6 1 "${game[@]}" --script "$data/spin.txt"
  printf 'scene glimboroulette\nwait 0.3\ntap PlaceBetOnNumber:3\n' >"$data/bet.txt"
  timed_row "roulette ball rolling" 12 6 2 "${game[@]}" --script "$data/bet.txt"
  fresh_save auto
  row "auto-tapper at level 10" "${game[@]}"
  [ -n "$rows" ] || startups
  exit 0
fi

fresh_save "$mode"
start_window "$build/glimbo" --data-dir "$data/game" --log
sleep 2
echo "seconds  cpu-of-one-core  private-MiB"
elapsed=0
while [ "$elapsed" -lt "$seconds" ]; do
  elapsed=$((elapsed + interval))
  printf '%7d  %s\n' "$elapsed" "$(sample "$interval")"
done
stop_window
gaps
