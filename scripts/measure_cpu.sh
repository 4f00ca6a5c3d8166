#!/usr/bin/env bash
# What the play field's frame loop costs: runs a real window with a round on
# the play field (playfield_demo) under Xvfb and reports the CPU use of the
# program and of the X server, in percent of one core, and the program's
# wake-ups (context switches of all its threads) per second.
#
#   scripts/measure_cpu.sh [--build DIR] [--seconds N] [--fullscreen] [MODE...]
#
# MODE is "lids" (lids opening all the time) or "none" (a round standing
# with nothing changing); both by default. The program's start-up (first
# 2 s) is left out of the measurement.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/display.sh
speak_german

build=build
seconds=20
extra=()
modes=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --fullscreen) extra+=(--fullscreen); shift ;;
    lids|none) modes+=("$1"); shift ;;
    *) echo "usage: $0 [--build DIR] [--seconds N] [--fullscreen] [lids|none ...]" >&2; exit 2 ;;
  esac
done
[ ${#modes[@]} -eq 0 ] && modes=(lids none)

demo=$build/bench/playfield/playfield_demo
if [ ! -x "$demo" ]; then
  cmake -S . -B "$build" -G Ninja >/dev/null
  build_lock cmake --build "$build" --target playfield_demo
fi

start_xvfb 1280x1024x24

# CPU time of a process in nanoseconds (scheduler statistics when the
# kernel has them, else clock ticks).
cpu_ns() {
  if [ -r /proc/$1/schedstat ]; then
    awk '{print $1}' /proc/$1/schedstat
  else
    awk -v hz="$(getconf CLK_TCK)" '{printf "%.0f\n", ($14 + $15) * 1e9 / hz}' /proc/$1/stat
  fi
}
now_ns() { date +%s%N; }
# Voluntary and involuntary context switches of all threads of a process.
switches() { cat /proc/$1/task/*/status 2>/dev/null | awk '/ctxt_switches/ { n += $2 } END { print n + 0 }'; }

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
for mode in "${modes[@]}"; do
  out=$(mktemp)
  # The demo's warnings go to the terminal: a figure measured with the
  # wrong pictures or a broken display must not pass unnoticed.
  SDL_AUDIODRIVER=dummy "$demo" --animate="$mode" --seconds=$((seconds + 4)) "${extra[@]}" >"$out" &
  pid=$!
  track $pid
  sleep 2
  if ! kill -0 $pid 2>/dev/null; then
    echo "$mode: playfield_demo stopped during start-up" >&2
    exit 1
  fi
  p0=$(cpu_ns $pid); x0=$(cpu_ns $xvfb_pid); w0=$(switches $pid); t0=$(now_ns)
  sleep "$seconds"
  p1=$(cpu_ns $pid); x1=$(cpu_ns $xvfb_pid); w1=$(switches $pid); t1=$(now_ns)
  if ! wait $pid; then
    echo "$mode: playfield_demo failed" >&2
    exit 1
  fi
  untrack $pid
  awk -v m="$mode" -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v w=$((w1 - w0)) -v t=$((t1 - t0)) -v frames="$(cat "$out")" \
    'BEGIN { printf "%-5s program %5.2f %%  Xvfb %5.2f %%  of one core, %5.1f wake-ups/s over %.1f s  (%s)\n",
             m, 100 * p / t, 100 * x / t, w / (t / 1e9), t / 1e9, frames }'
  rm -f "$out"
done
