#!/usr/bin/env bash
# Builds everything with the sanitizers and runs every test, then a short fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-tests -DGLIMBO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DGLIMBO_BENCH=OFF
cmake --build build-tests -j"$(nproc)"
ctest --test-dir build-tests --output-on-failure -j"$(nproc)" --timeout 300
if [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh 10
fi
