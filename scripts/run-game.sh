#!/usr/bin/env bash
# Builds the game and opens it in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build-game.sh
exec build/glimbo "$@"
