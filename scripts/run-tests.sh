#!/usr/bin/env bash
# Builds the players' game, then everything with the sanitizers and warnings as errors, runs
# every test, then a short fuzz run, then plays the web game, built alongside all of that, in
# a browser. GLIMBO_JOBS sets how many jobs run at once; GLIMBO_WEB=0 leaves the web out.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${GLIMBO_JOBS:-$(nproc)}"
# New build folders use Ninja, which compiles a library while the one it links to still
# compiles; a folder made before keeps its own.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
scripts/install-deps.sh

# The web game builds alongside the desktop builds and tests, at the lowest priority: it takes
# the cores they leave idle (a test waiting, a link), and no more, as two compilers taking
# turns on a core cost a third more CPU than one after the other.
web_pid=""
web_log=$(mktemp)
build_log=$(mktemp)
clean_up() {
  [ -z "$web_pid" ] || kill -- "-$web_pid" 2>/dev/null || true
  rm -f "$web_log" "$build_log"
}
trap clean_up EXIT
if [ "${GLIMBO_WEB:-1}" != 0 ]; then
  # A process group of its own, so a failed run stops all of it; not a session of its own,
  # whose processes the kernel would share the cores with evenly, whatever their priority.
  set -m
  GLIMBO_JOBS="$jobs" nice -n 19 scripts/build-web.sh >"$web_log" 2>&1 &
  web_pid=$!
  set +m
fi

# The players' build is the run command's own, so it cannot break unseen. The tests compile
# with clang, which needs a third less CPU for them than GCC; GCC's warnings in the players'
# build fail the run as well.
GLIMBO_JOBS="$jobs" scripts/build-game.sh 2>&1 | tee "$build_log"
if grep -q "warning:" "$build_log"; then
  echo "run-tests: the players' build has warnings"
  exit 1
fi
# A test folder another compiler made starts again: CMake would drop the options below with the
# cache it drops on a change of compiler.
if [ -f build-tests/CMakeCache.txt ] &&
  ! grep -q '^CMAKE_CXX_COMPILER:.*clang++-14$' build-tests/CMakeCache.txt; then
  rm -rf build-tests
fi
cmake -S . -B build-tests -DGLIMBO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DGLIMBO_BENCH=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14
cmake --build build-tests -j"$jobs"
ctest --test-dir build-tests --output-on-failure -j"$jobs" --timeout 300
# The fuzzer builds while the web game may still be building; its ten seconds of fuzzing come
# after, with nothing else running, as they are ten seconds whatever the machine does.
GLIMBO_JOBS="$jobs" scripts/fuzz.sh build
web_status=0
if [ -n "$web_pid" ]; then
  wait "$web_pid" || web_status=$?
  web_pid=""
  cat "$web_log"
fi
GLIMBO_JOBS="$jobs" scripts/fuzz.sh 10

# The web libraries and the browser driver come from the network the first time: without it
# the web part is skipped, saying so; a build or test that fails fails the run.
if [ "${GLIMBO_WEB:-1}" != 0 ]; then
  [ "$web_status" -ne 0 ] || GLIMBO_JOBS="$jobs" scripts/test-web.sh || web_status=$?
  if [ "$web_status" -eq 75 ]; then
    echo "web: skipped: what the web build needs could not be fetched"
  elif [ "$web_status" -ne 0 ]; then
    exit "$web_status"
  fi
fi
