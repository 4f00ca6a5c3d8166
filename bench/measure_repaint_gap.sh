#!/usr/bin/env bash
# The window's longest repaint gap while deals that need no guessing are
# made: the program on two cores that two busy loops keep busy, "Ohne
# Raten" with two sets and the protected row off, ten New games in a row
# (each one's question answered Ja), and the probe of repaint_probe.cpp
# uncovering a corner of the board every 20 ms meanwhile, under Xvfb.
#   [REPAINT_CORES=a,b] bench/measure_repaint_gap.sh [program] [probe]
# Defaults: build/shell/quadrilla, build/bench/repaint_probe; seed 1; cores
# 0,1 (on a shared machine, two cores that others leave alone).
# Prints every gap in the run's folder and the summary line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/display.sh"
source "$root/scripts/lib/report.sh"
source "$root/bench/lib/window.sh"
report_as "repaint gap"
program=$(realpath "${1:-$root/build/shell/quadrilla}")
probe=$(realpath "${2:-$root/build/bench/repaint_probe}")
cores=${REPAINT_CORES:-0,1}
games=10
seconds_per_game=2.5
dir=$(mktemp -d /tmp/repaint-gap.XXXXXX)
step "output in $dir"

for core in ${cores//,/ }; do
  taskset -c "$core" sh -c 'while :; do :; done' &
  track $!
done
start_game "$program" "$cores" "$dir"
choose_hard_no_guess_options
# The options menu as chosen, for the record.
key alt+o
sleep 0.2
import -window root "$dir/options.png" 2>/dev/null || true
key Escape

duration=$(awk -v g="$games" -v s="$seconds_per_game" 'BEGIN { print g * s + 1 }')
"$probe" "$main" 8 $((menu_height + 8)) "$duration" >"$dir/gaps.txt" &
probe_pid=$!
track "$probe_pid"
for game in $(seq "$games"); do
  key alt+s n
  sleep 0.15
  # From the second game on, New game asks whether to abandon the one running.
  if [ "$game" -gt 1 ]; then key alt+j; sleep 0.15; fi
  sleep "$seconds_per_game"
done
wait "$probe_pid" || fail "the probe failed"
untrack "$probe_pid"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(cat "$dir/quadrilla.log")"
import -window root "$dir/end.png" 2>/dev/null || true
step "$(tail -1 "$dir/gaps.txt")"
