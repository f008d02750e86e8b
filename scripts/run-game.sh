#!/usr/bin/env bash
# Builds the game and opens it in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DGLIMBO_TESTS=OFF -DGLIMBO_BENCH=OFF
cmake --build build -j"$(nproc)" --target glimbo
exec build/glimbo "$@"
