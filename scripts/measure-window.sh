#!/usr/bin/env bash
# Plays the game in a window under Xvfb with an auto-tapper at level 10 and prints, every
# INTERVAL seconds, the CPU share of one core and the private memory (heap and anonymous
# mappings from /proc/PID/smaps, so the GPU driver's libraries are left out).
# Usage: scripts/measure-window.sh [SECONDS=120] [INTERVAL=20] [BUILD=build] [auto|idle]
# BUILD is the players' build that scripts/build-game.sh (or run-game.sh) makes.
# GLIMBO_ENV adds variables to the game's environment, for example a faked date:
#   GLIMBO_ENV="LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 FAKETIME=-190d \
#     FAKETIME_DONT_FAKE_MONOTONIC=1" scripts/measure-window.sh 60 10 build idle
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-120}"
interval="${2:-20}"
build="${3:-build}"
mode="${4:-auto}"
for tool in glimbo glimbo-save; do
  [ -x "$build/$tool" ] || { echo "no $build/$tool: build it with scripts/build-game.sh" >&2; exit 1; }
done
data="$(mktemp -d /tmp/glimbo-measure-XXXXXX)"
trap 'rm -rf "$data"' EXIT

# A fresh save, then the auto-tapper bought up to level 10 (one tap each 0.1 s).
printf 'scene SES3\nwait 0.5\n' | "$build/glimbo" --headless --data-dir "$data" --seed 1 --script - >/dev/null
if [ "$mode" = auto ]; then
  "$build/glimbo-save" dump "$data/tappolo_SES03.dat" |
    sed -e 's/"ItemName": "AutoTapper", "ItemLevel": 1,\(.*\)"Unlocked": false/"ItemName": "AutoTapper", "ItemLevel": 10,\1"Unlocked": true/' \
        -e 's/"multiplier": "1"/"multiplier": "7"/' >"$data/save.json"
  "$build/glimbo-save" write "$data/tappolo_SES03.dat" <"$data/save.json"
fi

env ${GLIMBO_ENV:-} xvfb-run -a -s "-screen 0 1280x1024x24" "$build/glimbo" --data-dir "$data" --log >"$data/log.txt" 2>&1 &
runner=$!
pid=""
for _ in $(seq 50); do
  pid="$(pgrep -f "^$build/glimbo --data-dir $data" | head -1 || true)"
  [ -n "$pid" ] && break
  sleep 0.1
done
[ -n "$pid" ] || { echo "the game did not start"; cat "$data/log.txt"; exit 1; }

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
private_kib() {
  awk '/^[0-9a-f]+-[0-9a-f]+ /{ named = (NF >= 6); heap = ($6 == "[heap]") }
       /^Private_(Clean|Dirty):/{ if (!named || heap) sum += $2 }
       END { print sum }' "/proc/$pid/smaps"
}
hz="$(getconf CLK_TCK)"
sleep 2
echo "seconds  cpu-of-one-core  private-MiB"
elapsed=0
before="$(ticks)"
while [ "$elapsed" -lt "$seconds" ]; do
  sleep "$interval"
  elapsed=$((elapsed + interval))
  after="$(ticks)"
  awk -v t="$elapsed" -v d="$((after - before))" -v hz="$hz" -v i="$interval" -v kib="$(private_kib)" \
    'BEGIN { printf "%7d  %14.1f%%  %11.1f\n", t, 100 * d / hz / i, kib / 1024 }'
  before="$after"
done
kill "$pid"
wait "$runner" || true
grep -i "frame gaps" "$data/log.txt" | tail -3 || true
