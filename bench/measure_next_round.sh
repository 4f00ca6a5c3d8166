#!/usr/bin/env bash
# What the player waits for between rounds: from the key that asks for the
# next round (W after a lost round, Ja to the New game question) until the
# play field shows its covered board (next_round_probe.cpp), on two cores,
# "Ohne Raten" with two sets and the protected row off, under Xvfb. Each
# round the player marks squares until the queen explodes and thinks for a
# moment; every sixth round is a New game answered Ja.
#   bench/measure_next_round.sh [program] [probe] [rounds] [think seconds] [busy loops]
# Defaults: build/shell/quadrilla, build/bench/next_round_probe, 30 rounds,
# 1 s, no busy loop. Prints the waits and their p50, p95 and maximum.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/display.sh"
source "$root/scripts/lib/report.sh"
source "$root/bench/lib/window.sh"
report_as "next round"
program=$(realpath "${1:-$root/build/shell/quadrilla}")
probe=$(realpath "${2:-$root/build/bench/next_round_probe}")
rounds=${3:-30}
think=${4:-1}
busy=${5:-0}
cores=0,1
dir=$(mktemp -d /tmp/next-round.XXXXXX)
step "output in $dir"

for _ in $(seq "$busy"); do
  taskset -c "$cores" sh -c 'while :; do :; done' &
  track $!
done
start_game "$program" "$cores" "$dir"
field_x=0
field_y=$menu_height
choose_hard_no_guess_options

# The first game's deal is made while the player waits: then the covered
# board is taken as the reference.
key alt+s n
sleep 4
"$probe" "$main" "$field_x" "$field_y" reference >"$dir/covered.txt"

# Marks on squares from the top left until the queen explodes (the field
# takes no marks after that).
lose_round() {
  local col row
  for row in 1 2 3 4 5 6 7; do
    for col in 1 2 3 4 5 6 7 8; do
      xdotool mousemove --window "$main" $((field_x + col * 45 - 22)) $((field_y + row * 45 - 22)) click 1
    done
  done
}
waits=()
for round in $(seq "$rounds"); do
  lose_round
  sleep "$think"
  # Five lives lost with W, then a New game answered Ja (with Return, the
  # box's default: Alt+J clicks the button only after Qt's 100 ms animation).
  if [ $((round % 6)) -eq 0 ]; then
    key alt+s n
    sleep 0.3
    keys=Return what="Ja to New game"
  else
    keys=w what=W
  fi
  "$probe" "$main" "$field_x" "$field_y" wait "$dir/covered.txt" >"$dir/wait.txt" &
  probe_pid=$!
  key "$keys"
  wait "$probe_pid" || fail "round $round: no covered board within 20 s"
  wait_ms=$(cat "$dir/wait.txt")
  echo "round $round ($what): $wait_ms ms" >>"$dir/waits.txt"
  waits+=("$wait_ms")
done
kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(cat "$dir/quadrilla.log")"
step "$(printf '%s\n' "${waits[@]}" | sort -n | awk '{ v[NR] = $1 } END {
  printf "%d rounds, wait ms: p50 %.1f  p95 %.1f  max %.1f", NR, v[int((NR - 1) * 0.5) + 1], v[int((NR - 1) * 0.95) + 1], v[NR] }')"
