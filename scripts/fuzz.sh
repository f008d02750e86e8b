#!/usr/bin/env bash
# Builds the save-reader fuzzer (clang 14, libFuzzer with address and undefined-behaviour
# sanitizers) and runs it for SECONDS (default 60), seeded with the save fixtures.
#   scripts/fuzz.sh SECONDS [WORKERS [MAX_LEN]]
#   scripts/fuzz.sh build      builds it only
# WORKERS (default 1) fuzzing processes share one corpus; MAX_LEN caps the input size in
# bytes (libFuzzer's choice by default).
# Exits non-zero when the fuzzer finds a crash; the input is left in build-fuzz/.
# GLIMBO_JOBS sets how many compilers run at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
workers="${2:-1}"
max_len="${3:-}"
out=build-fuzz
binary="$out/nrbf_reader_fuzz"
sources=(
  fuzz/NrbfReaderFuzz.cpp
  engine/serial/*.cpp
  engine/core/FloatText.cpp
  game/save/AnySave.cpp
  game/save/JsonFieldReader.cpp
  game/save/SaveJsonText.cpp
  game/save/Season2Save.cpp
  game/save/Season2SaveJson.cpp
  game/save/Season2SaveNrbf.cpp
  game/save/Season3Layout.cpp
  game/save/Season3Reader.cpp
  game/save/Season3Save.cpp
  game/save/Season3SaveJson.cpp
  game/save/Season3SaveNrbf.cpp
  game/save/Season3Writer.cpp
  game/save/ShoppingItemSaveData.cpp
)

mkdir -p "$out/corpus"
if [ ! -x "$binary" ] || [ -n "$(find "${sources[@]}" engine/serial game/save -newer "$binary" | head -1)" ]; then
  echo "building $binary"
  flags=(-std=c++20 -O1 -g1 -I. -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  rm -rf "$out/objects"
  mkdir -p "$out/objects"
  # One batch of sources a job, each batch one compiler run, so their headers are parsed once
  # a batch (the game's build batches its sources alike).
  jobs="${GLIMBO_JOBS:-$(nproc)}"
  for i in "${!sources[@]}"; do
    echo "#include \"${sources[$i]}\"" >>"$out/objects/batch$((i % jobs)).cpp"
  done
  printf '%s\n' "$out"/objects/batch*.cpp | xargs -P "$jobs" -I{} clang++-14 "${flags[@]}" -c {} -o {}.o
  clang++-14 "${flags[@]}" "$out"/objects/*.o -o "$binary"
fi
[ "$seconds" = build ] && exit 0
cp tests/fixtures/nrbf/*.dat tests/fixtures/hostile/*.dat "$out/corpus/"
options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$out/"
  -print_final_stats=1)
if [ "$workers" -gt 1 ]; then
  options+=(-fork="$workers")
fi
if [ -n "$max_len" ]; then
  options+=(-max_len="$max_len")
fi
"$binary" "${options[@]}" "$out/corpus" 2>&1 | tail -20
exit "${PIPESTATUS[0]}"
