#!/usr/bin/env bash
# Builds the players' game, then everything with the sanitizers and warnings as errors, runs
# every test, then a short fuzz run, then builds the game for the web and plays it in a
# browser. GLIMBO_JOBS sets how many jobs run at once; GLIMBO_WEB=0 leaves the web out.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${GLIMBO_JOBS:-$(nproc)}"
# New build folders use Ninja, which compiles a library while the one it links to still
# compiles; a folder made before keeps its own.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
scripts/install-deps.sh
# The players' build is the run command's own, so it cannot break unseen.
GLIMBO_JOBS="$jobs" scripts/build-game.sh
cmake -S . -B build-tests -DGLIMBO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DGLIMBO_BENCH=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-tests -j"$jobs"
ctest --test-dir build-tests --output-on-failure -j"$jobs" --timeout 300
if [ -x scripts/fuzz.sh ]; then
  GLIMBO_JOBS="$jobs" scripts/fuzz.sh 10
fi

# The web libraries and the browser driver come from the network the first time: without it
# the web part is skipped, saying so; a build or test that fails fails the run.
web() {
  local status=0
  GLIMBO_JOBS="$jobs" "$@" || status=$?
  if [ "$status" -eq 75 ]; then
    echo "web: skipped: what the web build needs could not be fetched"
    return 75
  fi
  return "$status"
}
if [ "${GLIMBO_WEB:-1}" != 0 ]; then
  status=0
  web scripts/build-web.sh || status=$?
  if [ "$status" -eq 0 ]; then
    web scripts/test-web.sh || status=$?
  fi
  [ "$status" -eq 0 ] || [ "$status" -eq 75 ] || exit "$status"
fi
