#!/usr/bin/env bash
# Builds the game as a player gets it, and its save-file tool: Release, in build/, without
# tests or benchmarks.
# GLIMBO_JOBS sets how many compilers run at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
# A new build folder uses Ninja (faster); one made before keeps its own.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DGLIMBO_TESTS=OFF -DGLIMBO_BENCH=OFF
cmake --build build -j"${GLIMBO_JOBS:-$(nproc)}" --target glimbo glimbo-save glimbo-services glimbo-floor
