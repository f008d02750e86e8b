#!/usr/bin/env bash
# Builds the players' game, then everything with the sanitizers and warnings as errors, runs
# every test, then a short fuzz run. GLIMBO_JOBS sets how many jobs run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${GLIMBO_JOBS:-$(nproc)}"
scripts/install-deps.sh
# The players' build is the run command's own, so it cannot break unseen.
GLIMBO_JOBS="$jobs" scripts/build-game.sh
cmake -S . -B build-tests -DGLIMBO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DGLIMBO_BENCH=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-tests -j"$jobs"
ctest --test-dir build-tests --output-on-failure -j"$jobs" --timeout 300
if [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh 10
fi
