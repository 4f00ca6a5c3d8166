#!/usr/bin/env bash
# Fuzzes the high-score file format with libFuzzer for 60 seconds (or the
# seconds given), under AddressSanitizer and UndefinedBehaviorSanitizer, and
# prints the executions per second. Builds with clang in build-fuzz/, a
# build of its own. Any fault found fails the run; libFuzzer leaves the
# input that shows it as build-fuzz/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz
source scripts/lib/display.sh

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DQUADRILLA_FUZZ=ON >/dev/null
build_lock cmake --build "$build" --target fuzz_highscore_format

# The corpus grows from run to run; it starts from the default file.
corpus=$build/corpus
mkdir -p "$corpus"
if [ ! -e "$corpus/default" ]; then
  for _ in 1 2 3 4 5; do printf '\006(leer)'; head -c 253 /dev/zero; done >"$corpus/default"
fi

log=$build/fuzz.log
(cd "$build" && ./tests/fuzz/fuzz_highscore_format -max_total_time="$seconds" -max_len=2048 \
  -print_final_stats=1 corpus) >"$log" 2>&1 || { tail -n 40 "$log"; exit 1; }
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
echo "fuzz_highscore_format: $runs inputs in $seconds s, $rate executions per second, no fault"
