#!/usr/bin/env bash
# Fuzzes the program's file formats with libFuzzer, each for 60 seconds (or
# the seconds given), under AddressSanitizer and UndefinedBehaviorSanitizer,
# and prints the executions per second: the high-score file and the kept
# game. Builds with clang in build-fuzz/, a build of its own. Any fault
# found fails the run; libFuzzer leaves the input that shows it as
# build-fuzz/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz
source scripts/lib/display.sh

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DQUADRILLA_FUZZ=ON >/dev/null
build_lock cmake --build "$build" --target fuzz_highscore_format fuzz_saved_game

# Each corpus grows from run to run; it starts from a file of its format.
mkdir -p "$build/corpus" "$build/corpus_saved_game"
if [ ! -e "$build/corpus/default" ]; then
  for _ in 1 2 3 4 5; do printf '\006(leer)'; head -c 253 /dev/zero; done >"$build/corpus/default"
fi
if [ ! -e "$build/corpus_saved_game/header" ]; then
  printf 'Quadrilla: gespeichertes Spiel\n\001\000' >"$build/corpus_saved_game/header"
fi

fuzz() {
  local target=$1 corpus=$2 log=$build/$1.log
  (cd "$build" && "./tests/fuzz/$target" -max_total_time="$seconds" -max_len=4096 \
    -print_final_stats=1 "$corpus") >"$log" 2>&1 || { tail -n 40 "$log"; exit 1; }
  local runs rate
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  echo "$target: $runs inputs in $seconds s, $rate executions per second, no fault"
}
fuzz fuzz_highscore_format corpus
fuzz fuzz_saved_game corpus_saved_game
