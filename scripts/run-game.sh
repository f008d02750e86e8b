#!/usr/bin/env bash
# Builds the game and opens it in a window. Extra arguments go to the game.
# The news, the world time and the coupons come from glimbo-services on a free loopback port,
# serving assets/services (its coupon codes in assets/services/coupons.db), for as long as the
# game runs; the player's own settings.json is left alone.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build-game.sh

run_dir=$(mktemp -d)
services_pid=
stop_services() {
    if [[ -n "$services_pid" ]]; then
        kill "$services_pid" 2>/dev/null || true
        wait "$services_pid" 2>/dev/null || true
    fi
    rm -rf "$run_dir"
}
trap stop_services EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

build/glimbo-services --port 0 --data assets/services >"$run_dir/services.log" 2>&1 &
services_pid=$!
address=
for _ in $(seq 50); do
    address=$(grep -o 'http://[^ ]*' "$run_dir/services.log" | head -n 1 || true)
    if [[ -n "$address" ]] || ! kill -0 "$services_pid" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
settings=()
if [[ -n "$address" ]]; then
    printf '{"newsHost": "%s", "worldTimeHost": "%s", "couponHost": "%s"}\n' "$address" "$address" \
        "$address" >"$run_dir/settings.json"
    settings=(--settings "$run_dir/settings.json")
else
    echo "run-game: the services did not start; playing without news, world time and coupons" >&2
    cat "$run_dir/services.log" >&2
fi
build/glimbo "${settings[@]}" "$@"
